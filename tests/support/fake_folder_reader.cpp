#include "tests/support/fake_folder_reader.h"

namespace {

QString KeyOf(QString path) {
  while (path.endsWith(QLatin1Char('\\'))) {
    path.chop(1);
  }
  return path.toLower();
}

} // namespace

QString FakeFolderReader::Register(const QString &path, bool folder) {
  QString trimmed = path;
  while (trimmed.endsWith(QLatin1Char('\\'))) {
    trimmed.chop(1);
  }
  const qsizetype cut = trimmed.lastIndexOf(QLatin1Char('\\'));
  if (cut < 0) {
    return {}; // a drive root: nothing holds it
  }
  const QString parent = trimmed.left(cut);
  const QString name = trimmed.mid(cut + 1);
  QStringList &names = folder ? contents_[KeyOf(parent)].folders : contents_[KeyOf(parent)].files;
  if (!names.contains(name, Qt::CaseInsensitive)) {
    names.append(name);
  }
  return parent;
}

void FakeFolderReader::PutFolder(const QString &path) {
  fs_.PutFolder(path);
  QString parent = Register(path, true);
  while (parent.contains(QLatin1Char('\\'))) {
    parent = Register(parent, true);
  }
}

void FakeFolderReader::PutFile(const QString &path, const QByteArray &content) {
  fs_.PutFile(path, content);
  const QString parent = Register(path, false);
  if (parent.contains(QLatin1Char('\\'))) {
    PutFolder(parent);
  }
}

QStringList FakeFolderReader::SubfolderNames(const QString &folder) {
  return contents_.value(KeyOf(folder)).folders;
}

QStringList FakeFolderReader::FileNames(const QString &folder) {
  return contents_.value(KeyOf(folder)).files;
}
