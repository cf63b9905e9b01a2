// The installed-programs list Guru.Tolvane: the first byte chooses a count or none; every line is
// a member or kept whole, and no more lines than counted are read.

#include "core/family/family_records.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size < 1) {
    return 0;
  }
  const std::optional<int> last =
      data[0] == 0xFF ? std::nullopt : std::optional<int>(static_cast<int>(data[0]) - 2);
  const GuruLinesRead read = ReadGuruLines(FuzzBytes(data + 1, size - 1), last);
  if (last) {
    FuzzCheck(static_cast<int>(read.lines.size()) <= std::max(*last + 1, 0),
              "more lines than counted");
  }
  for (const GuruLineRead &line : read.lines) {
    FuzzCheck(!line.line.contains(QLatin1Char('\r')) && !line.line.contains(QLatin1Char('\n')),
              "a line holds a line end");
  }
  return 0;
}
