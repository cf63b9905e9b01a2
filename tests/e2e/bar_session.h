#pragma once
// Getting a fresh copy of the program to its main bar, through the agreement, the name prompt and
// the welcome, whatever order of message windows the start shows.

#include "tests/e2e/e2e_fixture.h"

namespace e2e {

class BarTest : public E2eTest {
protected:
  // Places the program on drive C:, starts it and answers the first start's windows; the run and
  // its main bar.
  std::pair<Pexolar *, Window> StartToBar();

private:
  // Clicks OK until the message window goes; false when it stays.
  bool ConfirmMessage(Pexolar &run, const Window &message);
};

} // namespace e2e
