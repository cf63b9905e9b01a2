#include "tests/e2e/bar_session.h"

namespace e2e {

std::pair<Pexolar *, Window> BarTest::StartToBar() {
  Pexolar &run = Start(PlaceProgram(DriveC() + "/Apps/Pexolar"));
  const Window bar = AcceptFirstStart(run, "Ada");
  return {&run, bar};
}

void BarTest::EnterCommand(const Window &bar, const QString &command) {
  // The command box TextMain, inside PictureBackMain at 600.
  constexpr int TextMainLeft = 600 + 120, TextMainWidth = 1812, TextMainHeight = 372;
  desktop().ClickControl(bar, TextMainLeft, 0, TextMainWidth, TextMainHeight);
  desktop().Key(bar, "ctrl+a");
  desktop().Type(bar, command);
  desktop().Key(bar, "Return");
}

void BarTest::WriteData(const QString &name, const QByteArray &content) {
  WriteFile(FixedDataFolder() + "/" + name, content);
}

} // namespace e2e
