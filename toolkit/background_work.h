#pragma once
// Work that no action of the user started, such as a timer's tick. Such work can fail again at
// every run with nobody there to stop it, so what reports a failure asks whether it runs inside
// it.
//
//   const tk::BackgroundWork work; // for the life of the handler
//   ... tk::InBackgroundWork() is true here, and in everything called from here ...
//
// Every timer's Tick runs inside it.

namespace tk {

class BackgroundWork {
public:
  BackgroundWork();
  ~BackgroundWork();
  BackgroundWork(const BackgroundWork &) = delete;
  BackgroundWork &operator=(const BackgroundWork &) = delete;
};

bool InBackgroundWork();

} // namespace tk
