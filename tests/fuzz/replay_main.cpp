// Runs a fuzz target over the files and folders named on its command line: the seed corpus, as a
// test of the ordinary build (and of its sanitizer build), without libFuzzer.

#include "tests/fuzz/fuzz_check.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char **argv) {
  int replayed = 0;
  for (int i = 1; i < argc; ++i) {
    const QString named = QFile::decodeName(argv[i]);
    QStringList files;
    if (QFileInfo(named).isDir()) {
      QDirIterator it(named, QDir::Files, QDirIterator::Subdirectories);
      while (it.hasNext()) {
        files << it.next();
      }
    } else {
      files << named;
    }
    for (const QString &path : files) {
      QFile file(path);
      if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
      }
      const QByteArray bytes = file.readAll();
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                             static_cast<std::size_t>(bytes.size()));
      ++replayed;
    }
  }
  std::printf("replayed %d inputs\n", replayed);
  return replayed > 0 ? 0 : 1;
}
