// The sessions the program meets: a Wayland session's variables, where it still runs on X11 and
// so can place its bar and keep it on top, and no display it can open, where it says so in one
// line of its own and ends.

#include "tests/e2e/bar_session.h"

namespace e2e {
namespace {

class DisplaySession : public BarTest {};

TEST_F(DisplaySession, AWaylandSessionsVariablesStillOpenTheBarOnX11) {
  Pexolar &run = Start(PlaceRegisteredCopy(), [](QProcessEnvironment &environment) {
    environment.insert("XDG_SESSION_TYPE", "wayland");
    environment.insert("WAYLAND_DISPLAY", "wayland-0");
    environment.remove("QT_QPA_PLATFORM");
  });
  run.MainBar(); // found on the X display
  ExitByButton(run);
}

TEST_F(DisplaySession, WithoutADisplayItEndsWithOneLineOfItsOwn) {
  struct Case {
    const char *name;
    std::function<void(QProcessEnvironment &)> environment;
  };
  const Case cases[] = {
      {"no X display", [](QProcessEnvironment &e) { e.remove("DISPLAY"); }},
      {"Wayland chosen, no compositor",
       [](QProcessEnvironment &e) {
         e.remove("DISPLAY");
         e.remove("WAYLAND_DISPLAY");
         e.insert("QT_QPA_PLATFORM", "wayland");
       }},
  };
  const QString exe = PlaceRegisteredCopy();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Pexolar &run = Start(exe, c.environment);
    // A crash (an abort with its core dump) gives no exit status.
    const std::optional<int> status = run.WaitForExit();
    ASSERT_TRUE(status.has_value()) << "it did not end by itself; it said:\n"
                                    << run.Output().toStdString();
    EXPECT_NE(*status, 0);
    const QStringList said = run.Output().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(said.size(), 1) << run.Output().toStdString();
    EXPECT_TRUE(said[0].startsWith("Pexolar can't show its windows: ")) << said[0].toStdString();
  }
}

} // namespace
} // namespace e2e
