// Reads the #include lines of the program's sources and holds them against the layer table.

#include "tests/layers/include_rule.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace layers {
namespace {

// The place of a layer in the table, 0 at the top and the tests above it; none for a folder that
// is no layer (the standard library, Qt, the build's generated files).
std::optional<qsizetype> Rank(const QString &layer) {
  if (layer == kAboveEveryLayer) {
    return -1;
  }
  const auto found = std::find(kLayersTopDown.begin(), kLayersTopDown.end(), layer);
  if (found == kLayersTopDown.end()) {
    return std::nullopt;
  }
  return found - kLayersTopDown.begin();
}

QString FirstFolder(const QString &path) { return path.section(QLatin1Char('/'), 0, 0); }

// The file an include names, from the source root, found as the compiler finds it: a quoted name
// beside the including file first, then every name from the source root.
QString IncludedPath(const QDir &root, const QString &includingFile, bool quoted,
                     const QString &name) {
  if (quoted) {
    const QString beside = QDir::cleanPath(QFileInfo(includingFile).dir().filePath(name));
    if (QFileInfo::exists(beside)) {
      return root.relativeFilePath(beside);
    }
  }
  return QDir::cleanPath(name);
}

bool IsIn(const QString &path, const QString &folder) {
  return path.startsWith(folder + QLatin1Char('/'));
}

// The part of the core above the including file that the included one lies in, if any.
std::optional<QString> CorePartAbove(const QString &includingPath, const QString &includedPath) {
  for (const FolderBelow &below : kCoreFoldersBelow) {
    if (!IsIn(includingPath, below.folder)) {
      continue;
    }
    for (const QString &above : below.above) {
      if (IsIn(includedPath, above)) {
        return QStringLiteral("%1 includes %2, a part of the core above it")
            .arg(below.folder, above);
      }
    }
  }
  return std::nullopt;
}

bool IsWidgetsHeader(const QString &name, const QSet<QString> &widgetsHeaders) {
  return name.startsWith(QStringLiteral("QtWidgets/")) || widgetsHeaders.contains(name);
}

QStringList FilesOf(const QDir &root, const QString &layer) {
  QStringList files;
  QDirIterator found(root.filePath(layer), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                     QDir::Files, QDirIterator::Subdirectories);
  while (found.hasNext()) {
    files << found.next();
  }
  files.sort();
  return files;
}

} // namespace

QSet<QString> WidgetsHeaders(const QString &qtIncludeRoot) {
  const QDir root(qtIncludeRoot);
  const QStringList widgets =
      QDir(root.filePath(QStringLiteral("QtWidgets"))).entryList(QDir::Files);
  const QStringList gui = QDir(root.filePath(QStringLiteral("QtGui"))).entryList(QDir::Files);
  QSet<QString> headers(widgets.begin(), widgets.end());
  for (const QString &name : gui) {
    headers.remove(name);
  }
  return headers;
}

QStringList IncludesBreakingTheRule(const QString &sourceRoot,
                                    const QSet<QString> &widgetsHeaders) {
  static const QRegularExpression include(
      QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"));
  const QDir root(sourceRoot);
  QStringList faults;
  for (const QString &layer : kLayersTopDown) {
    const qsizetype rank = *Rank(layer);
    for (const QString &path : FilesOf(root, layer)) {
      QFile file(path);
      if (!file.open(QIODevice::ReadOnly)) {
        faults << QStringLiteral("%1: cannot be read").arg(root.relativeFilePath(path));
        continue;
      }
      const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
      for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = include.match(lines[i]);
        if (!match.hasMatch()) {
          continue;
        }
        const bool quoted = match.captured(1) == QStringLiteral("\"");
        const QString name = match.captured(2);
        const QString where =
            QStringLiteral("%1:%2: #include %3%4%5")
                .arg(root.relativeFilePath(path))
                .arg(i + 1)
                .arg(match.captured(1), name, quoted ? QStringLiteral("\"") : QStringLiteral(">"));
        const QString includedPath = IncludedPath(root, path, quoted, name);
        const QString included = FirstFolder(includedPath);
        const std::optional<qsizetype> includedRank = Rank(included);
        if (includedRank && *includedRank < rank) {
          faults
              << QStringLiteral("%1: %2 includes %3, a layer above it").arg(where, layer, included);
        }
        if (const std::optional<QString> above =
                CorePartAbove(root.relativeFilePath(path), includedPath)) {
          faults << QStringLiteral("%1: %2").arg(where, *above);
        }
        if (layer == kLayerWithoutWidgets && IsWidgetsHeader(name, widgetsHeaders)) {
          faults << QStringLiteral(
                        "%1: %2 includes Qt Widgets instead of going through the toolkit")
                        .arg(where, layer);
        }
      }
    }
  }
  return faults;
}

} // namespace layers
