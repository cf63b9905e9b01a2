// The real program on an ordinary Linux desktop: the most common laptop screen, a native program
// browsed to, added and run, and the desktop shortcut as a launcher the desktop accepts.

#include "tests/e2e/bar_session.h"
#include "tests/e2e/saved_data.h"
#include "tests/platform/desktop_entry_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace e2e {
namespace {

// The bar, in twips: the Add Item button inside PictureBackMain at 600.
constexpr int AddItemButtonLeft = 600 + 2040, ButtonTop = 30, ButtonSize = 235;
// The pane's file list, in twips from its window's corner (inside PictureBrowse's border), and
// a point a few pixels below its top edge: its first row.
constexpr int Panel = 120 + 2 * TwipsPerPixel;
constexpr int FileWorkLeft = Panel + 2640, FileWorkTop = Panel + 1440, FileWorkWidth = 2412;
constexpr int FirstRowTop = FileWorkTop + 5 * TwipsPerPixel;

class LinuxDesktop : public BarTest {};

TEST_F(LinuxDesktop, OnA1366x768ScreenAPaneOpensWholeAndANativeProgramIsAddedAndRun) {
  VirtualScreen screen(QSize(1366, 768));
  ASSERT_TRUE(screen.Ready());
  const Desktop on(screen.Display());
  // A script without extension that the machine runs, beside a file it does not run.
  const QString marker = Root() + "/hello ran";
  const QString script = DriveC() + "/Tools/hello";
  WriteFile(script, "#!/bin/sh\necho \"$0\" > '" + marker.toUtf8() + "'\n");
  ASSERT_TRUE(QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner));
  WriteFile(DriveC() + "/Tools/notes", "not a program\n");
  // The bar stands low enough that no pane fits above or below it: the pane moves it up.
  WriteData("Set.Tolvane", FixedSetFile(2400, 3600, -1, "C:\\Tools"));

  Pexolar &run = Start(PlaceProgram(DriveC() + "/Apps/Pexolar"), on);
  const Window bar = AcceptFirstStart(run, "Ada");
  on.ClickControl(bar, AddItemButtonLeft, ButtonTop, ButtonSize, ButtonSize);
  const std::optional<Window> pane =
      run.WaitForWindow([](const Window &w) { return w.name == QLatin1String("Add Item"); });
  ASSERT_TRUE(pane.has_value()) << run.Output().toStdString();
  const QRect onScreen(QPoint(0, 0), screen.Pixels());
  EXPECT_TRUE(onScreen.contains(pane->geometry)) << pane->geometry.x() << "," << pane->geometry.y();
  const std::optional<Window> barNow = on.Refresh(bar);
  ASSERT_TRUE(barNow.has_value());
  EXPECT_TRUE(onScreen.contains(barNow->geometry));

  // The type Program lists the script alone; picking it moves the focus to the name box.
  on.ClickAtTwips(*pane, FileWorkLeft + FileWorkWidth / 2, FirstRowTop);
  on.Type(*pane, "Hello");
  on.Key(*pane, "Return"); // adds, and the focus goes to the close button
  on.Key(*pane, "Return"); // closes the pane
  EXPECT_TRUE(run.WaitForNoWindow(Pexolar::IsBrowsePane)) << "the pane stayed";

  EnterCommand(run, bar, "p-hel");
  EXPECT_TRUE(WaitUntil([&] { return QFileInfo::exists(marker); }, 5000))
      << "the program did not run; Pexolar said:\n"
      << run.Output().toStdString();
  EXPECT_EQ(ReadFile(marker), script.toUtf8() + "\n");
  EXPECT_TRUE(OpenerRecord().isEmpty()) << "a program is run, not opened as a document";
  ExitByButton(run);
  EXPECT_EQ(ReadFile(FixedDataFolder() + "/ListProg.Tolvane"),
            CrLfLines({R"("Hello","C:\Tools\hello")"}));
}

TEST_F(LinuxDesktop, TheShortcutIsADesktopLauncherAndGoesAgain) {
  const QString entry = Home() + "/Desktop/Pexolar.desktop";
  QDir().mkpath(Home() + "/Desktop");
  const auto [run, bar] = StartToBar();
  // The first start on a fixed drive also wrote the autostart entry.
  EXPECT_EQ(DesktopEntryErrors(AutostartEntry()), QString());

  EnterCommand(*run, bar, "a.CreateAppShortcut");
  AnswerMessageOk(*run, run->Message());
  ASSERT_TRUE(QFileInfo::exists(entry));
  EXPECT_EQ(DesktopEntryErrors(entry), QString());
  EXPECT_TRUE(QFileInfo(entry).isExecutable());
  const QMap<QString, QString> keys = ReadDesktopEntry(entry);
  EXPECT_EQ(SplitExec(keys.value("Exec")), QStringList{DriveC() + "/Apps/Pexolar/Pexolar.exe"});
  EXPECT_TRUE(ReadFile(keys.value("Icon")).value_or(QByteArray()).startsWith("\x89PNG"))
      << keys.value("Icon").toStdString();

  EnterCommand(*run, bar, "a.DeleteAPPShortcut");
  AnswerMessageOk(*run, run->Message());
  EXPECT_FALSE(QFileInfo::exists(entry));
  ExitByButton(*run);
}

} // namespace
} // namespace e2e
