#pragma once
// Getting a fresh copy of the program to its main bar, through the agreement, the name prompt and
// the welcome.

#include "tests/e2e/e2e_fixture.h"

#include <optional>

namespace e2e {

class BarTest : public E2eTest {
protected:
  // Places the program on drive C:, starts it and answers the first start's windows; the run and
  // its main bar.
  std::pair<Pexolar *, Window> StartToBar();
  // Places the program on drive C: as a copy that registered itself before, with its settings:
  // its start goes straight to the bar. Gives the program's path.
  QString PlaceRegisteredCopy();
  // Writes a data file into the fixed drive's data folder before the start.
  void WriteData(const QString &name, const QByteArray &content);
  // Replaces whatever the bar's command box holds (its name at start) by the command and presses
  // Enter, on the run's display.
  static void EnterCommand(Pexolar &run, const Window &bar, const QString &command);
  // Opens the web pane of the bar at its normal width, types the address and the Launch Name into
  // its two boxes and presses Enter, as a user adds a web page; returns the bar at the web width,
  // nullopt when the web pane did not open.
  std::optional<Window> AddWebPage(const Window &bar, const QString &url, const QString &name);
  // The same on the display given.
  static std::optional<Window> AddWebPage(const Desktop &on, const Window &bar, const QString &url,
                                          const QString &name);
};

} // namespace e2e
