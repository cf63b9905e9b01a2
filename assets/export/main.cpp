// Writes every picture of the three banks, and the program icon, as PNG files into the folder
// named on the command line (created when missing).

#include "assets/picture_export.h"

#include <QDir>

#include <cstdio>

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: pexolar_pictures <folder>\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const PictureExport result = ExportPictures(folder);
  if (!result.failedPath.isEmpty()) {
    std::fprintf(stderr, "pexolar_pictures: cannot write %s\n",
                 qPrintable(QDir::toNativeSeparators(result.failedPath)));
    return 1;
  }
  std::printf("%d pictures written to %s\n", result.written,
              qPrintable(QDir::toNativeSeparators(QDir(folder).absolutePath())));
  return 0;
}
