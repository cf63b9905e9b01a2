// Renaming an entry in the Launch List pane's rename frame: the frame and its buttons, the
// refusals, and the rename reaching the storage pair.

#include "tests/windows/choose/launch_list_fixture.h"
#include "windows/choose/frm_choose.h"

#include <ostream>

namespace {

// Two programs are listed: Calc at index 0, selected on opening, and Editor at index 1.
class Rename : public LaunchListTest {
protected:
  Rename() {
    List(GroupProgram, "Calc", "C:\\Tools\\calc.exe");
    List(GroupProgram, "Editor", "C:\\Tools\\edit.exe");
    OpenPane();
  }
  // Shortcuts to the Program page's rename controls, used by every test here and by RenameRefusal.
  tk::Frame &frame = c().FrameListRename[GroupProgram];
  tk::TextBox &box = c().TextListRename[GroupProgram];
  tk::Image &ok = c().ImageListOKRename[GroupProgram];
  tk::Image &button = c().ImageListRename[GroupProgram];
};

TEST_F(Rename, TheButtonOpensAndClosesTheFrameAndTurnsGreenWhileItIsOpen) {
  // Text left in the box must be cleared when the frame opens.
  box.setText("left over");
  tk::test::Click(button);
  EXPECT_TRUE(frame.Visible());
  EXPECT_EQ(button.Picture(), Mid(ButtonGreen));
  EXPECT_EQ(box.Text(), "");
  EXPECT_TRUE(box.HasFocus());
  // OK stays disabled with the disabled face while the box is empty.
  EXPECT_FALSE(ok.Enabled());
  EXPECT_EQ(ok.Picture(), p.theme.PicMidDisabled);

  tk::test::Type(box, "A");
  EXPECT_TRUE(ok.Enabled());
  EXPECT_EQ(ok.Picture(), Mid(ButtonNeutral));
  // A backspace empties the box again, which disables OK again.
  tk::test::Type(box, "\b");
  EXPECT_FALSE(ok.Enabled());

  tk::test::Click(c().ImageListCancelRename[GroupProgram]);
  EXPECT_FALSE(frame.Visible());
  EXPECT_EQ(button.Picture(), Mid(ButtonNeutral));
  EXPECT_EQ(Merged(GroupProgram), (QStringList{"Calc", "Editor"}));
}

// Index 1 is Editor. Renamed to Abacus, it sorts first, so edit.exe moves to the top of the path
// combo, and the Open line and item number follow the renamed entry at position 1.
TEST_F(Rename, EnterWithANameRenamesInEveryPairAndClosesTheFrame) {
  c().ComboListItemName[GroupProgram].setListIndex(1);
  tk::test::Click(button);
  tk::test::Type(box, "Abacus\r");

  EXPECT_FALSE(frame.Visible());
  EXPECT_EQ(Merged(GroupProgram), (QStringList{"Abacus", "Calc"}));
  EXPECT_EQ(Shown(c().ComboListItemName[GroupProgram]), (QStringList{"Abacus", "Calc"}));
  EXPECT_EQ(Shown(c().ComboListItemPath[GroupProgram]),
            (QStringList{"C:\\Tools\\edit.exe", "C:\\Tools\\calc.exe"}));
  EXPECT_EQ(Stored(GroupProgram), (QStringList{"Abacus", "Calc"}));
  EXPECT_EQ(c().LabelListOpen[GroupProgram].Caption(), "Open: Abacus");
  EXPECT_EQ(c().LabelListItemNum[GroupProgram].Caption(), "Showing Program # 1");
  EXPECT_EQ(button.Picture(), Mid(ButtonNeutral));
}

// Enter in an empty box renames nothing and leaves the frame open.
TEST_F(Rename, EnterInAnEmptyBoxDoesNothing) {
  tk::test::Click(button);
  tk::test::Type(box, "\r");
  EXPECT_TRUE(frame.Visible());
  EXPECT_EQ(Merged(GroupProgram), (QStringList{"Calc", "Editor"}));
}

struct RefusalCase {
  const char *typed;
  const char *key;
};

std::ostream &operator<<(std::ostream &out, const RefusalCase &c) { return out << c.key; }

// Reuses Rename's setup, with Calc still selected, for each refused name.
class RenameRefusal : public Rename, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RenameRefusal, ShowsItsMessageAndKeepsTheFrameWithTheTypedName) {
  // Queues the answer for the one message box each refusal is expected to show.
  messages.Answer(MessageReply::OK);
  tk::test::Click(button);
  box.setText(QString::fromUtf8(GetParam().typed));
  tk::test::Click(ok);

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].key, GetParam().key);
  EXPECT_TRUE(frame.Visible());
  EXPECT_EQ(box.Text(), QString::fromUtf8(GetParam().typed));
  EXPECT_EQ(Merged(GroupProgram), (QStringList{"Calc", "Editor"}));
  EXPECT_EQ(Stored(GroupProgram), (QStringList{"Calc", "Editor"}));
}

// Both existing names are refused exactly as typed, and so are a double quote, a CR LF pair and a
// lone LF.
INSTANTIATE_TEST_SUITE_P(
    LaunchList, RenameRefusal,
    ::testing::Values(RefusalCase{"Editor", "MessageNameAlreadyListed"},
                      RefusalCase{"Calc", "MessageNameAlreadyListed"},
                      RefusalCase{"Say \"hi\"", "MessageUnstorableCharacter"},
                      RefusalCase{"two\r\nlines", "MessageUnstorableCharacter"},
                      RefusalCase{"line\nfeed", "MessageUnstorableCharacter"}));

// Calc is the selected entry, so this renames it to its own name in another case. That is allowed,
// unlike taking another entry's name.
TEST_F(Rename, ANameDifferingOnlyInCaseIsAccepted) {
  tk::test::Click(button);
  tk::test::Type(box, "CALC\r");
  EXPECT_EQ(Merged(GroupProgram), (QStringList{"CALC", "Editor"}));
  EXPECT_TRUE(messages.shown.empty());
}

// Delete All confirmed while the frame is open closes the frame and leaves Rename disabled.
TEST_F(Rename, EmptyingTheGroupClosesItsFrameAndDisablesTheButton) {
  tk::test::Click(button);
  tk::test::Click(c().ImageListClear[GroupProgram]);
  tk::test::Click(c().ImageConfirmClearList);
  EXPECT_FALSE(frame.Visible());
  EXPECT_FALSE(button.Enabled());
  EXPECT_EQ(button.Picture(), p.theme.PicMidDisabled);
}

} // namespace
