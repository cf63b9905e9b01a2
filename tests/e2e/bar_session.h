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
};

} // namespace e2e
