/*
 * Writes each folder and file to the in-memory file system and also lists its name under its
 * parent, keyed by KeyOf. PutFolder and Put then walk upwards so that every ancestor is listed as
 * well.
 */
#include "tests/support/fake_folder_reader.h"

namespace {

// Example: "C:\Apps\\" becomes "c:\apps".
QString KeyOf(QString path) {
  while (path.endsWith(QLatin1Char('\\'))) {
    path.chop(1);
  }
  return path.toLower();
}

} // namespace

QString FakeFolderReader::Register(const QString &path, Kind kind) {
  QString trimmed = path;
  while (trimmed.endsWith(QLatin1Char('\\'))) {
    trimmed.chop(1);
  }
  // Example: "C:\Apps\Tool.exe" gives the parent "C:\Apps" and the name "Tool.exe". "C:\" trims to
  // "C:", which holds no backslash.
  const qsizetype cut = trimmed.lastIndexOf(QLatin1Char('\\'));
  if (cut < 0) {
    return {}; // a drive root: nothing holds it
  }
  const QString parent = trimmed.left(cut);
  const QString name = trimmed.mid(cut + 1);
  Contents &contents = contents_[KeyOf(parent)];
  QStringList &names = kind == Kind::Folder ? contents.folders : contents.files;
  // The check ignores case, so the first spelling registered is the one that stays.
  if (!names.contains(name, Qt::CaseInsensitive)) {
    names.append(name);
  }
  // A program is listed among the files too, since only Folder goes elsewhere.
  if (kind == Kind::Program && !contents.programs.contains(name, Qt::CaseInsensitive)) {
    contents.programs.append(name);
  }
  return parent;
}

void FakeFolderReader::PutFolder(const QString &path) {
  fs_.PutFolder(path);
  QString parent = Register(path, Kind::Folder);
  // The walk stops at the drive: "C:\A\B" lists B under "C:\A", then lists A under "C:", whose own
  // parent would hold no backslash.
  while (parent.contains(QLatin1Char('\\'))) {
    parent = Register(parent, Kind::Folder);
  }
}

void FakeFolderReader::PutFile(const QString &path, const QByteArray &content) {
  Put(path, content, Kind::File);
}

void FakeFolderReader::PutProgram(const QString &path) {
  Put(path, QByteArray("#!/bin/sh\n"), Kind::Program);
}

void FakeFolderReader::Put(const QString &path, const QByteArray &content, Kind kind) {
  fs_.PutFile(path, content);
  const QString parent = Register(path, kind);
  // A parent without a backslash is a drive or empty, so it is not created as a folder.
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

QStringList FakeFolderReader::ProgramNames(const QString &folder) {
  return contents_.value(KeyOf(folder)).programs;
}
