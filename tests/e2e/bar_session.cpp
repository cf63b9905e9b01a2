#include "tests/e2e/bar_session.h"

namespace e2e {

std::pair<Pexolar *, Window> BarTest::StartToBar() {
  Pexolar &run = Start(PlaceProgram(DriveC() + "/Apps/Pexolar"));
  const Window bar = AcceptFirstStart(run, "Ada");
  return {&run, bar};
}

void BarTest::WriteData(const QString &name, const QByteArray &content) {
  WriteFile(FixedDataFolder() + "/" + name, content);
}

std::optional<Window> BarTest::AddWebAddress(const Window &bar, const QString &address,
                                             const QString &name) {
  // The web button PictureWeb inside PictureBackMain at 600; the two boxes inside PictureBackWeb at
  // 6360, in twips.
  constexpr int WebLeft = 600 + 4200, WebTop = 30, WebSize = 235;
  constexpr int UrlLeft = 6360 + 600, UrlWidth = 2400, NameLeft = 6360 + 4440, NameWidth = 1092;
  constexpr int BoxHeight = 300;
  desktop().ClickControl(bar, WebLeft, WebTop, WebSize, WebSize);
  std::optional<Window> wide;
  if (!WaitUntil(
          [&] {
            wide = desktop().Refresh(bar);
            return wide && wide->geometry.width() > bar.geometry.width();
          },
          5000)) {
    ADD_FAILURE() << "the web pane did not open";
    return std::nullopt;
  }
  desktop().ClickControl(*wide, UrlLeft, 0, UrlWidth, BoxHeight);
  desktop().Type(*wide, address);
  // The name box shows once the address box holds text.
  desktop().ClickControl(*wide, NameLeft, 0, NameWidth, BoxHeight);
  desktop().Type(*wide, name);
  desktop().Key(*wide, "Return");
  return wide;
}

} // namespace e2e
