// The Launch List page: how it opens (the page shown, the totals, the buttons by count, the
// removable-drive counts, a preparation that fails), the name and path lists following each
// other, the group buttons, and the pressed and released faces of the page's buttons.

#include "tests/windows/choose/launch_list_fixture.h"
#include "windows/choose/action_set_choose.h"
#include "windows/choose/frm_choose.h"

#include <functional>
#include <ostream>
#include <stdexcept>

namespace {

// Fixture for page tests that need no parameters.
class Page : public LaunchListTest {};

// Which groups hold an entry, and which group the pane must show first.
struct FirstPageCase {
  std::vector<int> groups; // groups that have an entry
  int shown;
};

// Prints a case by the group it expects to show.
std::ostream &operator<<(std::ostream &out, const FirstPageCase &c) {
  return out << "shown " << c.shown;
}

class FirstPage : public LaunchListTest, public ::testing::WithParamInterface<FirstPageCase> {};

// Program is shown when it has entries; otherwise the first filled group in the order File,
// Folder, Email, Web URL. Empty groups get the disabled face and disabled buttons.
TEST_P(FirstPage, IsProgramElseFileFolderEmailWebUrlAndEmptyGroupsAreDisabled) {
  for (const int g : GetParam().groups)
    List(g, "item", QStringLiteral("C:\\item%1").arg(g));
  OpenPane();
  EXPECT_EQ(c().ShownGroup, GetParam().shown);
  for (int g = 0; g < GroupCount; ++g) {
    SCOPED_TRACE(g);
    const bool listed = Merged(g).size() > 0;
    const bool shown = g == GetParam().shown;
    EXPECT_EQ(c().PictureGroupList[g].Visible(), shown);
    EXPECT_EQ(c().ImageShowList[g].Enabled(), listed);
    // The shown group's button is green, any other filled group's is neutral, and an empty group's
    // takes the disabled picture.
    EXPECT_EQ(c().ImageShowList[g].Picture(), shown    ? Mid(ButtonGreen)
                                              : listed ? Mid(ButtonNeutral)
                                                       : p.theme.PicMidDisabled);
    EXPECT_EQ(c().LabelListItemNum[g].Visible(), listed);
    EXPECT_EQ(c().ImageListOpen[g].Enabled(), listed);
    EXPECT_EQ(c().ImageListRename[g].Enabled(), listed);
    EXPECT_EQ(c().ImageListRemove[g].Enabled(), listed);
  }
  EXPECT_TRUE(c().PictureList.Visible());
  // At least one group is filled in every case, so the empty-list label stays hidden.
  EXPECT_FALSE(c().LabelEmptyList.Visible());
  EXPECT_EQ(c().Caption(), "Launch List");
}

INSTANTIATE_TEST_SUITE_P(LaunchList, FirstPage,
                         ::testing::Values(FirstPageCase{{0, 1, 2, 3, 4}, GroupProgram},
                                           FirstPageCase{{4, 1, 0}, GroupFile},
                                           FirstPageCase{{4, 3, 1}, GroupFolder},
                                           FirstPageCase{{4, 3}, GroupEmail},
                                           FirstPageCase{{4}, GroupWebURL}));

// Bob is listed first, but Ann is selected, since the lists are in name order. Numbering starts at
// 1, and a group with no entries counts 0.
TEST_F(Page, OpeningSelectsEachFirstEntryAndShowsItsLinesAndTotals) {
  List(GroupEmail, "Bob", "bob@example.org");
  List(GroupEmail, "Ann", "ann@example.org");
  List(GroupFolder, "Docs", "C:\\Docs");
  OpenPane();

  EXPECT_EQ(c().ComboListItemName[GroupEmail].Text(), "Ann");
  EXPECT_EQ(c().ComboListItemPath[GroupEmail].Text(), "ann@example.org");
  EXPECT_EQ(c().LabelListItemNum[GroupEmail].Caption(), "Showing Email # 1");
  EXPECT_EQ(c().LabelListOpen[GroupEmail].Caption(), "Write To: Ann");
  EXPECT_EQ(c().LabelListTotalA[GroupEmail].Caption(), "2");
  EXPECT_EQ(c().LabelListTotalB[GroupEmail].Caption(), "Email Added To Launch List: 2");
  EXPECT_EQ(c().LabelListOpen[GroupFolder].Caption(), "Open: Docs");
  EXPECT_EQ(c().LabelListTotalB[GroupWebURL].Caption(), "Web URL Added To Launch List: 0");
}

// The pane reads the lists at each opening, so an entry listed while it was closed appears in the
// totals and the selection.
TEST_F(Page, AnEntryAddedWhileClosedIsCountedAndShownAtTheNextOpening) {
  List(GroupProgram, "Calc", "C:\\Tools\\calc.exe");
  OpenPane();
  ClosePane();
  List(GroupProgram, "Abacus", "C:\\Tools\\abacus.exe");
  Reopen();
  EXPECT_EQ(c().LabelListTotalA[GroupProgram].Caption(), "2");
  EXPECT_EQ(c().LabelListOpen[GroupProgram].Caption(), "Open: Abacus");
  EXPECT_EQ(c().ComboListItemPath[GroupProgram].Text(), "C:\\Tools\\abacus.exe");
}

// Remove followed by the confirm button leaves the group's open button disabled, as the assertion
// below checks. Reopening after listing a new entry must enable the group's buttons again.
TEST_F(Page, OpeningEnablesOpenRemoveAndRenameOfAGroupFilledSinceItWasEmptied) {
  List(GroupProgram, "Calc", "C:\\Tools\\calc.exe");
  List(GroupFile, "Notes", "C:\\notes.txt");
  OpenPane();
  tk::test::Click(c().ImageListRemove[GroupProgram]);
  tk::test::Click(c().ImageConfirmClearList);
  ASSERT_FALSE(c().ImageListOpen[GroupProgram].Enabled());
  ClosePane();
  List(GroupProgram, "Abacus", "C:\\Tools\\abacus.exe");
  Reopen();
  EXPECT_TRUE(c().ImageListOpen[GroupProgram].Enabled());
  EXPECT_TRUE(c().ImageListRemove[GroupProgram].Enabled());
  EXPECT_TRUE(c().ImageListRename[GroupProgram].Enabled());
  EXPECT_EQ(c().ImageListOpen[GroupProgram].Picture(), Mid(ButtonNeutral));
}

// The start's removable value and whether the portable counts should be visible with it.
struct PortableCase {
  int removable;
  bool countsShown;
};

class PortableCounts : public LaunchListTest, public ::testing::WithParamInterface<PortableCase> {};

// The fixture puts the program on drive E, so only the E: entry counts as portable; its count
// reads "1" only when running from a removable drive.
TEST_P(PortableCounts, ShowOnlyWhenRunningFromARemovableDrive) {
  p.start.RunningFromRemovable = GetParam().removable;
  List(GroupFile, "On the stick", "E:\\notes.txt");
  List(GroupFile, "At home", "C:\\notes.txt");
  OpenPane();
  for (int g = 0; g < StoredGroupCount; ++g) {
    EXPECT_EQ(c().LabelUSBInfo[g].Visible(), GetParam().countsShown);
    EXPECT_EQ(c().LabelUSBTotal[g].Visible(), GetParam().countsShown);
  }
  EXPECT_EQ(c().LabelUSBInfo[GroupFile].Caption(), "Portable: ");
  EXPECT_EQ(c().LabelUSBTotal[GroupFile].Caption(), GetParam().removable ? "1" : "0");
}

INSTANTIATE_TEST_SUITE_P(LaunchList, PortableCounts,
                         ::testing::Values(PortableCase{-1, true}, PortableCase{0, false}));

// Three entries are listed out of order; the lists show them as Atlas, Mail, News.
class ListsInStep : public LaunchListTest {
protected:
  ListsInStep() {
    List(GroupWebURL, "News", "http://news.example");
    List(GroupWebURL, "Atlas", "http://atlas.example");
    List(GroupWebURL, "Mail", "http://mail.example");
    OpenPane();
  }
  // The Web URL group's name and path lists, which keep the same row selected.
  tk::ComboBox &names = c().ComboListItemName[GroupWebURL];
  tk::ComboBox &paths = c().ComboListItemPath[GroupWebURL];
};

// Row 2 is News; the number label counts from 1, so it reads "# 3".
TEST_F(ListsInStep, PickingANameSelectsItsPathAndShowsItsLines) {
  names.setListIndex(2);
  EXPECT_EQ(paths.ListIndex(), 2);
  EXPECT_EQ(paths.Text(), "http://news.example");
  EXPECT_EQ(c().LabelListItemNum[GroupWebURL].Caption(), "Showing Web URL # 3");
  EXPECT_EQ(c().LabelListOpen[GroupWebURL].Caption(), "Open: News");
}

TEST_F(ListsInStep, PickingAPathSelectsItsName) {
  paths.setListIndex(1);
  EXPECT_EQ(names.ListIndex(), 1);
  EXPECT_EQ(names.Text(), "Mail");
  EXPECT_EQ(c().LabelListOpen[GroupWebURL].Caption(), "Open: Mail");
}

// The group's page is shown first, so the typed keys reach the two lists through the desktop.
TEST_F(ListsInStep, TypingIntoEitherListChangesNothing) {
  tk::test::Click(c().ImageShowList[GroupWebURL]);
  names.setListIndex(1);
  for (tk::ComboBox *list : {&names, &paths}) {
    tk::test::Type(*list, "n\b\rA");
    EXPECT_EQ(names.ListIndex(), 1);
    EXPECT_EQ(paths.ListIndex(), 1);
  }
  // Neither the shown names nor the merged list gained, lost or reordered an entry.
  EXPECT_EQ(Shown(names), (QStringList{"Atlas", "Mail", "News"}));
  EXPECT_EQ(Merged(GroupWebURL), (QStringList{"Atlas", "Mail", "News"}));
  EXPECT_EQ(c().LabelListOpen[GroupWebURL].Caption(), "Open: Mail");
}

// A press shows the down face; a release on the button is a click, which shows that group's page
// and turns its button green.
TEST_F(Page, GroupButtonsShowTheirPageAndTheirFaces) {
  List(GroupProgram, "Calc", "C:\\Tools\\calc.exe");
  List(GroupFile, "Notes", "C:\\notes.txt");
  OpenPane();

  tk::test::Press(c().ImageShowList[GroupFile]);
  EXPECT_EQ(c().ImageShowList[GroupFile].Picture(), p.theme.PicMidDown);
  tk::test::Release(c().ImageShowList[GroupFile]);
  EXPECT_EQ(c().ImageShowList[GroupFile].Picture(), Mid(ButtonGreen)); // the click's own face
  EXPECT_EQ(c().ShownGroup, GroupFile);
  EXPECT_TRUE(c().PictureGroupList[GroupFile].Visible());
  EXPECT_FALSE(c().PictureGroupList[GroupProgram].Visible());
  EXPECT_EQ(c().ImageShowList[GroupProgram].Picture(), Mid(ButtonNeutral));

  // Released outside (no click): the shown group's button stays green, another goes neutral.
  for (const int g : {GroupFile, GroupProgram}) {
    // Releasing at (40, 40), off the button, makes no click.
    tk::test::Press(c().ImageShowList[g]);
    tk::test::Release(c().ImageShowList[g], QPoint(40, 40));
  }
  EXPECT_EQ(c().ImageShowList[GroupFile].Picture(), Mid(ButtonGreen));
  EXPECT_EQ(c().ImageShowList[GroupProgram].Picture(), Mid(ButtonNeutral));
  EXPECT_EQ(c().ShownGroup, GroupFile);
}

// A preparation for a pane this window does not have fails, offers the bug message with Cancel
// answered, and leaves the window hidden.
TEST_F(Page, APreparationThatFailsIsOfferedAsABugAndShowsNoPane) {
  List(GroupProgram, "Calc", "C:\\Tools\\calc.exe");
  Start();
  messages.Answer(MessageReply::Cancel);
  ActionSetChoose(p, w, 1); // the Open pane is not one of this window's
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].key, "Pexolar:Bug:ActionSetChoose");
  EXPECT_FALSE(c().Visible());
}

// Any step of the preparation may fail; here the name list's selection handler does.
TEST_F(Page, APaneThatFailsToOpenLeavesTheBarWithNoPaneOpen) {
  List(GroupProgram, "Calc", "C:\\Tools\\calc.exe");
  p.settings.OptionAlwaysOnTop = 1;
  Start();
  // The real handler is kept so it can be restored before the second press.
  const std::function<void()> selected = c().ComboListItemName[GroupProgram].Click;
  c().ComboListItemName[GroupProgram].Click = [] { throw std::runtime_error("broken"); };
  messages.Answer(MessageReply::Cancel);

  tk::test::Click(bar.PictureMenu[2]);

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].key, "Pexolar:Bug:ActionSetChoose");
  EXPECT_EQ(p.windows.OpenPaneIndex, -1);
  EXPECT_FALSE(c().Visible());
  EXPECT_TRUE(bar.TimerOnTop.Enabled());

  c().ComboListItemName[GroupProgram].Click = selected;
  tk::test::Click(bar.PictureMenu[2]); // the next press opens the pane rather than closing it
  EXPECT_EQ(p.windows.OpenPaneIndex, 2);
  EXPECT_TRUE(c().Visible());
}

// A button's name and the colour its face returns to after a release outside it.
struct FaceCase {
  const char *button;
  int releasedColour; // -1: the theme's X
};

std::ostream &operator<<(std::ostream &out, const FaceCase &c) { return out << c.button; }

// The button under test, picked by name from the Program group's controls. Any name not listed
// falls to PictureHideList.
class ListPressedFaces : public LaunchListTest, public ::testing::WithParamInterface<FaceCase> {
protected:
  tk::Control &Button(const std::string &name) {
    const int g = GroupProgram;
    if (name == "ImageListOpen")
      return c().ImageListOpen[g];
    if (name == "ImageListRemove")
      return c().ImageListRemove[g];
    if (name == "ImageListClear")
      return c().ImageListClear[g];
    if (name == "ImageListRename")
      return c().ImageListRename[g];
    if (name == "ImageListOKRename")
      return c().ImageListOKRename[g];
    if (name == "ImageListCancelRename")
      return c().ImageListCancelRename[g];
    if (name == "ImageConfirmClearList")
      return c().ImageConfirmClearList;
    if (name == "ImageCancelClearList")
      return c().ImageCancelClearList;
    return c().PictureHideList;
  }
  // Most buttons are Image controls; PictureHideList is a PictureBox. A control of neither kind
  // makes the reference cast throw.
  static tk::Picture PictureOf(tk::Control &button) {
    if (auto *image = dynamic_cast<tk::Image *>(&button))
      return image->Picture();
    return dynamic_cast<tk::PictureBox &>(button).Picture();
  }
};

// Theme 3 is created first so that the star and X faces can be compared with frmBut's faces for
// index 3.
TEST_P(ListPressedFaces, PressedAndReleasedOutsideWithoutAClick) {
  p.theme.ThemeIndex = 3;
  int t = 3;
  ThemeCreate(p, t);
  List(GroupProgram, "Calc", "C:\\Tools\\calc.exe");
  OpenPane();
  // The button shows, enabled: the rename frame's with a name in its box; the others with the
  // question asked by the button of the pair that is not pressed (a question closes the frame).
  const std::string name = GetParam().button;
  if (name == "ImageListOKRename" || name == "ImageListCancelRename") {
    tk::test::Click(c().ImageListRename[GroupProgram]);
    tk::test::Type(c().TextListRename[GroupProgram], "Abacus");
  } else {
    tk::test::Click(name == "ImageListRemove" ? c().ImageListClear[GroupProgram]
                                              : c().ImageListRemove[GroupProgram]);
  }
  tk::Control &button = Button(GetParam().button);
  ASSERT_TRUE(button.Enabled());
  // A negative colour marks a button whose faces are the theme's star when pressed and its X when
  // released.
  const bool star = GetParam().releasedColour < 0;

  tk::test::Press(button);
  EXPECT_EQ(PictureOf(button), star ? frmBut::ImageMStar(3) : p.theme.PicMidDown);
  // Releasing at (-30, -30), off the button, makes no click, so the pane must stay open.
  tk::test::Release(button, QPoint(-30, -30));
  EXPECT_EQ(PictureOf(button), star ? frmBut::ImageMX(3) : Mid(GetParam().releasedColour));
  EXPECT_TRUE(c().Visible());
}

INSTANTIATE_TEST_SUITE_P(LaunchList, ListPressedFaces,
                         ::testing::Values(FaceCase{"ImageListOpen", ButtonNeutral},
                                           FaceCase{"ImageListRemove", ButtonNeutral},
                                           FaceCase{"ImageListClear", ButtonRed},
                                           FaceCase{"ImageListRename", ButtonNeutral},
                                           FaceCase{"ImageListOKRename", ButtonNeutral},
                                           FaceCase{"ImageListCancelRename", ButtonNeutral},
                                           FaceCase{"ImageConfirmClearList", ButtonRed},
                                           FaceCase{"ImageCancelClearList", -1},
                                           FaceCase{"PictureHideList", -1}),
                         [](const ::testing::TestParamInfo<FaceCase> &param) {
                           // Each test instance is named after its button.
                           return std::string(param.param.button);
                         });

} // namespace
