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

namespace {

// The bar's web button, in twips inside PictureBackMain, which starts at 600 in the bar; the web
// pane's boxes, in twips inside PictureBackWeb, which starts at 6360.
constexpr int WebLeft = 600 + 4200, WebTop = 30, WebSize = 235;
constexpr int UrlLeft = 6360 + 600, UrlWidth = 2400, NameLeft = 6360 + 4440, NameWidth = 1092;
constexpr int BoxHeight = 300;

} // namespace

std::optional<Window> BarTest::AddWebPage(const Window &bar, const QString &url,
                                          const QString &name) {
  desktop().ClickControl(bar, WebLeft, WebTop, WebSize, WebSize);
  std::optional<Window> wide;
  if (!WaitUntil(
          [&] {
            wide = desktop().Refresh(bar);
            return wide && wide->geometry.width() > bar.geometry.width();
          },
          5000))
    return std::nullopt;
  desktop().ClickControl(*wide, UrlLeft, 0, UrlWidth, BoxHeight);
  desktop().Type(*wide, url);
  // The name box shows once the address box holds text.
  desktop().ClickControl(*wide, NameLeft, 0, NameWidth, BoxHeight);
  desktop().Type(*wide, name);
  desktop().Key(*wide, "Return");
  return wide;
}

} // namespace e2e
