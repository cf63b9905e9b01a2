// COMData.Tolvane, the travelling list counts: 3 numbers.

#include "tests/fuzz/settings_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  FuzzSettingsFile(data, size, 2, -1);
  return 0;
}
