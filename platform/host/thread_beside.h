#pragma once
// A helper thread meant to run beside the thread that starts it. Started plainly, a new thread
// often lands on its creator's processor and takes it over: the creator then waits for it while
// the other processors idle, and the helper only made the start longer. Moved off afterwards, it
// lands on whichever processor comes next, often one busy with the X server, which then answers
// late. This one starts on a free processor other than its creator's, where there is one.

#include <functional>

#include <pthread.h>

namespace platform::host {

class ThreadBeside {
public:
  // Starts `work`; where no thread can be made, does it before returning.
  explicit ThreadBeside(std::function<void()> work);
  // Waits for the work, as Join does.
  ~ThreadBeside();
  ThreadBeside(const ThreadBeside &) = delete;
  ThreadBeside &operator=(const ThreadBeside &) = delete;

  // Returns once the work is done; at once when it already was waited for.
  void Join();

private:
  static void *Run(void *self);

  std::function<void()> work_;
  pthread_t thread_{};
  bool running_ = false;
};

} // namespace platform::host
