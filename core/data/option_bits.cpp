/*
 * Maps each option bit to its live SettingsState field, and unpacks the saved bit word into
 * OptionBitValue and those fields.
 */
#include "core/data/option_bits.h"

#include "core/program.h"

#include <stdexcept>

int &OptionOfBit(SettingsState &s, int bit) {
  switch (bit) {
  case OptionBitStartWithWindows:
    return s.OptionStartWithWindows;
  case OptionBitShowAddURLAtStart:
    return s.OptionShowAddURLAtStart;
  case OptionBitStartMinimized:
    return s.OptionStartMinimized;
  case OptionBitWebFontBold:
    return s.OptionWebFontBold;
  case OptionBitMainFontBold:
    return s.OptionMainFontBold;
  case OptionBitAlwaysOnTop:
    return s.OptionAlwaysOnTop;
  default:
    throw std::out_of_range("no such option bit");
  }
}

void AtStartsavedOptions(Program &p, int bits) {
  SettingsState &s = p.settings;
  for (int i = 0; i < OptionBitCount; ++i) {
    const int value = 1 << i;
    // Bit i is tested by arithmetic: bits 5 and i 2 give 5 % 8 = 5, which is at least 4, so
    // OptionBitValue[2] is 4 and the option is 1.
    s.OptionBitValue[static_cast<std::size_t>(i)] = bits % (value * 2) >= value ? value : 0;
    OptionOfBit(s, i) = s.OptionBitValue[static_cast<std::size_t>(i)] != 0 ? 1 : 0;
  }
}
