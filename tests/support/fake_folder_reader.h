#pragma once
// Folder contents for the file-system lists over the in-memory file system: put folders and
// files through it and they exist both for the file-system object and for the lists.
//
//   platform::fake::FakePlatform fake;
//   FakeFolderReader folders{fake.fs};
//   folders.PutFile(QStringLiteral("C:\\Apps\\Tool.exe"));
//   window.DirWork.setFileSystem(fake.drives, fake.fs, QStringLiteral("C:\\"), &folders);

#include "tests/support/fake/fake_file_system.h"
#include "toolkit/folder_reader.h"

#include <QMap>
#include <QString>
#include <QStringList>

class FakeFolderReader : public tk::FolderReader {
public:
  explicit FakeFolderReader(platform::fake::FakeFileSystem &fs) : fs_(fs) {}

  // Creates the folder and every missing parent.
  void PutFolder(const QString &path);
  void PutFile(const QString &path, const QByteArray &content = {});
  // A file this machine would run as a program, whatever its name.
  void PutProgram(const QString &path);

  QStringList SubfolderNames(const QString &folder) override;
  QStringList FileNames(const QString &folder) override;
  QStringList ProgramNames(const QString &folder) override;

private:
  struct Contents {
    QStringList folders;
    QStringList files;
    QStringList programs;
  };
  enum class Kind { Folder, File, Program };
  // Registers name in its parent folder's contents; returns the parent's path.
  QString Register(const QString &path, Kind kind);
  void Put(const QString &path, const QByteArray &content, Kind kind);

  platform::fake::FakeFileSystem &fs_;
  QMap<QString, Contents> contents_; // by folder path in lower case, without a trailing "\"
};
