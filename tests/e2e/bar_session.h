#pragma once
// Getting a fresh copy of the program to its main bar, through the agreement, the name prompt and
// the welcome.

#include "tests/e2e/e2e_fixture.h"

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
  // Opens the bar's web pane and adds the address under the name, as the user types them.
  void AddWebItem(const Window &bar, const QString &address, const QString &name);
};

} // namespace e2e
