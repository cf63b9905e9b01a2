// USBData.Tolvane, the removable-drive list counts: 4 numbers.

#include "tests/fuzz/settings_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  FuzzSettingsFile(data, size, 3, -1);
  return 0;
}
