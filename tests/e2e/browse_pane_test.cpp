// The Add Item / Open pane in the real program: browsing to a file and adding it, opening a file
// from the Open pane, and the refusal of an item no list file could hold.

#include "tests/e2e/bar_session.h"
#include "tests/e2e/saved_data.h"

#include <QDir>
#include <QFile>

namespace e2e {
namespace {

// The bar, in twips: its pane buttons inside PictureBackMain, which starts at 600.
constexpr int BackMainLeft = 600;
constexpr int AddItemButtonLeft = BackMainLeft + 2040, OpenButtonLeft = BackMainLeft + 2400;
constexpr int ButtonTop = 30, ButtonSize = 235;

// The pane, in twips from its window's corner: the panel PictureBrowse lies at 120, 120 and
// places its controls inside its 2-pixel border.
constexpr int Panel = 120 + 2 * TwipsPerPixel;
struct Place {
  int left, top, width, height;
};
constexpr Place OptionFile{Panel + 1800 + 1140, Panel + 240 + 240, 852, 240};
constexpr Place OptionWebURL{Panel + 1800 + 1140, Panel + 240 + 468, 1092, 228};
constexpr Place DirWork{Panel + 120, Panel + 1440, 2412, 3528};
constexpr Place FileWork{Panel + 2640, Panel + 1440, 2412, 3528};
constexpr Place TextAddPath{Panel + 120 + 120, Panel + 6840 + 240, 4692, 285};
constexpr Place TextAddName{Panel + 120 + 240, Panel + 7680 + 240, 1812, 285};
constexpr Place PictureSelectOK{Panel + 4200 + 504, Panel + 5160 + 240, 168, 168};
// A list's first row, a few pixels below its top edge.
constexpr int FirstRowTop = 5 * TwipsPerPixel;

class BrowsePane : public BarTest {
protected:
  // A file on drive C: under the prefix; its host path.
  QString PutFile(const QString &windowsPath) {
    QString relative = windowsPath.mid(3);
    relative.replace('\\', '/');
    const QString host = DriveC() + "/" + relative;
    QDir().mkpath(host.left(host.lastIndexOf('/')));
    QFile file(host);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << host.toStdString();
    file.write("a document\n");
    return host;
  }

  // Starts the program with the pane remembering the folder, to the bar.
  std::pair<Pexolar *, Window> StartBrowsingIn(const QByteArray &folder) {
    QDir().mkpath(FixedDataFolder());
    QFile set(FixedDataFolder() + "/Set.Tolvane");
    EXPECT_TRUE(set.open(QIODevice::WriteOnly));
    set.write(FixedSetFile(2400, 3600, -1, folder));
    set.close();
    return StartToBar();
  }

  void ExpectReadable(const Window &window, const Place &at) {
    E2eTest::ExpectReadable(window, at.left, at.top, at.width, at.height);
  }

  void Click(const Window &window, const Place &at) {
    desktop().ClickControl(window, at.left, at.top, at.width, at.height);
  }
  // Clicks the first row of a list.
  void ClickFirstRow(const Window &window, const Place &list) {
    desktop().ClickAtTwips(window, list.left + list.width / 2, list.top + FirstRowTop);
  }

  Window OpenPane(Pexolar &run, const Window &bar, int buttonLeft, const char *caption) {
    desktop().ClickControl(bar, buttonLeft, ButtonTop, ButtonSize, ButtonSize);
    const std::optional<Window> pane =
        run.WaitForWindow([&](const Window &w) { return w.name == QLatin1String(caption); });
    EXPECT_TRUE(pane.has_value()) << caption << " did not open; the program said:\n"
                                  << run.Output().toStdString();
    return pane.value_or(Window{});
  }

  void WaitForPaneToClose(Pexolar &run) {
    EXPECT_TRUE(run.WaitForNoWindow(Pexolar::IsBrowsePane)) << "the pane stayed";
  }

  // Waits for the opener to be asked to open the host path, and nothing else.
  void ExpectOpened(Pexolar &run, const QString &host) {
    EXPECT_TRUE(WaitUntil([&] { return !OpenerRecord().isEmpty(); }, 5000))
        << "nothing was opened; the program said:\n"
        << run.Output().toStdString();
    EXPECT_EQ(OpenerRecord(), QStringList({host}));
  }

  std::optional<QByteArray> ListFile(const char *name) {
    return ReadFile(FixedDataFolder() + "/" + name);
  }
};

TEST_F(BrowsePane, AddsABrowsedFileWhichItsCommandThenOpens) {
  const QString host = PutFile("C:\\Data\\docs\\report.txt");
  const auto [run, bar] = StartBrowsingIn("C:\\Data");
  const Window pane = OpenPane(*run, bar, AddItemButtonLeft, "Add Item");

  Click(pane, OptionFile);
  // The folder list shows c:\, Data (shown), docs: from the root, two down and open it.
  ClickFirstRow(pane, DirWork);
  for (const char *key : {"Down", "Down", "Return"})
    desktop().Key(pane, key);
  ClickFirstRow(pane, FileWork); // report.txt, which moves the focus to the name box
  desktop().Type(pane, "Report");
  desktop().Key(pane, "Return"); // adds, and the focus goes to the close button
  desktop().Key(pane, "Return"); // closes the pane
  WaitForPaneToClose(*run);

  EnterCommand(*run, bar, "f-rep");
  ExpectOpened(*run, host);
  ExitByButton(*run);

  EXPECT_EQ(ListFile("ListFile.Tolvane"), CrLfLines({R"("Report","C:\Data\docs\report.txt")"}));
  EXPECT_EQ(ListFile("Set.Tolvane")->split('\n').value(4), "\"C:\\Data\\docs\"\r")
      << "the pane remembers the folder it showed last";
}

// The first theme, the one a new user meets: the path picked into the locked box and the files of
// the list that an address type disables read on their grounds.
TEST_F(BrowsePane, ThePickedPathAndTheDisabledFileListReadInTheFirstTheme) {
  PutFile("C:\\Data\\report.txt");
  PutFile("C:\\Data\\tool.exe");
  const auto [run, bar] = StartBrowsingIn("C:\\Data");
  const Window pane = OpenPane(*run, bar, AddItemButtonLeft, "Add Item");

  Click(pane, OptionFile);
  ClickFirstRow(pane, FileWork); // report.txt, into the path box
  ExpectReadable(pane, TextAddPath);
  Click(pane, OptionWebURL); // the list, disabled, shows the programs: tool.exe
  ExpectReadable(pane, Place{FileWork.left, FileWork.top, FileWork.width, 3 * FirstRowTop});
  ExitByButton(*run);
}

TEST_F(BrowsePane, TheOpenPaneOpensExactlyTheChosenFile) {
  const QString host = PutFile("C:\\Data\\a;b $(x).txt");
  const auto [run, bar] = StartBrowsingIn("C:\\Data");
  const Window pane = OpenPane(*run, bar, OpenButtonLeft, "Open");

  ClickFirstRow(pane, FileWork);
  Click(pane, PictureSelectOK);
  WaitForPaneToClose(*run);
  ExpectOpened(*run, host);
  ExitByButton(*run);
  EXPECT_EQ(OpenerRecord(), QStringList({host})) << "and nothing else";
}

TEST_F(BrowsePane, ANameOrAddressNoListFileCouldHoldIsRefusedAndNothingIsWritten) {
  PutFile("C:\\Data\\report.txt");
  PutFile("C:\\Data\\say\"hi\".txt"); // no list offers it: a Windows path cannot hold it
  const auto [run, bar] = StartBrowsingIn("C:\\Data");
  Window pane = OpenPane(*run, bar, AddItemButtonLeft, "Add Item");

  Click(pane, OptionFile);
  ClickFirstRow(pane, FileWork); // report.txt
  desktop().Type(pane, "My \"best\" file");
  desktop().Key(pane, "Return");
  AnswerMessageOk(*run, run->Message());

  Click(pane, OptionWebURL); // the focus goes to the address box
  desktop().Type(pane, "http://example.org/\"x\"");
  Click(pane, TextAddName);
  desktop().Type(pane, "Example");
  desktop().Key(pane, "Return");
  AnswerMessageOk(*run, run->Message());

  // The window manager's close is the close button: the next press opens the pane again.
  EXPECT_TRUE(desktop().RequestClose(pane));
  WaitForPaneToClose(*run);
  pane = OpenPane(*run, bar, AddItemButtonLeft, "Add Item");
  ExitByButton(*run);

  EXPECT_FALSE(ListFile("ListFile.Tolvane").has_value());
  EXPECT_FALSE(ListFile("ListWeb.Tolvane").has_value());
  EXPECT_TRUE(OpenerRecord().isEmpty());
}

} // namespace
} // namespace e2e
