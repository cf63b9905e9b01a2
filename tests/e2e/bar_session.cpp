/*
 * Drives the program's main bar in end-to-end tests by clicking controls at twip positions inside
 * the bar's panels. StartToBar places and starts a fresh copy and answers its first start, while
 * PlaceRegisteredCopy writes registration and settings files so a later start goes straight to the
 * bar. EnterCommand and AddWebPage then act on a bar that is already shown.
 */
#include "tests/e2e/bar_session.h"

#include "tests/e2e/saved_data.h"

namespace e2e {

namespace {

// PictureBackMain starts at 600 in the bar, PictureBackWeb at 6360; the controls inside them, in
// twips: the command box, the web button, the web pane's address and name boxes.
constexpr int BackMainLeft = 600, BackWebLeft = 6360;
constexpr int TextMainLeft = 120, TextMainWidth = 1812, TextMainHeight = 372;
constexpr int WebLeft = 4200, WebTop = 30, WebSize = 235;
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

void BarTest::EnterCommand(Pexolar &run, const Window &bar, const QString &command) {
  const Desktop &on = run.desktop();
  on.ClickControl(bar, BackMainLeft + TextMainLeft, 0, TextMainWidth, TextMainHeight);
  // Selecting everything first makes the typed command replace the box's text instead of adding to
  // it.
  on.Key(bar, "ctrl+a");
  on.Type(bar, command);
  on.Key(bar, "Return");
}

void BarTest::WriteData(const QString &name, const QByteArray &content) {
  WriteFile(FixedDataFolder() + "/" + name, content);
}

std::optional<Window> BarTest::AddWebPage(const Window &bar, const QString &url,
                                          const QString &name) {
  // Forwards to the static overload on this fixture's own display.
  return AddWebPage(desktop(), bar, url, name);
}

std::optional<Window> BarTest::AddWebPage(const Desktop &on, const Window &bar, const QString &url,
                                          const QString &name) {
  on.ClickControl(bar, BackMainLeft + WebLeft, WebTop, WebSize, WebSize);
  std::optional<Window> wide;
  // Polls for up to 5000 ms; the pane counts as open only once the refreshed bar is wider than the
  // bar passed in, so callers must pass it at its normal width.
  if (!WaitUntil(
          [&] {
            wide = on.Refresh(bar);
            return wide && wide->geometry.width() > bar.geometry.width();
          },
          5000))
    return std::nullopt;
  // The wide window is used here because the web pane's offsets are measured from 6360, so the
  // address box sits at 6960 twips.
  on.ClickControl(*wide, BackWebLeft + UrlLeft, 0, UrlWidth, BoxHeight);
  on.Type(*wide, url);
  // The name box shows once the address box holds text.
  on.ClickControl(*wide, BackWebLeft + NameLeft, 0, NameWidth, BoxHeight);
  on.Type(*wide, name);
  on.Key(*wide, "Return");
  return wide;
}

} // namespace e2e
