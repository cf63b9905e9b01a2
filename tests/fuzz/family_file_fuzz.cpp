// The family file Brenmoor.Tolvane: at most eight fields, unreadable lines only among the fields
// the file holds, and every line kept is a line of the file (no line end in it).

#include "core/family/family_records.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  FamilyRecord before;
  before.Reserved2 = -1;
  const FamilyFileRead read = ReadFamilyFile(FuzzBytes(data, size), before);
  FuzzCheck(read.fields >= 0 && read.fields <= FamilyLastFieldIndex + 1, "more fields than known");
  for (const auto &[field, line] : read.unreadable) {
    FuzzCheck(field >= 0 && field < read.fields, "an unreadable field the file does not hold");
    FuzzCheck(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')),
              "a kept line holds a line end");
  }
  if (read.unreadable.contains(2)) {
    FuzzCheck(read.record.Reserved2 == -1, "an unreadable field lost its former value");
  }
  return 0;
}
