#pragma once
// Folder paths and folder contents for the file-system lists, in Windows terms over the virtual
// drives.

#include <QString>
#include <QStringList>

namespace platform {
class Drives;
class FileSystem;
} // namespace platform

namespace tk {

class FolderReader;

// "E:\Apps\..\Tools\" -> "E:\Tools"; a root keeps its backslash ("E:\"); "/" counts as "\".
// A path that is not absolute is taken inside base. "" when no folder can be formed.
QString NormalFolder(const QString &path, const QString &base);

// The upper-case drive letter of a normal folder.
QChar DriveLetterOf(const QString &folder);

// Throws platform::Failure unless the folder's drive is in the table and ready and the folder
// exists.
void RequireFolder(const platform::Drives &drives, platform::FileSystem &fs, const QString &folder);

// The names of the subfolders, or of the files matching patterns ("*.exe;*.com", letter case
// aside) with, when asked, the files the machine runs as programs; sorted without regard to case.
// Hidden names (starting with ".") and names a Windows path cannot hold are left out.
QStringList ShownSubfolders(FolderReader &reader, const QString &folder);
QStringList ShownFiles(FolderReader &reader, const QString &folder, const QString &patterns,
                       bool withPrograms);

// The folder with a trailing backslash, ready for a name to be appended.
QString WithBackslash(const QString &folder);

} // namespace tk
