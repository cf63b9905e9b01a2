// Adding an item from the Add Item pane: the group it goes to, the refusals in their order, the
// duplicates of each type, and the keys that add and close.

#include "tests/support/toolkit_driver.h"
#include "tests/windows/browse/browse_fixture.h"
#include "windows/browse/frm_browse.h"

namespace {

// Sets up a C: folder with a program, a native program without an extension, a text file and a
// subfolder, plus a network drive N: with one program, and opens the Add Item pane.
class Adding : public BrowsePaneTest {
protected:
  Adding() {
    folders.PutFile("C:\\Apps\\Tool.exe");
    folders.PutProgram("C:\\Apps\\hello");
    folders.PutFile("C:\\Apps\\notes.txt");
    folders.PutFolder("C:\\Apps\\Old");
    // N: is a network drive so that a program picked there can hit the drive refusal in
    // RefusalOrder.
    fake.drives.SetDrive(QLatin1Char('N'), platform::Network);
    folders.PutFile("N:\\Tools\\run.exe");
    Open(0);
  }

  // Fills the boxes for an item of the type as a user would: picking from the lists for
  // Program, File and Folder, typing for Email and Web URL; then types the name.
  void Fill(int type, const QString &path, const QString &name) {
    // Choosing the type first matters: the later steps fill the path box as that type's option
    // expects.
    ChooseType(type);
    if (type == AddTypeFolder)
      BrowseTo(path);
    else if (type == AddTypeEmail || type == AddTypeWebURL)
      tk::test::Type(browse().TextAddPath, path);
    else
      PickFile(path);
    tk::test::Type(browse().TextAddName, name);
  }

  // The one message shown since the last call, "" when none.
  QString Shown() {
    // Works from the count of messages at the previous call. For example, with seen_ 0 and one
    // message shown, it returns that key and sets seen_ to 1; a call with nothing new returns "".
    const QString key = messages.shown.size() > seen_ ? messages.shown.back().key : QString();
    // Two or more new messages since the last call fail the test, yet only the newest key is
    // returned.
    EXPECT_LE(messages.shown.size(), seen_ + 1) << "one message at most";
    seen_ = messages.shown.size();
    return key;
  }

  // Lists group g as "name=path" strings in list order, so a whole group can be compared in one
  // expectation.
  QStringList Listed(int g) {
    const ListPair &list = p.lists.ListItem[static_cast<std::size_t>(g)];
    QStringList items;
    for (int i = 0; i < list.Count(); ++i)
      items << list.Names.At(i) + "=" + list.Paths.At(i);
    return items;
  }

private:
  // How many entries of messages.shown the last call to Shown() has already accounted for.
  std::size_t seen_ = 0;
};

struct GroupCase {
  int type;
  const char *path;
  int group;
};

class AddedGroup : public Adding, public ::testing::WithParamInterface<GroupCase> {};

// Pressing Enter in the name box adds the item, as a click on the add button does.
TEST_P(AddedGroup, EnterInTheNameBoxAddsToTheTypesGroupAndEmptiesTheBoxes) {
  const GroupCase c = GetParam();
  Fill(c.type, c.path, "Item");
  tk::test::Type(browse().TextAddName, "\r");

  EXPECT_EQ(Listed(c.group), QStringList({QString("Item=") + c.path}));
  EXPECT_TRUE(browse().TextAddPath.Text().isEmpty());
  EXPECT_TRUE(browse().TextAddName.Text().isEmpty());
  // After an add, focus sits on the close button, so a second Enter closes the pane (next test).
  EXPECT_TRUE(browse().PictureAddCancel.HasFocus());
  EXPECT_TRUE(browse().Visible()) << "the pane stays open for the next item";
  EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    AddItem, AddedGroup,
    ::testing::Values(GroupCase{AddTypeProgram, "C:\\Apps\\Tool.exe", GroupProgram},
                      // a native program, which no extension names
                      GroupCase{AddTypeProgram, "C:\\Apps\\hello", GroupProgram},
                      // a File that is a program is filed with the programs
                      GroupCase{AddTypeFile, "C:\\Apps\\Tool.exe", GroupProgram},
                      GroupCase{AddTypeFile, "C:\\Apps\\notes.txt", GroupFile},
                      GroupCase{AddTypeFolder, "C:\\Apps\\Old", GroupFolder},
                      // addresses are added as typed, unchecked
                      GroupCase{AddTypeEmail, "not an address", GroupEmail},
                      GroupCase{AddTypeWebURL, "Z:\\no\\drive", GroupWebURL}));

// Two Enters in a row: the first adds through the name box, the second lands on the close button
// that the add focused.
TEST_F(Adding, EnterAtTheCloseButtonThenClosesThePane) {
  Fill(AddTypeProgram, "C:\\Apps\\Tool.exe", "Tool");
  tk::test::Type(browse().TextAddName, "\r");
  tk::test::Type(browse().PictureAddCancel, "\r");
  EXPECT_FALSE(browse().Visible());
  EXPECT_EQ(p.windows.OpenPaneIndex, -1);
  EXPECT_TRUE(bar.TextMain.HasFocus());
}

// With the name box still empty, Enter in the path box adds nothing; once a name is typed, the
// same key adds.
TEST_F(Adding, EnterInThePathBoxAddsOnlyWithAName) {
  ChooseType(AddTypeWebURL);
  tk::test::Type(browse().TextAddPath, "example.org\r");
  EXPECT_TRUE(Listed(GroupWebURL).isEmpty());
  tk::test::Type(browse().TextAddName, "Example");
  tk::test::Type(browse().TextAddPath, "\r");
  EXPECT_EQ(Listed(GroupWebURL), QStringList({"Example=example.org"}));
}

// The failed first add empties the name box, which disables the button and shows its disabled
// face; typing a new name brings back the neutral face.
TEST_F(Adding, TheAddButtonShowsItsPressedFaceOnlyWhileHeld) {
  Fill(AddTypeEmail, "ann@example.org", "Ann");
  messages.Answer(MessageReply::OK);
  // The name "ann" is already listed, so the typed "Ann" is refused on the name alone, whatever
  // its address.
  p.lists.ListItem[GroupEmail].Insert("ann", "x@example.org"); // the name is taken
  tk::test::Click(browse().PictureAddOK);
  EXPECT_EQ(Shown(), "MessageNameAlreadyListed");
  EXPECT_EQ(browse().PictureAddOK.Picture(), p.theme.PicMidDisabled) << "the emptied name set it";

  tk::test::Type(browse().TextAddName, "Annie");
  tk::test::Press(browse().PictureAddOK);
  EXPECT_EQ(browse().PictureAddOK.Picture(), p.theme.PicMidDown);
  tk::test::Release(browse().PictureAddOK, QPoint(-30, -30)); // released outside: no add
  EXPECT_EQ(browse().PictureAddOK.Picture(), p.theme.PicMidUp[ButtonNeutral]);
  EXPECT_EQ(Listed(GroupEmail).size(), 1);

  tk::test::Press(browse().PictureAddOK);
  tk::test::Release(browse().PictureAddOK);
  EXPECT_EQ(Listed(GroupEmail).size(), 2);
}

// Each case holds several faults; the first in the pane's order is the one reported.
struct RefusalCase {
  const char *name;
  int type;
  const char *path;
  const char *itemName;
  std::function<void(Program &)> arrange;
  const char *refusal;
};

class RefusalOrder : public Adding, public ::testing::WithParamInterface<RefusalCase> {};

// Several faults are set up together so that the single message shown proves which check runs
// first.
TEST_P(RefusalOrder, ReportsTheFirstFaultAndChangesNoList) {
  const RefusalCase c = GetParam();
  // Besides the fixture's files, this adds a file with attribute value 2, which the HiddenFile row
  // expects to be refused, and two files whose extensions the Extension rows expect to be refused.
  folders.PutFile("C:\\Apps\\hidden.exe");
  fake.fs.SetAttributes("C:\\Apps\\hidden.exe", 2);
  folders.PutFile("C:\\Apps\\setup.INI");
  folders.PutFile("C:\\Apps\\boot.ini");
  // Tool.exe becomes the only family member, which the FamilyBeforeDuplicates row relies on.
  FamilyMember member;
  member.ExePath = "C:\\Apps\\Tool.exe";
  p.family.FamilyTable.push_back(member);
  p.family.FamilyLast = 0;
  if (c.arrange)
    c.arrange(p);
  Fill(c.type, c.path, c.itemName);
  // Counts the items in every group before and after the click, so an add or a removal in any
  // group fails the test, not just one in the item's own group.
  int before = 0;
  for (const ListPair &list : p.lists.ListItem)
    before += list.Count();
  messages.Answer(MessageReply::OK);

  tk::test::Click(browse().PictureAddOK);

  EXPECT_EQ(Shown(), c.refusal);
  int after = 0;
  for (const ListPair &list : p.lists.ListItem)
    after += list.Count();
  EXPECT_EQ(after, before);
  // Not left looking pressed: ready for another try with the name as it stands.
  const bool named = !browse().TextAddName.Text().isEmpty();
  // The name box decides the button's state: refusals that empty the name leave it disabled, the
  // others leave it ready to press again.
  EXPECT_EQ(browse().PictureAddOK.Enabled(), named);
  EXPECT_EQ(browse().PictureAddOK.Picture(),
            named ? p.theme.PicMidUp[ButtonNeutral] : p.theme.PicMidDisabled);
}

// Examples of the order: the unstorable quote in the name outranks the network drive, the drive
// outranks the attributes, the family check outranks the duplicate path, and the duplicate path
// outranks the duplicate name.
INSTANTIATE_TEST_SUITE_P(
    AddItem, RefusalOrder,
    ::testing::Values(
        RefusalCase{"UnsafeNameBeforeTheDrive", AddTypeProgram, "N:\\Tools\\run.exe", "say \"run\"",
                    nullptr, "MessageUnstorableCharacter"},
        RefusalCase{"UnsafeAddress", AddTypeWebURL, "http://example.org/\"x\"", "x", nullptr,
                    "MessageUnstorableCharacter"},
        RefusalCase{"DriveBeforeAttributes", AddTypeProgram, "N:\\Tools\\run.exe", "Run", nullptr,
                    "WrongPathToAdd"},
        RefusalCase{"HiddenFile", AddTypeProgram, "C:\\Apps\\hidden.exe", "Hidden", nullptr,
                    "MessageXXUnsafeItem"},
        RefusalCase{"ExtensionInCapitals", AddTypeFile, "C:\\Apps\\setup.INI", "Setup", nullptr,
                    "MessageXXUnsafeItem"},
        RefusalCase{"Extension", AddTypeFile, "C:\\Apps\\boot.ini", "Boot", nullptr,
                    "MessageXXUnsafeItem"},
        RefusalCase{
            "FamilyBeforeDuplicates", AddTypeProgram, "C:\\Apps\\Tool.exe", "Tool",
            [](Program &p) { p.lists.ListItem[GroupProgram].Insert("Tool", "C:\\Apps\\Tool.exe"); },
            "MessageFamilyProgram"},
        RefusalCase{
            "PathBeforeName", AddTypeFile, "C:\\Apps\\notes.txt", "Notes",
            [](Program &p) { p.lists.ListItem[GroupFile].Insert("notes", "C:\\Apps\\notes.txt"); },
            "MessagePathAlreadyListed"},
        RefusalCase{"NameIgnoringCase", AddTypeFile, "C:\\Apps\\notes.txt", "Notes",
                    [](Program &p) { p.lists.ListItem[GroupFile].Insert("NOTES", "C:\\x.txt"); },
                    "MessageNameAlreadyListed"}),
    [](const ::testing::TestParamInfo<RefusalCase> &param) {
      // Names each instance after the row's name field; gtest needs these to be unique and made of
      // letters, digits and underscores.
      return std::string(param.param.name);
    });

TEST_F(Adding, AnUnsafePathFromTheDragIsRefusedBeforeItsDriveIsLookedAt) {
  // Clearing the recorded calls means the later check sees only lookups made by this click.
  fake.fs.calls.clear();
  // setText fills the box as a drop would, without going through the lists.
  browse().TextAddPath.setText("N:\\Tools\\run\r\n.exe"); // no list can offer such a name
  tk::test::Type(browse().TextAddName, "Run");
  messages.Answer(MessageReply::OK);
  // Calling the click handler directly skips the press and release faces tested above.
  browse().PictureAddOK_Click();
  EXPECT_EQ(Shown(), "MessageUnstorableCharacter");
  // No drive lookup was recorded, so the unstorable character was caught before the path's drive
  // was examined.
  EXPECT_TRUE(fake.fs.PathsOf("GetDrive").empty());
}

// The same program is refused when added as a Program but accepted as a File, and it still ends up
// in the program group.
TEST_F(Adding, AFamilyProgramPickedAsAFileIsAddedWithThePrograms) {
  FamilyMember member;
  member.ExePath = "C:\\Apps\\Tool.exe";
  p.family.FamilyTable.push_back(member);
  p.family.FamilyLast = 0;

  Fill(AddTypeProgram, "C:\\Apps\\Tool.exe", "Tool");
  messages.Answer(MessageReply::OK);
  browse().PictureAddOK_Click();
  EXPECT_EQ(Shown(), "MessageFamilyProgram");

  Fill(AddTypeFile, "C:\\Apps\\Tool.exe", "Tool");
  browse().PictureAddOK_Click();
  // An empty key here means the second add showed no message at all.
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(Listed(GroupProgram), QStringList({"Tool=C:\\Apps\\Tool.exe"}));
}

// Value 2 alone refuses hidden.exe in RefusalOrder, yet 6 here does not, because the check
// compares the whole attribute value; the folder is added despite its extra bits.
TEST_F(Adding, AttributesAreTestedAsAWholeValueAndNeverRefuseAFolder) {
  folders.PutFile("C:\\Apps\\sys.exe");
  fake.fs.SetAttributes("C:\\Apps\\sys.exe", 6); // hidden and system together
  fake.fs.SetAttributes("C:\\Apps\\Old", 16 + 2);
  Fill(AddTypeProgram, "C:\\Apps\\sys.exe", "Sys");
  browse().PictureAddOK_Click();
  Fill(AddTypeFolder, "C:\\Apps\\Old", "Old");
  browse().PictureAddOK_Click();
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(Listed(GroupProgram).size(), 1);
  EXPECT_EQ(Listed(GroupFolder).size(), 1);
}

// pathAfter shows which types clear the path box on a duplicate: Program and File clear it, while
// Folder, Email and Web URL keep it.
struct DuplicateCase {
  int type;
  const char *path;
  int group;
  const char *pathAfter; // the path box after the refusal
};

class DuplicatePath : public Adding, public ::testing::WithParamInterface<DuplicateCase> {};

TEST_P(DuplicatePath, NeverLeavesAFolderInAnotherTypesBox) {
  const DuplicateCase c = GetParam();
  p.lists.ListItem[static_cast<std::size_t>(c.group)].Insert("Listed", c.path);
  Fill(c.type, c.path, "Again");
  QString pathWhileShown;
  // The callback reads the path box while the message is up, so the box must already be cleared
  // when the message appears, not just afterwards.
  messages.Answer(MessageAnswer{
      MessageReply::OK, {}, [&](frmMessage &) { pathWhileShown = browse().TextAddPath.Text(); }});

  browse().PictureAddOK_Click();

  EXPECT_EQ(Shown(), "MessagePathAlreadyListed");
  EXPECT_EQ(pathWhileShown, c.pathAfter) << "cleared before the message";
  EXPECT_EQ(browse().TextAddPath.Text(), c.pathAfter);
  EXPECT_TRUE(browse().TextAddName.Text().isEmpty());
  // The file list's selection is cleared as well, so the refused file is no longer shown as
  // chosen.
  EXPECT_EQ(browse().FileWork.ListIndex(), -1);
  EXPECT_EQ(p.lists.ListItem[static_cast<std::size_t>(c.group)].Count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    AddItem, DuplicatePath,
    ::testing::Values(DuplicateCase{AddTypeProgram, "C:\\Apps\\Tool.exe", GroupProgram, ""},
                      DuplicateCase{AddTypeFile, "C:\\Apps\\notes.txt", GroupFile, ""},
                      DuplicateCase{AddTypeFolder, "C:\\Apps\\Old", GroupFolder, "C:\\Apps\\Old"},
                      DuplicateCase{AddTypeEmail, "ann@example.org", GroupEmail, "ann@example.org"},
                      DuplicateCase{AddTypeWebURL, "example.org", GroupWebURL, "example.org"}));

// Unlike a file picked from the list, a path that came in without a list pick is cleared from the
// box even though the type is Program.
TEST_F(Adding, APathFromTheDragThatIsListedEmptiesBothBoxes) {
  p.lists.ListItem[GroupProgram].Insert("Tool", "C:\\Apps\\Tool.exe");
  browse().TextAddPath.setText("C:\\Apps\\Tool.exe"); // no file chosen in the list
  tk::test::Type(browse().TextAddName, "Again");
  messages.Answer(MessageReply::OK);
  browse().PictureAddOK_Click();
  EXPECT_EQ(Shown(), "MessagePathAlreadyListed");
  EXPECT_TRUE(browse().TextAddPath.Text().isEmpty());
  EXPECT_TRUE(browse().TextAddName.Text().isEmpty());
}

// The name is compared without regard to case: "NOTES" collides with "notes" even though the paths
// differ.
TEST_F(Adding, ADuplicateNameEmptiesOnlyTheNameAndTakesTheFocusThere) {
  p.lists.ListItem[GroupFile].Insert("notes", "C:\\other.txt");
  Fill(AddTypeFile, "C:\\Apps\\notes.txt", "NOTES");
  messages.Answer(MessageReply::OK);
  browse().PictureAddOK_Click();
  EXPECT_EQ(Shown(), "MessageNameAlreadyListed");
  EXPECT_EQ(browse().TextAddPath.Text(), "C:\\Apps\\notes.txt");
  EXPECT_TRUE(browse().TextAddName.Text().isEmpty());
  EXPECT_TRUE(browse().TextAddName.HasFocus());
}

// The file is removed between picking and clicking, so the add fails past its checks; the Cancel
// reply answers the bug report.
TEST_F(Adding, AFileGoneSincePickingIsReportedAsTheAddButtonsBug) {
  Fill(AddTypeFile, "C:\\Apps\\notes.txt", "Notes");
  fake.fs.Remove("C:\\Apps\\notes.txt");
  messages.Answer(MessageReply::Cancel);
  browse().PictureAddOK_Click();
  // The bug report carries the pane and handler names in its key instead of a refusal message.
  EXPECT_EQ(Shown(), "Pexolar:Bug:frmBrowse:PictureAddOK:Click");
  EXPECT_EQ(browse().TextAddPath.Text(), "C:\\Apps\\notes.txt") << "the pane keeps its state";
  EXPECT_TRUE(Listed(GroupFile).isEmpty());
}

} // namespace
