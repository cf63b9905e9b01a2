/*
 * Parameterised tests of AtStartsavedOptions. It turns a saved option number into OptionBitValue,
 * which holds one entry per bit with that bit's value or 0. It also sets six 0/1 option fields in
 * the same order as the bits.
 */
#include "core/data/option_bits.h"
#include "tests/support/program_fixture.h"

#include <array>
#include <ostream>

namespace {

struct BitsCase {
  const char *name;
  int bits;
  std::array<int, OptionBitCount> values; // OptionBitValue
};

void PrintTo(const BitsCase &c, std::ostream *os) { *os << c.name; }

class OptionBits : public ProgramTest, public testing::WithParamInterface<BitsCase> {};

TEST_P(OptionBits, DecodeIntoBitValuesAndZeroOneOptions) {
  const BitsCase &c = GetParam();
  // What an earlier decoding left must not survive.
  p.settings.OptionBitValue = {1, 2, 4, 8, 16, 32};
  AtStartsavedOptions(p, c.bits);
  const SettingsState &s = p.settings;
  EXPECT_EQ(s.OptionBitValue, c.values);
  const std::array<int, OptionBitCount> options = {
      s.OptionStartWithWindows, s.OptionShowAddURLAtStart, s.OptionStartMinimized,
      s.OptionWebFontBold,      s.OptionMainFontBold,      s.OptionAlwaysOnTop};
  for (int i = 0; i < OptionBitCount; ++i) {
    SCOPED_TRACE(i);
    // Each option must be 1 exactly when the value of its bit is nonzero.
    EXPECT_EQ(options[static_cast<std::size_t>(i)], c.values[static_cast<std::size_t>(i)] ? 1 : 0);
  }
}

// 57 is 32+16+8+1, so bits 0, 3, 4 and 5 are set and bits 1 and 2 read 0. 64 lies above the six
// bits and sets none. -1 sets none, although all its bits are set.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionBits,
    testing::Values(BitsCase{"FixedDriveDefault57", 57, {1, 0, 0, 8, 16, 32}},
                    BitsCase{"RemovableDriveDefault56", 56, {0, 0, 0, 8, 16, 32}},
                    BitsCase{"ShowAddURLOnly2", 2, {0, 2, 0, 0, 0, 0}},
                    BitsCase{"All63", 63, {1, 2, 4, 8, 16, 32}},
                    BitsCase{"BeyondTheSixBits64", 64, {0, 0, 0, 0, 0, 0}},
                    BitsCase{"NegativeSetsNone", -1, {0, 0, 0, 0, 0, 0}}),
    [](const testing::TestParamInfo<BitsCase> &param) { return param.param.name; });

} // namespace
