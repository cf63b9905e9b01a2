// The Add Item / Open pane, the pane window and the QuickLauncher are made the first time they
// show: start-up makes none of them, and each shows at its first showing whatever changed before
// it existed, as one made at start-up and kept up to date would.

#include "assets/frm_back.h"
#include "assets/frm_but.h"
#include "assets/frm_hid.h"
#include "tests/windows/choose/preferences_fixture.h"
#include "windows/browse/frm_browse.h"
#include "windows/choose/frm_choose.h"
#include "windows/quick/frm_quick.h"

#include <functional>
#include <ostream>

namespace {

// Declared ahead so the case struct below can hold functions that take the fixture.
class FirstShowing;

// One case: the accessor that reports whether the window exists, the steps before it first shows,
// the step that shows it and the checks on what it shows.
struct FirstShowingCase {
  const char *name;
  // The window looked at, when made; null before.
  tk::Form *(*made)(ProgramWindows &);
  // May be empty; the test runs it only when it is set.
  std::function<void(FirstShowing &)> before; // what the user does before it first shows
  std::function<void(FirstShowing &)> show;
  std::function<void(FirstShowing &)> expect;
};

// Lets gtest name a failing parameter by its case name instead of dumping its bytes.
void PrintTo(const FirstShowingCase &c, std::ostream *os) { *os << c.name; }

// The using declarations make inherited members public, because the case lambdas are not members
// of the fixture and reach it only through a FirstShowing reference.
class FirstShowing : public PreferencesTest, public testing::WithParamInterface<FirstShowingCase> {
public:
  using PreferencesTest::bar;
  using PreferencesTest::c;
  using PreferencesTest::List;
  using PreferencesTest::p;
  using PreferencesTest::w;

  // In these cases it is called only after the pane has been shown, so the window it returns
  // already exists.
  frmBrowse &browse() { return w.Browse(); }
  frmQuick &quick() { return w.Quick(); }

  // Opens the preferences, picks the theme and closes the pane; no Save step is taken here, unlike
  // SaveDefaultGroup.
  void ChooseThemeInPreferences(int t) {
    Reopen();
    ChooseTheme(t);
    ClosePane();
  }
  void SaveDefaultGroup(int group) {
    Reopen();
    ChooseGroup(group);
    Save();
  }
  // The first click opens the Web pane and the second closes it; the carriage return typed into
  // the name field is what adds the entry.
  void AddInWebPane(const QString &name, const QString &address) {
    bar.PictureWeb_Click();
    bar.TextWebUrl.setText(address);
    bar.TextWebName.setText(name);
    tk::test::Type(bar.TextWebName, "\r");
    bar.PictureWeb_Click();
  }
  // Menu 0 opens and then closes the Add Item pane, so the browse window exists afterwards; the
  // only case using this looks at the QuickLauncher, which must still not be made.
  void AddEmailInAddItemPane(const QString &name, const QString &address) {
    bar.PictureMenu_Click(0);
    browse().OptionBrowse[AddTypeEmail].setValue(true);
    tk::test::Type(browse().TextAddPath, address);
    tk::test::Type(browse().TextAddName, name);
    tk::test::Click(browse().PictureAddOK);
    bar.PictureMenu_Click(0);
  }
  // Removes the first entry of the group in the Launch List pane, answering "Yes".
  void RemoveInLaunchList(int g) {
    tk::test::Click(bar.PictureMenu[2]);
    tk::test::Click(c().ImageShowList[g]);
    tk::test::Click(c().ImageListRemove[g]);
    tk::test::Click(c().ImageConfirmClearList);
    // Closing the list pane leaves the window made, which is fine because the case using this
    // looks at the QuickLauncher.
    tk::test::Click(c().PictureHideList);
  }
  void ShowQuick() { bar.PictureShowQuick_Click(); }
};

// Plain functions, so they fit the case's function pointer; each returns null until its window is
// made.
tk::Form *MadeBrowse(ProgramWindows &windows) { return windows.MadeBrowse(); }
tk::Form *MadeChoose(ProgramWindows &windows) { return windows.MadeChoose(); }
tk::Form *MadeQuick(ProgramWindows &windows) { return windows.MadeQuick(); }

// One theme index, used both to choose the theme and to pick the expected pictures.
constexpr int Chosen = 4;

TEST_P(FirstShowing, ShowsWhatChangedBeforeTheWindowWasMade) {
  const FirstShowingCase &k = GetParam();
  // One program and one folder, so the Program and Folder groups each hold a single entry for the
  // later checks.
  List(GroupProgram, "Calc", "C:\\Tools\\calc.exe");
  List(GroupFolder, "Docs", "C:\\Docs");
  StartFrom({});
  // The window must exist neither after start-up nor after the steps before it shows; only the
  // show step may make it.
  EXPECT_EQ(k.made(w), nullptr) << "start-up made it";
  if (k.before)
    k.before(*this);
  EXPECT_EQ(k.made(w), nullptr) << "made before it showed";

  k.show(*this);
  // ASSERT stops the test here, so the lines below never dereference a null window.
  ASSERT_NE(k.made(w), nullptr);
  EXPECT_TRUE(k.made(w)->Visible());
  k.expect(*this);
  // Checked after every step, so no step of any case may raise a message.
  EXPECT_TRUE(messages.shown.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Windows, FirstShowing,
    testing::Values(
        FirstShowingCase{"TheAddItemPaneWearsAThemeChosenInPreferences", MadeBrowse,
            [](FirstShowing &run) { run.ChooseThemeInPreferences(Chosen); },
            [](FirstShowing &run) { run.bar.PictureMenu_Click(0); },
            [](FirstShowing &run) {
              EXPECT_EQ(run.browse().Picture(), frmBack::ImageBack(Chosen));
              EXPECT_EQ(run.browse().PictureAddCancel.Picture(), frmBut::ImageMX(Chosen));
              // The directory list takes its background from the program's current theme colour
              // rather than a fixed picture.
              EXPECT_EQ(run.browse().DirWork.BackColor(), run.p.theme.ThemeColorBack);
            }},
        FirstShowingCase{"TheQuickLauncherWearsAThemeChosenInPreferences", MadeQuick,
            [](FirstShowing &run) { run.ChooseThemeInPreferences(Chosen); },
            [](FirstShowing &run) { run.ShowQuick(); },
            [](FirstShowing &run) {
              EXPECT_EQ(run.quick().PictureZeroBack.Picture(), frmHid::ImageBackZero(Chosen));
              EXPECT_EQ(run.quick().ImageQuickChoice[GroupFile].Picture(), frmBut::ImageMStar(Chosen));
            }},
        FirstShowingCase{"ThePaneWindowWearsTheThemeStartUpBuilt", MadeChoose,
            [](FirstShowing &run) { ThemeCreate(run.p, Chosen); },
            [](FirstShowing &run) { tk::test::Click(run.bar.PictureMenu[3]); },
            [](FirstShowing &run) {
              // The theme here is built by ThemeCreate directly, with no trip through the
              // preferences pane.
              EXPECT_EQ(run.c().Picture(), frmBack::ImageBack(Chosen));
              EXPECT_EQ(run.c().PictureHideCode.Picture(), frmBut::ImageMX(Chosen));
            }},
        FirstShowingCase{"TheLaunchListListsAnAddressAddedInTheWebPane", MadeChoose,
            [](FirstShowing &run) { run.AddInWebPane("News", "http://news.example"); },
            [](FirstShowing &run) { tk::test::Click(run.bar.PictureMenu[2]); },
            [](FirstShowing &run) {
              EXPECT_EQ(run.c().ComboListItemName[GroupWebURL].List(0), "News");
              EXPECT_EQ(run.c().ComboListItemPath[GroupWebURL].List(0), "http://news.example");
              // The total reads 1 because the Web group started empty and one address was added.
              EXPECT_EQ(run.c().LabelListTotalA[GroupWebURL].Caption(), "1");
              EXPECT_TRUE(run.c().ImageShowList[GroupWebURL].Enabled());
            }},
        FirstShowingCase{"TheQuickLauncherOffersTheGroupOfAnAddressAddedInTheAddItemPane", MadeQuick,
            [](FirstShowing &run) { run.AddEmailInAddItemPane("Ann", "ann@example.org"); },
            [](FirstShowing &run) { run.ShowQuick(); },
            [](FirstShowing &run) {
              const tk::Image &email = run.quick().ImageQuickChoice[GroupEmail];
              EXPECT_TRUE(email.Enabled());
              // The enabled choice shows the group's picture from the current theme.
              EXPECT_EQ(email.Picture(), run.p.theme.PicQuickChoice[GroupEmail]);
            }},
        FirstShowingCase{"TheQuickLauncherNoLongerOffersAGroupEmptiedInTheLaunchList", MadeQuick,
            [](FirstShowing &run) { run.RemoveInLaunchList(GroupFolder); },
            [](FirstShowing &run) { run.ShowQuick(); },
            [](FirstShowing &run) {
              const tk::Image &folders = run.quick().ImageQuickChoice[GroupFolder];
              EXPECT_FALSE(folders.Enabled());
              // The emptied Folder group shows the theme-0 star picture, the one a group with no
              // entries wears.
              EXPECT_EQ(folders.Picture(), frmBut::ImageMStar(0));
              // The default group, shown at the first showing, stays offered.
              EXPECT_EQ(run.quick().ImageQuickChoice[GroupProgram].Picture(),
                        frmBut::ImageMQSelected(GroupProgram));
            }},
        FirstShowingCase{"TheQuickLauncherShowsTheDefaultGroupSavedInPreferences", MadeQuick,
            [](FirstShowing &run) { run.SaveDefaultGroup(GroupFolder); },
            [](FirstShowing &run) { run.ShowQuick(); },
            [](FirstShowing &run) {
              // The saved default group is the one the QuickLauncher shows first.
              EXPECT_EQ(run.p.windows.QuickGroup, GroupFolder);
              // Docs is the only folder listed at the start, hence one entry and the range 1-1.
              EXPECT_EQ(run.quick().ImageQuick[0].ToolTipText(), "Docs");
              EXPECT_EQ(run.quick().LabelQuickShowing.Caption(), "Showing: 1-1");
              EXPECT_EQ(run.quick().ImageQuickChoice[GroupFolder].Picture(),
                        frmBut::ImageMQSelected(GroupFolder));
            }}),
    [](const testing::TestParamInfo<FirstShowingCase> &param) { return param.param.name; });
// clang-format on

} // namespace
