#include "core/data/option_bits.h"

#include "core/program.h"

void AtStartsavedOptions(Program &p, int bits) {
  SettingsState &s = p.settings;
  for (int i = 0; i < OptionBitCount; ++i) {
    const int value = 1 << i;
    s.OptionBitValue[static_cast<std::size_t>(i)] = bits % (value * 2) >= value ? value : 0;
  }
  const auto on = [&](OptionBit bit) {
    return s.OptionBitValue[static_cast<std::size_t>(bit)] != 0 ? 1 : 0;
  };
  s.OptionStartWithWindows = on(OptionBitStartWithWindows);
  s.OptionShowAddURLAtStart = on(OptionBitShowAddURLAtStart);
  s.OptionStartMinimized = on(OptionBitStartMinimized);
  s.OptionWebFontBold = on(OptionBitWebFontBold);
  s.OptionMainFontBold = on(OptionBitMainFontBold);
  s.OptionAlwaysOnTop = on(OptionBitAlwaysOnTop);
}
