#include "toolkit/background_work.h"

namespace tk {

namespace {
// One user-interface thread: a count of the background handlers running, one inside another
// when a tick shows a modal window whose loop runs the next tick.
int running = 0;
} // namespace

BackgroundWork::BackgroundWork() { ++running; }

BackgroundWork::~BackgroundWork() { --running; }

bool InBackgroundWork() { return running > 0; }

} // namespace tk
