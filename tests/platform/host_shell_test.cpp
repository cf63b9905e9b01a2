// The host's shell object: special folders from XDG, shortcuts and Run values as desktop entries.

#include "desktop_entry_reader.h"
#include "platform/host/host_drives.h"
#include "platform/host/host_shell.h"
#include "scoped_env.h"
#include "temp_drives.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// HOME and the XDG config and data variables all point into temp's home folder, which the table
// also maps as drive H:, so every folder the shell computes has a drive path.
class HostShellTest : public testing::Test {
protected:
  void SetUp() override {
    temp.MakeFolder(QStringLiteral("c/My Apps"));
    temp.MakeFolder(QStringLiteral("home/Schreibtisch"));
    temp.DrivesFile(QStringLiteral("c: fixed %1/c\nh: fixed %1/home\n"));
    // Dokumente is never created, yet it is expected as H:\Dokumente below, so the folder need not
    // exist; $HOME is expanded from the overridden variable.
    temp.Write(QStringLiteral("home/.config/user-dirs.dirs"),
               "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
  }
  QString Home(const QString &relative) const {
    return temp.Host(QStringLiteral("home/") + relative);
  }

  TempDrives temp;
  ScopedEnv home{"HOME", temp.Host(QStringLiteral("home")).toUtf8()};
  ScopedEnv config{"XDG_CONFIG_HOME", temp.Host(QStringLiteral("home/.config")).toUtf8()};
  ScopedEnv data{"XDG_DATA_HOME", temp.Host(QStringLiteral("home/.local/share")).toUtf8()};
  platform::host::HostDrives drives{temp.sources};
  platform::host::HostShell shell{drives};
};

// Names match regardless of case; Programs and StartMenu share the applications folder, and names
// with no mapping, or empty, give an empty string.
TEST_F(HostShellTest, SpecialFoldersAreTheUsersXdgFoldersAsWindowsPaths) {
  const std::pair<const char *, const char *> cases[] = {
      {"Desktop", "H:\\Schreibtisch"},
      {"desktop", "H:\\Schreibtisch"},
      {"MyDocuments", "H:\\Dokumente"},
      {"Fonts", "H:\\.local\\share\\fonts"},
      {"Programs", "H:\\.local\\share\\applications"},
      {"StartMenu", "H:\\.local\\share\\applications"},
      {"Startup", "H:\\.config\\autostart"},
      {"Favorites", ""},
      {"Recent", ""},
      {"SendTo", ""},
      {"Windows", ""},
      {"", ""},
  };
  for (const auto &[name, path] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(shell.SpecialFolders(QString::fromUtf8(name)), QString::fromUtf8(path));
  }
}

TEST_F(HostShellTest, SpecialFolderOutsideEveryDriveIsEmpty) {
  // Both overrides sit on the fixture's and are undone in reverse order when the test ends.
  const ScopedEnv elsewhere("HOME", "/nowhere/home");
  const ScopedEnv noConfig("XDG_CONFIG_HOME", "/nowhere/config");
  EXPECT_EQ(shell.SpecialFolders(QStringLiteral("Desktop")), QString());
}

TEST_F(HostShellTest, ShortcutIsAnExecutableDesktopEntryAtThePathAskedFor) {
  EXPECT_EQ(shell.ShortcutExtension(), QStringLiteral(".desktop"));
  temp.Write(QStringLiteral("c/Data/Pexolar.png"), "a picture");
  platform::Shortcut shortcut;
  shortcut.FullName = QStringLiteral("H:\\Schreibtisch\\Pexolar.desktop");
  shortcut.TargetPath = QStringLiteral("C:\\My Apps\\Pexolar.exe");
  shortcut.WindowStyle = 1;
  shortcut.Hotkey = QStringLiteral("CTRL+SHIFT+L");
  shortcut.IconLocation = QStringLiteral("C:\\Data\\Pexolar.png, 0");
  shortcut.Description = QStringLiteral("Pexolar");
  shortcut.WorkingDirectory = QStringLiteral("C:\\My Apps\\");
  shell.SaveShortcut(shortcut);
  shortcut.Description = QStringLiteral("Pexolar again");
  // A second save to the same FullName overwrites the file, so Name shows the later Description.
  shell.SaveShortcut(shortcut); // replaces the first

  const QString file = Home(QStringLiteral("Schreibtisch/Pexolar.desktop"));
  const QMap<QString, QString> entry = ReadDesktopEntry(file);
  const QString target = temp.Host(QStringLiteral("c/My Apps/Pexolar.exe"));
  EXPECT_EQ(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
  EXPECT_EQ(entry.value(QStringLiteral("Name")), QStringLiteral("Pexolar again"));
  EXPECT_EQ(SplitExec(entry.value(QStringLiteral("Exec"))), QStringList{target});
  // The ", 0" index after the icon path is dropped.
  EXPECT_EQ(entry.value(QStringLiteral("Icon")), temp.Host(QStringLiteral("c/Data/Pexolar.png")));
  // The working folder's trailing backslash is dropped.
  EXPECT_EQ(entry.value(QStringLiteral("Path")), temp.Host(QStringLiteral("c/My Apps")));
  // The desktop shows the entry's icon on the windows of the program it starts.
  EXPECT_EQ(entry.value(QStringLiteral("StartupWMClass")), QStringLiteral("Pexolar"));
  // 0x7077 keeps the owner bits (0x7000) and the group and other bits (0x0070, 0x0007), dropping
  // the 0x0700 "user" bits, which only mirror the current user's access.
  const auto ownerGroupOther = QFileInfo(file).permissions() & QFileDevice::Permissions(0x7077);
  EXPECT_EQ(ownerGroupOther, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                 QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                 QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                 QFileDevice::ExeOther); // 0755
  EXPECT_EQ(DesktopEntryErrors(file), QString());

  shortcut.FullName = QStringLiteral("H:\\No Desktop\\Pexolar.desktop");
  // H:\No Desktop does not exist, so saving into it throws.
  EXPECT_THROW(shell.SaveShortcut(shortcut), platform::Failure);
}

TEST_F(HostShellTest, RunValueIsAnAutostartEntryThatStartsThePathAsOneArgument) {
  const QString name = QStringLiteral(
      "HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run\\Tolvane Pexolar");
  // The entry file takes the last part of the value name as its file name.
  const QString entryFile = Home(QStringLiteral(".config/autostart/Tolvane Pexolar.desktop"));
  // The program's own entry names the class of its windows; another program's does not.
  const std::tuple<const char *, const char *, const char *> cases[] = {
      {"C:\\My Apps\\Pexolar.exe", "c/My Apps/Pexolar.exe", "Pexolar"},
      {"C:\\My Apps\\a $(b) `c` \"d\" \\e 100%.exe", "c/My Apps/a $(b) `c` \"d\" /e 100%.exe", ""},
  };
  for (const auto &[value, host, windowClass] : cases) {
    SCOPED_TRACE(value);
    shell.RegWrite(name, QString::fromUtf8(value));
    const QMap<QString, QString> entry = ReadDesktopEntry(entryFile);
    EXPECT_EQ(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    EXPECT_EQ(SplitExec(entry.value(QStringLiteral("Exec"))),
              QStringList{temp.Host(QString::fromUtf8(host))});
    // RegRead returns the Windows path exactly as written, not the host path stored in Exec.
    EXPECT_EQ(shell.RegRead(name), QString::fromUtf8(value));
    EXPECT_EQ(entry.value(QStringLiteral("StartupWMClass")), QString::fromUtf8(windowClass));
    EXPECT_EQ(DesktopEntryErrors(entryFile), QString());
  }
  // Deleting the value deletes the entry file.
  shell.RegDelete(name);
  EXPECT_FALSE(QFileInfo::exists(entryFile));
}

TEST_F(HostShellTest, AnotherProgramsAutostartEntryIsNoValueOfOurs) {
  temp.Write(QStringLiteral("home/.config/autostart/Other.desktop"),
             "[Desktop Entry]\nType=Application\nExec=other\n");
  const QString name =
      QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run\\Other");
  // An entry the shell did not write cannot be read or deleted through it, and the file is left in
  // place.
  EXPECT_THROW(shell.RegRead(name), platform::Failure);
  EXPECT_THROW(shell.RegDelete(name), platform::Failure);
  EXPECT_TRUE(QFileInfo::exists(Home(QStringLiteral(".config/autostart/Other.desktop"))));
  // A value name containing ../ is refused instead of being written outside the autostart folder.
  EXPECT_THROW(shell.RegWrite(QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\"
                                             "CurrentVersion\\Run\\../escape"),
                              QStringLiteral("x")),
               platform::Failure);
}

} // namespace
