// The yardsticks of the start-up benchmark: a bare Qt window, frameless and of the main bar's size
// and title, built with the same compiler and flags as the program. It shows and waits.
//
// Built with PEXOLAR_LINE_OF_TEXT it is the floor: the same window with one line edit showing a
// command, the least a launcher bar draws. Before its map it pays what any Qt window showing text
// in its first frame pays: the first font match, face load and text layout, and the connection to
// the session bus that Qt's accessibility bridge makes at the first change of a line edit's text.

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QWidget bar(nullptr, Qt::FramelessWindowHint);
  bar.setWindowTitle(QStringLiteral("Pexolar"));
  bar.resize(530, 29);
#ifdef PEXOLAR_LINE_OF_TEXT
  QLineEdit command(QStringLiteral("ab notepad"), &bar);
  command.setGeometry(40, 2, 200, 25);
#endif
  bar.show();
  return QApplication::exec();
}
