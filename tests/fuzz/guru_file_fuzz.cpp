// The installed-programs list Guru.Tolvane: the first byte tells whether the family file gives a
// count, the next four bytes are that count (any 32-bit one), the rest is the list. Every line that
// holds anything is read whatever the count, each a member or kept byte for byte, and only a count
// past the last line finds the list short.

#include "core/data/records.h"
#include "core/family/family_records.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size < 5) {
    return 0;
  }
  const std::optional<int> last =
      (data[0] & 1u) != 0 ? std::optional<int>(FuzzCount(data + 1)) : std::nullopt;
  const QByteArray bytes = FuzzBytes(data + 5, size - 5);
  const GuruLinesRead read = ReadGuruLines(bytes, last);
  const auto lines = static_cast<std::int64_t>(read.lines.size());
  FuzzCheck(lines == FuzzRecordLineCount(bytes), "a line of the list was not read");
  FuzzCheck(read.shortOfCount == (last && lines < std::int64_t{*last} + 1),
            "the list is short of a count it holds, or holds one it is short of");
  RecordWriter kept;
  for (const GuruLineRead &line : read.lines) {
    FuzzCheck(!line.line.contains(QLatin1Char('\r')) && !line.line.contains(QLatin1Char('\n')),
              "a line holds a line end");
    FuzzCheck(!line.bytes.contains('\r') && !line.bytes.contains('\n'),
              "a line's bytes hold a line end");
    kept.RawRecord(line.bytes);
  }
  // The lines written back byte for byte read back the same.
  const GuruLinesRead again = ReadGuruLines(kept.Bytes(), std::nullopt);
  FuzzCheck(again.lines.size() == read.lines.size(), "lines written back read back fewer or more");
  for (std::size_t i = 0; i < again.lines.size(); ++i) {
    FuzzCheck(again.lines[i].bytes == read.lines[i].bytes, "a line written back changed");
  }
  return 0;
}
