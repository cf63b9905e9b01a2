// The type of item to add: what each type offers in the lists, the path box and the find-path
// button, and how the path box takes text.

#include "tests/support/toolkit_driver.h"
#include "tests/windows/browse/browse_fixture.h"
#include "windows/browse/frm_browse.h"

namespace {

// Each row holds what one add type should show: the file list's pattern, whether the list and the
// find-path button work, the path frame's caption, the hint, and whether the path box is locked.
struct TypeCase {
  int type;
  const char *pattern;
  bool fileList;
  bool findPath;
  const char *frameCaption;
  const char *hint;
  bool locked;
};

// Only Program narrows the enabled file list to "*.exe", and File lists "*.*". Folder, Email and
// WebURL keep the "*.exe" pattern but disable the list; only Email and WebURL leave the path box
// open to typing.
const TypeCase kTypes[] = {
    {AddTypeProgram, "*.exe", true, true, "Program Path:", "Do Not Type - Select Program", true},
    {AddTypeFile, "*.*", true, false, "File path:", "Do Not Type - Select File", true},
    {AddTypeFolder, "*.exe", false, false, "Folder path:", "Do Not Type - Select Folder", true},
    {AddTypeEmail, "*.exe", false, false, "Email Address:", "Type Email Address", false},
    {AddTypeWebURL, "*.exe", false, false, "Web URL:", "Type Web Address (URL)", false},
};

class TypeTable : public BrowsePaneTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(TypeTable, SetsTheListsThePathBoxAndTheFindPathButton) {
  const TypeCase c = GetParam();
  folders.PutFile("C:\\Apps\\Tool.exe");
  // The last folder is set to C:\Apps, so the Folder type fills the path box from the folder
  // shown.
  p.settings.BrowseLastFolder = "C:\\Apps";
  Open(0);
  // Starting from Email, an unlocked type, lets text be typed into both boxes, so the switch can
  // be seen to clear or keep it.
  ChooseType(AddTypeEmail);
  tk::test::Type(browse().TextAddPath, "typed before");
  // The name can only be typed after the path, since an empty path keeps the name box disabled.
  tk::test::Type(browse().TextAddName, "Name");
  tk::test::Click(browse().OptionBrowse[c.type]);

  const ThemeState &theme = p.theme;
  EXPECT_EQ(p.windows.BrowseTypeOption, c.type);
  EXPECT_EQ(browse().FileWork.Pattern(), c.pattern);
  EXPECT_EQ(browse().FileWork.Enabled(), c.fileList);
  EXPECT_EQ(browse().FileWork.BackColor(),
            c.fileList ? theme.ThemeColorBoxBack : theme.ThemeColorInertBack);
  EXPECT_EQ(browse().LabelAddSelectA.Visible(), c.fileList);
  EXPECT_EQ(browse().PictureFindPath.Enabled(), c.findPath);
  EXPECT_EQ(browse().PictureFindPath.Picture(),
            c.findPath ? theme.PicMidUp[ButtonGreen] : theme.PicMidDisabled);
  EXPECT_EQ(browse().FrameFindPath.Visible(), c.findPath);
  EXPECT_EQ(browse().FrameAddPath.Caption(), c.frameCaption);
  EXPECT_EQ(browse().LabelAddPath.Caption(), c.hint);
  EXPECT_EQ(browse().TextAddPath.Locked(), c.locked);
  EXPECT_EQ(browse().TextAddPath.BackColor(),
            c.locked ? theme.ThemeColorInertBack : theme.ThemeColorBoxBack);
  // A folder is the folder shown; every other type starts from an empty path, and so name.
  const bool folder = c.type == AddTypeFolder;
  // For Folder, the path becomes the folder shown, and the name typed before stays, enabled and
  // focused.
  EXPECT_EQ(browse().TextAddPath.Text(), folder ? "C:\\Apps" : "");
  EXPECT_EQ(browse().TextAddName.Text(), folder ? "Name" : "");
  EXPECT_EQ(browse().TextAddName.Enabled(), folder);
  if (folder) {
    EXPECT_TRUE(browse().TextAddName.HasFocus());
  }
  if (!c.locked) {
    EXPECT_TRUE(browse().TextAddPath.HasFocus());
  }
}

// Without a name generator, the cases are told apart by their index in kTypes.
INSTANTIATE_TEST_SUITE_P(AddItem, TypeTable, ::testing::ValuesIn(kTypes));

// DropText reports whether the box took the drop, and only Email and WebURL take it. A locked box
// keeps its own text: empty for Program and File, and for Folder the folder the fixture's pane
// shows.
TEST_P(TypeTable, DroppedTextIsTakenOnlyWhereTheAddressIsTyped) {
  const TypeCase c = GetParam();
  Open(0);
  ChooseType(c.type);
  EXPECT_EQ(tk::test::DropText(browse().TextAddPath, "ann@example.org"), !c.locked);
  EXPECT_EQ(browse().TextAddPath.Text(),
            c.locked ? (c.type == AddTypeFolder ? "C:\\Pexolar" : "") : "ann@example.org");
}

// Choosing pane 1 after Add Item switches the type to File and resets the file list, but leaves
// the caption and lock that WebURL gave the path box.
TEST_F(BrowsePaneTest, TheOpenPaneSetsTheListsButLeavesThePathBoxAlone) {
  Open(0);
  ChooseType(AddTypeWebURL);
  tk::test::Type(browse().TextAddPath, "example.org");
  bar.PictureMenu_Click(1);

  EXPECT_EQ(p.windows.BrowseTypeOption, AddTypeFile);
  EXPECT_EQ(browse().FileWork.Pattern(), "*.*");
  EXPECT_TRUE(browse().FileWork.Enabled());
  EXPECT_FALSE(browse().FrameFindPath.Visible());
  EXPECT_EQ(browse().FrameAddPath.Caption(), "Web URL:") << "the Open pane has no path box";
  EXPECT_FALSE(browse().TextAddPath.Locked());
}

// A folder of native programs: one without an extension that this machine runs, a file it does
// not run, and a Windows program the extension names.
struct ListedCase {
  const char *name;
  int pane;
  int type;
  QStringList shown;
};

// Gives googletest a short printable form of each case, its name, for test output.
void PrintTo(const ListedCase &c, std::ostream *out) { *out << c.name; }

class FilesListed : public BrowsePaneTest, public ::testing::WithParamInterface<ListedCase> {};

TEST_P(FilesListed, ProgramsAreTheFilesTheMachineRunsAndThoseTheExtensionNames) {
  const ListedCase &c = GetParam();
  // The folder holds a file without an extension that the machine runs, a text file it does not
  // run, and a file named with ".exe".
  folders.PutProgram("C:\\Bin\\hello");
  folders.PutFile("C:\\Bin\\readme", "text");
  folders.PutFile("C:\\Bin\\Tool.exe");
  Open(c.pane);
  ChooseType(c.type);
  BrowseTo("C:\\Bin");

  QStringList shown;
  for (int i = 0; i < browse().FileWork.ListCount(); ++i)
    shown << browse().FileWork.List(i);
  // The Program type lists hello and Tool.exe but not readme, while the File type and the Open
  // pane list all three, in the order shown.
  EXPECT_EQ(shown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Types, FilesListed,
    ::testing::Values(ListedCase{"Program", 0, AddTypeProgram, {"hello", "Tool.exe"}},
                      ListedCase{"File", 0, AddTypeFile, {"hello", "readme", "Tool.exe"}},
                      ListedCase{"OpenPane", 1, AddTypeFile, {"hello", "readme", "Tool.exe"}}),
    [](const ::testing::TestParamInfo<ListedCase> &param) { return param.param.name; });

// With nothing to add, the add button starts disabled, and clicking it shows no message.
TEST_F(BrowsePaneTest, TheAddButtonStartsDisabledLikeItsFace) {
  Open(0);
  EXPECT_FALSE(browse().PictureAddOK.Enabled());
  tk::test::Click(browse().PictureAddOK); // nothing to add: nothing happens
  EXPECT_TRUE(messages.shown.empty());
}

// OptionBrowse runs from 0 to 5, its last entry hidden, and entry 0 is already chosen before any
// pane opens.
TEST_F(BrowsePaneTest, TheHiddenSixthOptionExistsForThePainter) {
  EXPECT_EQ(browse().OptionBrowse.UBound(), 5);
  EXPECT_FALSE(browse().OptionBrowse[5].Visible());
  EXPECT_TRUE(browse().OptionBrowse[0].Value()) << "Program is chosen at design";
}

TEST_F(BrowsePaneTest, EachOpeningOfAddItemStartsWithProgramAndEmptyBoxes) {
  Open(0);
  ChooseType(AddTypeEmail);
  tk::test::Type(browse().TextAddPath, "ann@example.org");
  tk::test::Type(browse().TextAddName, "Ann");
  // The first press of the same menu entry closes Add Item and the second opens it again, so every
  // field below shows the state of a fresh opening.
  bar.PictureMenu_Click(0);
  bar.PictureMenu_Click(0);

  EXPECT_TRUE(browse().OptionBrowse[AddTypeProgram].Value());
  EXPECT_EQ(p.windows.BrowseTypeOption, AddTypeProgram);
  EXPECT_TRUE(browse().TextAddPath.Text().isEmpty());
  EXPECT_TRUE(browse().TextAddName.Text().isEmpty());
  EXPECT_FALSE(browse().TextAddName.Enabled());
  EXPECT_FALSE(browse().PictureAddOK.Enabled());
  EXPECT_EQ(browse().LabelBrowseBack.Caption(), "Add Item :");
  EXPECT_TRUE(bar.TextMain.HasFocus()) << "the pane opens without the focus";
}

// The boxes form a chain: a path enables the name box, a name then enables the add button, and
// clearing the path clears the name.
TEST_F(BrowsePaneTest, TheNameBoxAndTheAddButtonFollowTheBoxesBeforeThem) {
  Open(0);
  ChooseType(AddTypeEmail);
  const ThemeState &theme = p.theme;

  // One character is enough to enable the name box, but the add button waits for a name too.
  tk::test::Type(browse().TextAddPath, "a");
  EXPECT_TRUE(browse().TextAddName.Enabled());
  EXPECT_EQ(browse().TextAddName.BackColor(), theme.ThemeColorBoxBack);
  EXPECT_FALSE(browse().PictureAddOK.Enabled());

  tk::test::Type(browse().TextAddName, "A");
  EXPECT_TRUE(browse().PictureAddOK.Enabled());
  EXPECT_EQ(browse().PictureAddOK.Picture(), theme.PicMidUp[ButtonNeutral]);

  // Emptying the path empties the name, which disables the add button.
  tk::test::Type(browse().TextAddPath, "\b");
  EXPECT_TRUE(browse().TextAddName.Text().isEmpty());
  EXPECT_FALSE(browse().TextAddName.Enabled());
  EXPECT_EQ(browse().TextAddName.BackColor(), theme.ThemeColorInertBack);
  EXPECT_FALSE(browse().PictureAddOK.Enabled());
  EXPECT_EQ(browse().PictureAddOK.Picture(), theme.PicMidDisabled);
}

} // namespace
