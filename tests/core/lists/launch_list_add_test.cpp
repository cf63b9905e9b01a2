// Adding items from the Add Item pane and from the main bar's web pane.

#include "core/lists/launch_list_add.h"
#include "core/lists/launch_list_web.h"
#include "tests/core/lists/launch_list_test_support.h"
#include "tests/support/program_fixture.h"

#include <QImage>

namespace {

// Builds on ProgramTest, which supplies p, ui and messages. The constructor gives every group's
// quick-choice face a picture, so the tests can compare ui.quickChoiceFace with
// p.theme.PicQuickChoice after an add.
class Adding : public ProgramTest {
protected:
  Adding() {
    for (int g = 0; g < GroupCount; ++g)
      p.theme.PicQuickChoice[static_cast<std::size_t>(g)] =
          tk::Picture(QImage(14, 14, QImage::Format_RGB32));
  }
  // Each pair of the program by a short name, to say where an item went.
  QStringList PairsHolding(const QString &name) {
    // Lists the merged pairs first, then the HDD and USB pairs of each stored group in turn.
    // EXPECT_EQ compares the lists in order, so this order must match the expected lists. For
    // example, a program on a fixed drive gives {"merged2", "HDD2"}.
    QStringList where;
    for (int g = 0; g < GroupCount; ++g) {
      if (p.lists.ListItem[static_cast<std::size_t>(g)].Names.FindExact(name) >= 0)
        where << QString("merged%1").arg(g);
    }
    // Only the first StoredGroupCount groups have HDD and USB pairs. Email and web items can
    // therefore show up only as merged.
    for (int g = 0; g < StoredGroupCount; ++g) {
      if (p.lists.HDDItem[static_cast<std::size_t>(g)].Names.FindExact(name) >= 0)
        where << QString("HDD%1").arg(g);
      if (p.lists.USBItem[static_cast<std::size_t>(g)].Names.FindExact(name) >= 0)
        where << QString("USB%1").arg(g);
    }
    return where;
  }
};

// type is what goes into BrowseTypeOption; pairs is what PairsHolding should return for the added
// item.
struct RouteCase {
  int type;
  QString ext;
  int driveType;
  QStringList pairs;
};

// Program, or a file with extension "exe", goes to group 2. Other files go to group 0 and folders
// to group 1. The drive type picks HDD or USB. Email and web go to their merged pair only,
// whatever the drive. "EXE" lands in group 0, so the extension must already be lower-cased when it
// arrives.
TEST_F(Adding, RoutesByTypeExtensionAndDrive) {
  const RouteCase cases[] = {
      {AddTypeProgram, "exe", platform::Fixed, {"merged2", "HDD2"}},
      {AddTypeProgram, "exe", platform::Removable, {"merged2", "USB2"}},
      {AddTypeFile, "exe", platform::Fixed, {"merged2", "HDD2"}},
      {AddTypeFile, "exe", platform::Removable, {"merged2", "USB2"}},
      {AddTypeFile, "EXE", platform::Fixed, {"merged0", "HDD0"}}, // the pane lower-cases it
      {AddTypeFile, "txt", platform::Fixed, {"merged0", "HDD0"}},
      {AddTypeFile, "", platform::Removable, {"merged0", "USB0"}},
      {AddTypeFolder, "", platform::Fixed, {"merged1", "HDD1"}},
      {AddTypeFolder, "", platform::Removable, {"merged1", "USB1"}},
      {AddTypeEmail, "", platform::Unknown, {"merged3"}},
      {AddTypeWebURL, "", platform::Removable, {"merged4"}},
  };
  // Numbering the names ("item0", "item1", ...) keeps a later add from being refused as a
  // duplicate of an earlier one.
  int n = 0;
  for (const RouteCase &c : cases) {
    const QString name = QString("item%1").arg(n++);
    SCOPED_TRACE(name.toStdString());
    p.windows.BrowseTypeOption = c.type;
    // Every path is on C:, even in the removable cases, so the pair is chosen by the driveType
    // argument and not by the path's letter.
    ActionListAddNew(p, name, "C:\\" + name, c.driveType, c.ext);
    EXPECT_EQ(PairsHolding(name), c.pairs);
  }
  // No case was refused, so no message may have appeared.
  EXPECT_TRUE(messages.shown.empty());
}

// The items are added in the order c, A, b and read back as A, b, c. Each path must move with its
// name, in the merged pair and in the HDD pair alike.
TEST_F(Adding, KeepsNamesSortedAndPathsBesideThemInBothPairs) {
  p.windows.BrowseTypeOption = AddTypeFile;
  ActionListAddNew(p, "c", "C:\\pc", platform::Fixed, "txt");
  ActionListAddNew(p, "A", "C:\\pa", platform::Fixed, "txt");
  ActionListAddNew(p, "b", "C:\\pb", platform::Fixed, "txt");
  for (const ListPair *pair : {&p.lists.ListItem[GroupFile], &p.lists.HDDItem[GroupFile]}) {
    EXPECT_EQ(Entries(*pair), QStringList({"A=C:\\pa", "b=C:\\pb", "c=C:\\pc"}));
  }
}

// The write to the main box must happen while ChangeByCode is -1, and the flag must be 0 again
// afterwards. While the bar is hidden, no write is asked for, so the callback never runs and
// changeByCodeSeen stays 0.
TEST_F(Adding, EmptiesThePaneEnablesTheGroupButtonAndEmptiesAVisibleCommandBox) {
  for (const bool visible : {true, false}) {
    SCOPED_TRACE(visible);
    // Cleared each pass, so ListEffects reports only this pass's calls.
    ui.calls.clear();
    ui.mainVisible = visible;
    int changeByCodeSeen = 0;
    ui.onTextMainChange = [&](const QString &) { changeByCodeSeen = p.windows.ChangeByCode; };
    p.windows.BrowseTypeOption = AddTypeFolder;
    // Each pass uses its own name and path, so the second pass is not refused as a duplicate of
    // the first.
    ActionListAddNew(p, visible ? "Shown" : "Hidden", visible ? "C:\\S" : "C:\\H", platform::Fixed,
                     "");
    QStringList expected = {"SetTextAddName()", "SetTextAddPath()", "EnableQuickChoice(1)"};
    if (visible)
      expected << "WriteTextMain()";
    EXPECT_EQ(ListEffects(ui), expected);
    EXPECT_EQ(ui.quickChoiceFace[GroupFolder], p.theme.PicQuickChoice[GroupFolder]);
    EXPECT_EQ(changeByCodeSeen, visible ? -1 : 0);
    EXPECT_EQ(p.windows.ChangeByCode, 0);
  }
}

// A double quote in the name, or a line end in the path, is refused with one message per add.
// Nothing is inserted, and the pane's boxes are not touched.
TEST_F(Adding, RefusesAnUnsafeItemAndChangesNothing) {
  p.windows.BrowseTypeOption = AddTypeProgram;
  ui.mainVisible = true;
  for (const auto &[name, path] : {std::pair<QString, QString>{"Say \"hi\"", "C:\\t.exe"},
                                   std::pair<QString, QString>{"Tool", "C:\\t\r\n.exe"}}) {
    // One reply per add, because each refused add shows one message.
    messages.Answer(MessageReply::OK);
    ActionListAddNew(p, name, path, platform::Fixed, "exe");
  }
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[0].key, "MessageUnstorableCharacter");
  EXPECT_EQ(messages.shown[1].key, "MessageUnstorableCharacter");
  EXPECT_EQ(p.lists.ListItem[GroupProgram].Count(), 0);
  EXPECT_EQ(p.lists.HDDItem[GroupProgram].Count(), 0);
  EXPECT_TRUE(ListEffects(ui).isEmpty());
}

// The web pane: a listed URL empties only the URL box; a listed name only the name box, which
// gets the focus; an item that passes is added and both boxes and the command box are emptied.
struct WebCase {
  // Also becomes the generated test's name.
  const char *what;
  QString url;
  QString name;
  QString key;       // the message shown, or none
  QStringList calls; // what the windows were asked, in order
  bool added;
};

// Runs the Adding fixture once for each WebCase below.
class WebAdding : public Adding, public testing::WithParamInterface<WebCase> {};

TEST_P(WebAdding, ChecksTheURLThenTheName) {
  const WebCase &c = GetParam();
  // The "News" entry already listed is what the duplicate cases collide with.
  p.lists.ListItem[GroupWebURL].Insert("News", "https://news.example/");
  ui.mainVisible = true;
  ui.textWebUrl = c.url;
  ui.textWebName = c.name;
  int changeByCodeSeen = 0;
  ui.onTextMainChange = [&](const QString &) { changeByCodeSeen = p.windows.ChangeByCode; };
  if (!c.key.isEmpty())
    messages.Answer(MessageReply::OK);

  MainAddWebURL(p);

  // ASSERT rather than EXPECT, so shown[0] is never read when no message came.
  ASSERT_EQ(messages.shown.size(), c.key.isEmpty() ? 0u : 1u);
  if (!c.key.isEmpty()) {
    EXPECT_EQ(messages.shown[0].key, c.key);
  }
  EXPECT_EQ(ListEffects(ui), c.calls);
  // The count is 2 if the new item went in beside the pre-listed "News", and 1 otherwise.
  EXPECT_EQ(p.lists.ListItem[GroupWebURL].Count(), c.added ? 2 : 1);
  if (c.added) {
    // "Caps" sorts before "News", so the new entry comes first.
    EXPECT_EQ(Entries(p.lists.ListItem[GroupWebURL]),
              QStringList({c.name + "=" + c.url, "News=https://news.example/"}));
    EXPECT_EQ(ui.quickChoiceFace[GroupWebURL], p.theme.PicQuickChoice[GroupWebURL]);
    EXPECT_EQ(changeByCodeSeen, -1);
  }
  EXPECT_EQ(p.windows.ChangeByCode, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebAdding,
    testing::Values(WebCase{"listed_url",
                            "https://news.example/",
                            "Other",
                            "MessagePathAlreadyListed",
                            {"SetTextWebUrl()"},
                            false},
                    WebCase{"listed_name",
                            "https://other.example/",
                            "NEWS",
                            "MessageNameAlreadyListed",
                            {"SetTextWebName()", "FocusTextWebName"},
                            false},
                    WebCase{"url_differing_in_case_is_new",
                            "https://NEWS.example/",
                            "Caps",
                            "",
                            {"SetTextWebName()", "SetTextWebUrl()", "EnableQuickChoice(4)",
                             "WriteTextMain()", "FocusTextMain"},
                            true},
                    WebCase{"unsafe_url",
                            "https://x.example/\"onload",
                            "X",
                            "MessageUnstorableCharacter",
                            {"SetTextWebUrl()"},
                            false},
                    WebCase{"unsafe_name",
                            "https://x.example/",
                            "X\r\nY",
                            "MessageUnstorableCharacter",
                            {"SetTextWebName()", "FocusTextWebName"},
                            false}),
    [](const testing::TestParamInfo<WebCase> &c) { return std::string(c.param.what); });

// Called directly, with no prior item. While the bar is hidden, the main box is still written and
// only the focus step is left out. This differs from ActionListAddNew, which skips WriteTextMain
// when the bar is hidden.
TEST_F(Adding, WebAddLeavesTheFocusAloneWhileTheMainBarIsHidden) {
  ui.mainVisible = false;
  ActionListAddWeb(p, "Mail", "https://mail.example/");
  EXPECT_EQ(ListEffects(ui), QStringList({"SetTextWebName()", "SetTextWebUrl()",
                                          "EnableQuickChoice(4)", "WriteTextMain()"}));
  EXPECT_EQ(p.lists.ListItem[GroupWebURL].Count(), 1);
}

} // namespace
