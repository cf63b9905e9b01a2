// The family file Brenmoor.Tolvane: at most eight fields, unreadable lines only among the fields
// the file holds, every line kept is a line of the file byte for byte, and a version that tells
// nothing costs no field the file holds.

#include "core/family/family_records.h"
#include "tests/fuzz/fuzz_check.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  FamilyRecord before;
  before.Reserved2 = -1;
  const QByteArray bytes = FuzzBytes(data, size);
  const FamilyFileRead read = ReadFamilyFile(bytes, before);
  FuzzCheck(read.fields >= 0 && read.fields <= FamilyLastFieldIndex + 1, "more fields than known");
  for (const auto &[field, line] : read.unreadable) {
    FuzzCheck(field >= 0 && field < read.fields, "an unreadable field the file does not hold");
    FuzzCheck(!line.contains('\r') && !line.contains('\n'), "a kept line holds a line end");
    FuzzCheck(bytes.contains(line), "a kept line is not the file's own");
  }
  if (read.unreadable.contains(2)) {
    FuzzCheck(read.record.Reserved2 == -1, "an unreadable field lost its former value");
  }
  FuzzCheck(read.record.Version >= 0 && read.record.MemberLast >= -1,
            "a version or count outside its range was taken");
  if (read.unreadable.contains(0)) {
    FuzzCheck(read.fields == std::min(FuzzRecordLineCount(bytes), FamilyLastFieldIndex + 1),
              "a version that tells nothing cost a field");
  }
  return 0;
}
