// Browsing in the pane: the folder it starts in and remembers, the refused Windows folder, drives
// without a medium, and what choosing a folder or a file fills in.

#include "tests/support/toolkit_driver.h"
#include "tests/windows/browse/browse_fixture.h"
#include "windows/browse/frm_browse.h"

namespace {

// The three lists show one folder together.
#define EXPECT_LISTS_SHOW(folder)                                                                  \
  do {                                                                                             \
    EXPECT_EQ(browse().DirWork.Path(), folder);                                                    \
    EXPECT_EQ(browse().FileWork.Path(), folder);                                                   \
    EXPECT_EQ(browse().DriveWork.Drive(), QString(folder).left(2).toLower());                      \
  } while (false)

// Files on C:\Apps and a fixed drive D: holding a game; tests open the pane themselves, and
// Loading starts the program with a chosen remembered folder.
class Browsing : public BrowsePaneTest {
protected:
  Browsing() {
    folders.PutFile("C:\\Apps\\Tool.exe");
    folders.PutFile("C:\\Apps\\notes.txt");
    folders.PutFolder("C:\\Apps\\Old");
    fake.drives.SetDrive(QLatin1Char('D'), platform::Fixed);
    folders.PutFile("D:\\Games\\game.exe");
  }
};

// Browsing stores the folder in three places: the current folder, the setting saved for the next
// start, and the pane's copy with a trailing backslash.
TEST_F(Browsing, AFolderIsRememberedForTheNextOpeningAndTheNextStart) {
  Open(0);
  BrowseTo("D:\\Games");
  EXPECT_LISTS_SHOW("D:\\Games");
  EXPECT_EQ(p.windows.BrowseCurrentFolder, "D:\\Games");
  EXPECT_EQ(p.settings.BrowseLastFolder, "D:\\Games");
  EXPECT_EQ(browse().BrowseCurrentFolderSlash, "D:\\Games\\");
  EXPECT_EQ(p.windows.BrowseDriveType, platform::Fixed);

  // Pressing the open pane's button closes it; then the Open pane shows the same folder.
  bar.PictureMenu_Click(0);
  bar.PictureMenu_Click(1);
  EXPECT_LISTS_SHOW("D:\\Games");
  // For a root the trailing-backslash copy is not doubled: "D:\" stays "D:\", not "D:\\".
  BrowseTo("D:\\");
  EXPECT_EQ(browse().BrowseCurrentFolderSlash, "D:\\") << "a root keeps its one backslash";
}

TEST_F(Browsing, TheWindowsFolderAndBelowAreRefusedWithAMessageOncePerRun) {
  Open(0);
  BrowseTo("C:\\Apps");
  messages.Answer(MessageReply::OK);

  // Setting the path directly, as a double click in the folder list would, triggers the check.
  browse().DirWork.setPath("C:\\Windows");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].key, "MessageSystemItemNotAllowed");
  EXPECT_LISTS_SHOW("C:\\Apps");
  EXPECT_EQ(p.windows.BrowseCurrentFolder, "C:\\Apps");
  EXPECT_EQ(p.settings.BrowseLastFolder, "C:\\Apps") << "the next start shows the last accepted";
  // The flag drops from its armed value to 0 once the message has been shown, which keeps later
  // refusals silent.
  EXPECT_EQ(p.windows.SysFolderMsgArmed, 0);

  // Later refusals are silent, and the lists go back across drives.
  BrowseTo("D:\\Games");
  // Refused while D: is shown, so the lists go back to D:\Games rather than to the earlier
  // C:\Apps.
  browse().DirWork.setPath("C:\\Windows\\System32");
  EXPECT_LISTS_SHOW("D:\\Games");
  EXPECT_EQ(messages.shown.size(), 1u);
  // ChangeByCode is back to 0 once the lists have been set back.
  EXPECT_EQ(p.windows.ChangeByCode, 0);
}

TEST_F(Browsing, OnlyTheWindowsFolderAsWrittenAndWhatLiesBelowItAreRefused) {
  folders.PutFolder("C:\\WindowsApps");
  Open(1);
  // C:\WindowsApps shares its first letters with the Windows folder but lies outside it, so it is
  // accepted.
  browse().DirWork.setPath("C:\\WindowsApps");
  EXPECT_EQ(browse().DirWork.Path(), "C:\\WindowsApps");
  browse().DirWork.setPath("C:\\windows"); // another spelling is another folder to the check
  EXPECT_EQ(browse().DirWork.Path(), "C:\\windows");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Browsing, ADriveWithoutAMediumSaysSoAndTheListsStayTogether) {
  // The last argument makes A: a removable drive without a medium.
  fake.drives.SetDrive(QLatin1Char('A'), platform::Removable, false);
  Open(1);
  BrowseTo("C:\\Apps");
  messages.Answer(MessageReply::OK);

  // As a pick in the drop-down does: the list's own selection, untested.
  for (int i = 0; i < browse().DriveWork.ListCount(); ++i) {
    // The drive list holds entries in lower case, such as "a:", which is also why
    // EXPECT_LISTS_SHOW lowercases the drive.
    if (browse().DriveWork.List(i) == "a:")
      browse().DriveWork.setListIndex(i);
  }

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].key, "MessageDriveNotReady");
  EXPECT_LISTS_SHOW("C:\\Apps");
  EXPECT_EQ(p.windows.ChangeByCode, 0);
}

TEST_F(Browsing, InTheOpenPaneOnlyAChosenFileEnablesTheOpenButton) {
  Open(1);
  const ThemeState &theme = p.theme;
  // Until a file is chosen the Open button stays disabled, and only the Open frame is shown.
  EXPECT_FALSE(browse().PictureSelectOK.Enabled());
  EXPECT_TRUE(browse().FrameSelect.Visible());
  EXPECT_FALSE(browse().FrameAddToList.Visible());
  EXPECT_EQ(browse().LabelBrowseBack.Caption(), "Open :");

  PickFile("C:\\Apps\\notes.txt");
  EXPECT_TRUE(browse().PictureSelectOK.Enabled());
  EXPECT_EQ(browse().PictureSelectOK.Picture(), theme.PicMidUp[ButtonNeutral]);
  EXPECT_TRUE(browse().TextAddPath.Text().isEmpty()) << "the Open pane fills no box";

  // Moving to another folder drops the chosen file and disables the button again.
  browse().DirWork.setPath("C:\\Apps\\Old");
  EXPECT_FALSE(browse().PictureSelectOK.Enabled());
  EXPECT_EQ(browse().PictureSelectOK.Picture(), theme.PicMidDisabled);

  PickFile("C:\\Apps\\Tool.exe");
  // Closing and reopening the Open pane clears the file chosen before.
  bar.PictureMenu_Click(1);
  bar.PictureMenu_Click(1);
  EXPECT_FALSE(browse().PictureSelectOK.Enabled()) << "every opening starts without a file";
  EXPECT_EQ(browse().FileWork.ListIndex(), -1);
}

TEST_F(Browsing, InTheAddItemPaneAFileOrFolderFillsThePathAndMovesToTheName) {
  Open(0);
  ChooseType(AddTypeFile);
  PickFile("C:\\Apps\\notes.txt");
  EXPECT_EQ(browse().TextAddPath.Text(), "C:\\Apps\\notes.txt");
  EXPECT_TRUE(browse().TextAddName.Enabled());
  EXPECT_TRUE(browse().TextAddName.HasFocus());

  tk::test::Type(browse().TextAddName, "Notes");
  // Picking another file replaces the path and empties the name typed for the previous one.
  browse().FileWork.setFileName("Tool.exe");
  EXPECT_EQ(browse().TextAddPath.Text(), "C:\\Apps\\Tool.exe");
  EXPECT_TRUE(browse().TextAddName.Text().isEmpty()) << "a new file wants a new name";

  ChooseType(AddTypeFolder);
  browse().DirWork.setPath("C:\\Apps\\Old");
  EXPECT_EQ(browse().TextAddPath.Text(), "C:\\Apps\\Old");
  EXPECT_TRUE(browse().TextAddName.HasFocus());
}

// Loading: the folder the pane showed when the program last ended, on a fixed drive.
class Loading : public Browsing {
protected:
  // Sets the saved folder before Start(), since the folder is read while the program starts.
  void Load(const QString &lastFolder) {
    p.settings.BrowseLastFolder = lastFolder;
    Start();
  }
};

TEST_F(Loading, ARememberedFolderIsShownOnAFixedDrive) {
  Load("D:\\Games");
  EXPECT_LISTS_SHOW("D:\\Games");
  EXPECT_EQ(p.windows.BrowseCurrentFolder, "D:\\Games");
  EXPECT_EQ(p.settings.BrowseLastFolder, "D:\\Games");
  // -1 means the Windows folder message is still armed: nothing was refused during the load.
  EXPECT_EQ(p.windows.SysFolderMsgArmed, -1);
  bar.PictureMenu_Click(0);
  EXPECT_LISTS_SHOW("D:\\Games");
}

TEST_F(Loading, WithoutARememberedFolderThePaneStartsInTheProgramsFolder) {
  Load("");
  EXPECT_LISTS_SHOW("C:\\Pexolar");
  EXPECT_EQ(p.windows.BrowseCurrentFolder, "C:\\Pexolar");
  EXPECT_EQ(p.settings.BrowseLastFolder, "") << "no drive type is known yet";
}

// Each missing level is dropped in turn: Deeper, then Gone, until C:\Apps exists; the setting is
// rewritten to the folder actually shown.
TEST_F(Loading, AFolderDeletedSinceGivesWayToItsNearestExistingParent) {
  Load("C:\\Apps\\Gone\\Deeper");
  EXPECT_LISTS_SHOW("C:\\Apps");
  EXPECT_EQ(p.settings.BrowseLastFolder, "C:\\Apps");
  EXPECT_TRUE(messages.shown.empty());
}

// With G: missing, no parent can exist, so the pane falls back to the program's folder and the
// setting is cleared.
TEST_F(Loading, AFolderOnADriveNoLongerThereGivesWayToTheProgramsFolder) {
  Load("G:\\Music");
  EXPECT_LISTS_SHOW("C:\\Pexolar");
  // Where the pane starts anyway: nothing to remember.
  EXPECT_EQ(p.settings.BrowseLastFolder, "");
  EXPECT_TRUE(messages.shown.empty());
}

// The Windows folder check also runs on the saved folder; it is refused with its message and the
// setting cleared.
TEST_F(Loading, ARememberedWindowsFolderIsRefusedWithItsMessage) {
  messages.Answer(MessageReply::OK);
  Load("C:\\Windows\\System32");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].key, "MessageSystemItemNotAllowed");
  EXPECT_LISTS_SHOW("C:\\Pexolar");
  EXPECT_EQ(p.settings.BrowseLastFolder, "");
}

TEST_F(Loading, InRemovableDriveModeTheRememberedFolderIsIgnored) {
  // -1 turns on removable drive mode, in which the saved folder is not used and is cleared.
  p.start.RunningFromRemovable = -1;
  Load("D:\\Games");
  EXPECT_LISTS_SHOW("C:\\Pexolar");
  EXPECT_EQ(p.settings.BrowseLastFolder, "");
}

// The folder is checked again each time the pane opens, not only at start: first a deleted
// subfolder, then a whole drive gone missing.
TEST_F(Browsing, AFolderDeletedWhileThePaneWasClosedGivesWayWhenItOpens) {
  folders.PutFolder("D:\\Games\\Saves");
  Open(0);
  BrowseTo("D:\\Games\\Saves");
  bar.PictureMenu_Click(0);
  fake.fs.Remove("D:\\Games\\Saves");

  bar.PictureMenu_Click(0);
  EXPECT_TRUE(browse().Visible());
  EXPECT_LISTS_SHOW("D:\\Games");
  EXPECT_EQ(p.settings.BrowseLastFolder, "D:\\Games");

  bar.PictureMenu_Click(0);
  // The last argument marks D: as having lost its medium, so even D:\Games cannot be shown.
  fake.drives.SetDrive(QLatin1Char('D'), platform::Fixed, false); // the disk went away
  bar.PictureMenu_Click(1);
  EXPECT_TRUE(browse().Visible());
  EXPECT_LISTS_SHOW("C:\\Pexolar");
  EXPECT_TRUE(messages.shown.empty());
}

// The program runs from removable drive E:, so when E: is gone the pane has no folder to fall back
// to and its preparation fails.
TEST_F(BrowsePaneTest, APaneThatCannotBePreparedLeavesTheBarWithNoPaneOpen) {
  // The program's own drive went away with the folder the pane showed.
  fake.drives.SetDrive(QLatin1Char('E'), platform::Removable);
  folders.PutFile("E:\\Pexolar\\Pexolar.exe");
  p.start.AppFolder = "E:\\Pexolar\\";
  p.settings.OptionAlwaysOnTop = 1;
  // The bar's top is 9000, checked again after the failure to show that the bar did not move.
  Start(1200, 9000); // the pane opens above the bar
  bar.PictureMenu_Click(0);
  bar.PictureMenu_Click(0);
  fake.drives.SetDrive(QLatin1Char('E'), platform::Removable, false);
  messages.Answer(MessageReply::Cancel);

  bar.PictureMenu_Click(0);

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].key, "Pexolar:Bug:ActionSetBrowse");
  EXPECT_EQ(p.windows.OpenPaneIndex, -1);
  EXPECT_FALSE(browse().Visible());
  // The on-top timer is running after the failure, as the always-on-top option asks.
  EXPECT_TRUE(bar.TimerOnTop.Enabled());
  EXPECT_EQ(bar.Top(), 9000);

  fake.drives.SetDrive(QLatin1Char('E'), platform::Removable); // back in
  // OpenPaneIndex went back to -1, so the next press is taken as an opening.
  bar.PictureMenu_Click(0); // the next press opens the pane rather than closing it
  EXPECT_EQ(p.windows.OpenPaneIndex, 0);
  EXPECT_TRUE(browse().Visible());
}

// Folders whose contents cannot be read, as on a disk that fails while the pane is made.
class UnreadableFolders : public tk::FolderReader {
public:
  // Each read throws, so the first folder the pane tries to list makes the pane fail.
  QStringList SubfolderNames(const QString &) override { throw platform::Failure("Read fault"); }
  QStringList FileNames(const QString &) override { throw platform::Failure("Read fault"); }
  QStringList ProgramNames(const QString &) override { throw platform::Failure("Read fault"); }
};

TEST_F(BrowsePaneTest, APaneThatCannotBeMadeLeavesTheBarWithNoPaneOpen) {
  UnreadableFolders unreadable;
  // Set before the first use, so the pane is made with this reader from the start.
  w.BrowseFolderReader = &unreadable;
  p.settings.OptionAlwaysOnTop = 1;
  Start();
  messages.Answer(MessageReply::Cancel);

  bar.PictureMenu_Click(0); // the pane's first use makes and loads it

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].key, "Pexolar:Bug:ActionSetBrowse");
  EXPECT_EQ(p.windows.OpenPaneIndex, -1);
  // The failure may come before or after the pane exists, so either none was made or it stays
  // hidden.
  EXPECT_TRUE(w.MadeBrowse() == nullptr || !w.MadeBrowse()->Visible());
  EXPECT_TRUE(bar.TimerOnTop.Enabled());
}

} // namespace
