// Set.Tolvane, the general settings: 11 fields, the fifth a text.

#include "tests/fuzz/settings_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  FuzzSettingsFile(data, size, 10, 4);
  return 0;
}
