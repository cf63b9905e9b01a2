#include "tests/e2e/bar_session.h"

#include "tests/e2e/saved_data.h"

namespace e2e {

namespace {

// The web button inside PictureBackMain, which starts at 600 in the bar; the web pane's boxes
// inside PictureBackWeb, which starts at 6360. All in twips.
constexpr int BackMainLeft = 600, WebLeft = 4200, WebTop = 30, WebSize = 235;
constexpr int BackWebLeft = 6360;
constexpr int UrlLeft = 600, UrlWidth = 2400, NameLeft = 4440, NameWidth = 1092, BoxHeight = 300;

} // namespace

std::pair<Pexolar *, Window> BarTest::StartToBar() {
  Pexolar &run = Start(PlaceProgram(DriveC() + "/Apps/Pexolar"));
  const Window bar = AcceptFirstStart(run, "Ada");
  return {&run, bar};
}

QString BarTest::PlaceRegisteredCopy() {
  const QString exe = PlaceProgram(DriveC() + "/Apps/Pexolar");
  WriteFile(DriveC() + "/Tolvane/Brenmoor/Brenmoor.Tolvane", RegisteredFamilyFile("Ada"));
  WriteFile(DriveC() + "/Tolvane/Brenmoor/Guru.Tolvane", RegisteredGuruFile("C:\\Apps\\Pexolar\\"));
  WriteData("Set.Tolvane", FixedSetFile(1200, 1200, -1));
  return exe;
}

void BarTest::WriteData(const QString &name, const QByteArray &content) {
  WriteFile(FixedDataFolder() + "/" + name, content);
}

void BarTest::AddWebItem(const Window &bar, const QString &address, const QString &name) {
  desktop().ClickControl(bar, BackMainLeft + WebLeft, WebTop, WebSize, WebSize);
  std::optional<Window> wide;
  ASSERT_TRUE(WaitUntil(
      [&] {
        wide = desktop().Refresh(bar);
        return wide && wide->geometry.width() > bar.geometry.width();
      },
      5000))
      << "the web pane did not open";
  desktop().ClickControl(*wide, BackWebLeft + UrlLeft, 0, UrlWidth, BoxHeight);
  desktop().Type(*wide, address);
  // The name box shows once the address box holds text.
  desktop().ClickControl(*wide, BackWebLeft + NameLeft, 0, NameWidth, BoxHeight);
  desktop().Type(*wide, name);
  desktop().Key(*wide, "Return");
}

} // namespace e2e
