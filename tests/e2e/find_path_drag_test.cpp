// Finding a running program's path in the Add Item pane by dragging from the find-path button
// onto one of its windows, in the real program on X11: another program's window gives that
// program, the bare desktop gives a message.

#include "tests/e2e/bar_session.h"
#include "tests/e2e/saved_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRasterWindow>
#include <QTest>

namespace e2e {
namespace {

// The bar's Add Item button, in twips inside PictureBackMain, which starts at 600 in the bar.
constexpr int AddItemLeft = 600 + 2040, AddItemTop = 30, AddItemSize = 235;
// The find-path button's middle in pixels inside the pane: the panel PictureBrowse at 120, 120
// twips with its 2-pixel border, the frame FrameFindPath at 120, 5160 in it, the 14-pixel button
// at 4680, 0 in the frame.
const QPoint FindPathMiddle((120 + 120 + 4680) / TwipsPerPixel + 2 + 7,
                            (120 + 5160) / TwipsPerPixel + 2 + 7);
// Long enough for several of the drag's 100 ms ticks, even on a busy machine.
constexpr int HoldMs = 1200;
// Where the other program shows its window: clear of the bar and the pane.
const QRect HelperPlace(900, 650, 300, 250);
// A point of the bare desktop beside it.
const QPoint BareDesktop(800, 950);

// Another program with one window: a copy of this test program showing the helper window below.
class WindowedProgram {
public:
  WindowedProgram(const Desktop &desktop, const QString &exe) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), desktop.Display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process_.setProcessEnvironment(environment);
    process_.start(exe, {QStringLiteral("--gtest_also_run_disabled_tests"),
                         QStringLiteral("--gtest_filter=DISABLED_OtherProgram.ShowsAWindow")});
  }
  ~WindowedProgram() {
    process_.kill();
    process_.waitForFinished();
  }
  WindowedProgram(const WindowedProgram &) = delete;
  WindowedProgram &operator=(const WindowedProgram &) = delete;

  qint64 Pid() const { return process_.processId(); }

private:
  QProcess process_;
};

class FindPathDrag : public BarTest {};

TEST_F(FindPathDrag, DragOntoAnotherProgramsWindowAddsThatProgram) {
  const QString helperExe = DriveC() + QStringLiteral("/Apps/Helper.exe");
  ASSERT_TRUE(QDir().mkpath(DriveC() + QStringLiteral("/Apps")));
  ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), helperExe));
  WindowedProgram helper(desktop(), helperExe);
  ASSERT_TRUE(
      WaitUntil([&] { return !desktop().VisibleWindowsOf(helper.Pid()).empty(); }, WindowTimeoutMs))
      << "the other program's window did not show";

  const auto [run, bar] = StartToBar();
  desktop().ClickControl(bar, AddItemLeft, AddItemTop, AddItemSize, AddItemSize);
  const std::optional<Window> pane = run->WaitForWindow(Pexolar::IsBrowsePane);
  ASSERT_TRUE(pane) << "the Add Item pane did not open";
  for (const QRect &own : {pane->geometry, bar.geometry}) {
    ASSERT_FALSE(own.intersects(HelperPlace));
    ASSERT_FALSE(own.contains(BareDesktop));
  }
  const QPoint findPath = pane->geometry.topLeft() + FindPathMiddle;

  // Released over the bare desktop: no program to find.
  desktop().Drag(findPath, BareDesktop, HoldMs);
  const std::optional<Window> notFound = run->WaitForWindow(Pexolar::IsMessage);
  ASSERT_TRUE(notFound) << "no message said the path was not found";
  AnswerMessageOk(*run, *notFound);
  ASSERT_TRUE(run->WaitForNoWindow(Pexolar::IsMessage));

  // Released over the other program's window: its executable; the name box has the keyboard.
  desktop().Drag(findPath, HelperPlace.center(), HoldMs);
  EXPECT_FALSE(run->WaitForWindow(Pexolar::IsMessage, 1000)) << "the path was not found";
  desktop().Type(*pane, "Helper");
  desktop().Key(*pane, "Return");
  ExitByButton(*run);

  EXPECT_EQ(ReadFile(FixedDataFolder() + "/ListProg.Tolvane"),
            CrLfLines({R"("Helper","C:\Apps\Helper.exe")"}));
}

// Runs only as the other program of the test above.
TEST(DISABLED_OtherProgram, ShowsAWindow) {
  QRasterWindow window;
  window.setTitle(QStringLiteral("Other program"));
  window.setGeometry(HelperPlace);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::qWait(60000);
}

} // namespace
} // namespace e2e
