/*
 * Starts the real program once per refusal case, on a virtual screen of the case's size and with
 * the program file under the case's name. It checks that the program shows one message and keeps
 * running until that message's OK is clicked. It then checks that the program exits with 0 and
 * leaves neither the Tolvane folder on drive C: nor the autostart entry behind.
 */
#include "tests/e2e/e2e_fixture.h"

#include <QFileInfo>

#include <ostream>

namespace e2e {
namespace {

struct RefusalCase {
  const char *name;
  QSize screen;     // pixels
  QString fileName; // the program file's name in its folder
};

// Makes test output name each instance by its case's name instead of printing the struct's bytes.
void PrintTo(const RefusalCase &c, std::ostream *os) { *os << c.name; }

class RefusedStart : public E2eTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedStart, ShowsTheFatalMessageAndCreatesNothing) {
  const RefusalCase &c = GetParam();
  VirtualScreen screen(c.screen);
  ASSERT_TRUE(screen.Ready());
  const Desktop on(screen.Display());
  const QString exe = PlaceProgram(DriveC() + "/Apps/Pexolar", c.fileName);
  Pexolar &run = Start(exe, on);

  const Window message = run.Message();
  EXPECT_TRUE(run.Running()) << "the program must wait for the reply";
  on.ClickControl(message, layout::OkLeft, layout::OkTop, layout::ButtonSize, layout::ButtonSize);

  EXPECT_EQ(run.WaitForExit(), 0) << run.Output().toStdString();
  EXPECT_FALSE(QFileInfo::exists(DriveC() + "/Tolvane"));
  EXPECT_FALSE(QFileInfo::exists(AutostartEntry()));
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedStart,
                         testing::Values(
                             // One pixel less than 861 x 760 in either direction is too small.
                             RefusalCase{"ScreenTooNarrow", QSize(860, 1024), "Pexolar.exe"},
                             RefusalCase{"ScreenTooLow", QSize(1280, 759), "Pexolar.exe"},
                             RefusalCase{"ProgramFileRenamed", QSize(1280, 1024), "Launcher.exe"}));

} // namespace
} // namespace e2e
