#include "platform/host/thread_beside.h"

#include <utility>

#include <sched.h>

namespace platform::host {

namespace {

// The thread's attributes: every processor the process may use but the caller's. Given them, the
// thread is held until they are set and then woken where the system finds a processor free.
class BesideAttributes {
public:
  BesideAttributes() {
    pthread_attr_init(&attr_);
    cpu_set_t allowed;
    const int callerCpu = sched_getcpu();
    if (callerCpu >= 0 && sched_getaffinity(0, sizeof allowed, &allowed) == 0 &&
        CPU_ISSET(callerCpu, &allowed) && CPU_COUNT(&allowed) > 1) {
      CPU_CLR(callerCpu, &allowed);
      pthread_attr_setaffinity_np(&attr_, sizeof allowed, &allowed);
    }
  }
  ~BesideAttributes() { pthread_attr_destroy(&attr_); }
  BesideAttributes(const BesideAttributes &) = delete;
  BesideAttributes &operator=(const BesideAttributes &) = delete;

  const pthread_attr_t *get() const { return &attr_; }

private:
  pthread_attr_t attr_;
};

} // namespace

ThreadBeside::ThreadBeside(std::function<void()> work) : work_(std::move(work)) {
  const BesideAttributes beside;
  // Where the processors are refused, a plain thread still runs beside.
  running_ = pthread_create(&thread_, beside.get(), &Run, this) == 0 ||
             pthread_create(&thread_, nullptr, &Run, this) == 0;
  if (!running_) {
    work_();
  }
}

ThreadBeside::~ThreadBeside() { Join(); }

void ThreadBeside::Join() {
  if (running_) {
    pthread_join(thread_, nullptr);
    running_ = false;
  }
}

void *ThreadBeside::Run(void *self) {
  static_cast<ThreadBeside *>(self)->work_();
  return nullptr;
}

} // namespace platform::host
