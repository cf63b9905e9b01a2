// The floor of the start-up benchmark: the bare window with one line edit showing a command, the
// least a launcher bar draws. It pays Qt's first font match, face load and text layout before its
// map, as any Qt window showing text does; the program cannot start faster than this.

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QWidget bar(nullptr, Qt::FramelessWindowHint);
  bar.setWindowTitle(QStringLiteral("Pexolar"));
  bar.resize(530, 29);
  QLineEdit command(QStringLiteral("ab notepad"), &bar);
  command.setGeometry(40, 2, 200, 25);
  bar.show();
  return QApplication::exec();
}
