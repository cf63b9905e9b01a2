// The yardstick of the start-up benchmark: a bare Qt window, frameless and of the main bar's size
// and title, built with the same compiler and flags as the program. It shows and waits.

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QWidget bar(nullptr, Qt::FramelessWindowHint);
  bar.setWindowTitle(QStringLiteral("Pexolar"));
  bar.resize(530, 29);
  bar.show();
  return QApplication::exec();
}
