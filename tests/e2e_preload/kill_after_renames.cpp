// Preloaded into the program by an end-to-end test, to kill it between two renames of its exit:
// right after the Nth rename over a data file (a name ending in ".Tolvane") has taken place, the
// program gets SIGKILL, as a kill -9 at that moment would leave it. N comes from the environment
// variable PEXOLAR_KILL_AFTER_RENAMES; without it every rename passes.

#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

bool IsDataFile(const char *path) {
  constexpr char ending[] = ".Tolvane";
  const std::size_t length = std::strlen(path);
  return length >= sizeof ending - 1 &&
         std::strcmp(path + length - (sizeof ending - 1), ending) == 0;
}

} // namespace

extern "C" int rename(const char *from, const char *to) {
  using Rename = int (*)(const char *, const char *);
  static const auto real = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
  static int left = [] {
    const char *renames = std::getenv("PEXOLAR_KILL_AFTER_RENAMES");
    return renames ? std::atoi(renames) : 0;
  }();
  const int result = real(from, to);
  if (result == 0 && left > 0 && IsDataFile(to) && --left == 0) {
    ::kill(::getpid(), SIGKILL);
  }
  return result;
}
