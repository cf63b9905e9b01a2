// The platform the program opens its windows on, and what it says when that display cannot be
// opened.

#include "platform/host/display_opening.h"
#include "scoped_env.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::host::ChooseDisplayPlatform;
using platform::host::NoDisplayMessage;

QString Choose(std::vector<const char *> args) {
  std::vector<char *> argv;
  for (const char *arg : args) {
    argv.push_back(const_cast<char *>(arg));
  }
  return ChooseDisplayPlatform(static_cast<int>(argv.size()), argv.data());
}

TEST(DisplayPlatform, X11UnlessTheUserChoseAPlatform) {
  const ScopedEnv platform("QT_QPA_PLATFORM", "");
  qunsetenv("QT_QPA_PLATFORM");
  {
    // A Wayland session's variables do not take the program to Wayland.
    const ScopedEnv wayland("WAYLAND_DISPLAY", "wayland-0");
    const ScopedEnv session("XDG_SESSION_TYPE", "wayland");
    EXPECT_EQ(Choose({"Pexolar.exe"}), QStringLiteral("xcb"));
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb")); // what Qt then opens
    // Once the display is open, the programs Pexolar starts choose their own platform.
    { const platform::host::DisplayOpening opening(QStringLiteral("xcb")); }
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
  }
  qputenv("QT_QPA_PLATFORM", "wayland");
  EXPECT_EQ(Choose({"Pexolar.exe"}), QStringLiteral("wayland"));
  EXPECT_EQ(Choose({"Pexolar.exe", "-platform", "offscreen"}), QStringLiteral("offscreen"));
  { const platform::host::DisplayOpening opening(QStringLiteral("offscreen")); }
  EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray("wayland")); // the user's choice stays
}

TEST(DisplayPlatform, NoDisplayIsOneLineNamingWhatIsMissing) {
  struct Case {
    const char *platform;
    const char *display;        // DISPLAY, empty for unset
    const char *waylandDisplay; // WAYLAND_DISPLAY, empty for unset
    const char *said;
  };
  const Case cases[] = {
      {"xcb", "", "", "Pexolar can't show its windows: no X display is set (DISPLAY is empty)."},
      {"xcb", ":7", "", "Pexolar can't show its windows: the X display \":7\" can't be opened."},
      {"wayland", "", "",
       "Pexolar can't show its windows: no Wayland compositor answers at \"wayland-0\"."},
      {"wayland", ":7", "wayland-1",
       "Pexolar can't show its windows: no Wayland compositor answers at \"wayland-1\"."},
      {"eglfs", "", "",
       "Pexolar can't show its windows: the display platform \"eglfs\" can't be started."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.said);
    const ScopedEnv display("DISPLAY", c.display);
    const ScopedEnv wayland("WAYLAND_DISPLAY", c.waylandDisplay);
    if (*c.display == 0)
      qunsetenv("DISPLAY");
    if (*c.waylandDisplay == 0)
      qunsetenv("WAYLAND_DISPLAY");
    EXPECT_EQ(NoDisplayMessage(QString::fromLatin1(c.platform)), QString::fromLatin1(c.said));
  }
}

} // namespace
