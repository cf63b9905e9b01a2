// Writes every picture of the three banks, and the program icon, as PNG files into the folder
// named on the command line (created when missing): <bank>.<array>.<index>.png.

#include "assets/bank_arrays.h"
#include "assets/program_icon.h"

#include <QDir>

#include <cstdio>

namespace {

bool Write(const QDir &folder, const QString &name, const tk::Picture &picture) {
  const QString path = folder.filePath(name + QStringLiteral(".png"));
  if (!picture.image().save(path, "PNG")) {
    std::fprintf(stderr, "pexolar_pictures: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: pexolar_pictures <folder>\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "pexolar_pictures: cannot create %s\n", argv[1]);
    return 1;
  }
  int written = 0;
  for (const PictureArray *array : BankArrays()) {
    for (int i = 0; i < array->count(); ++i) {
      const QString name =
          QStringLiteral("%1.%2.%3").arg(array->bank(), array->name()).arg(i, 3, 10, QChar('0'));
      if (!Write(folder, name, array->at(i))) {
        return 1;
      }
      ++written;
    }
  }
  if (!Write(folder, QStringLiteral("ProgramIcon"), ProgramIcon())) {
    return 1;
  }
  std::printf("%d pictures written to %s\n", written + 1,
              qPrintable(QDir::toNativeSeparators(folder.absolutePath())));
  return 0;
}
