// Counting a list file whose count is missing: reading as many records as counted finds them all.

#include "core/lists/list_file_records.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const QByteArray bytes = FuzzBytes(data, size);
  const int last = CountListRecords(bytes);
  FuzzCheck(last >= -1, "a count below -1");
  const ListFileRecords records = ReadListRecords(bytes, last);
  FuzzCheck(!records.shortOfCount, "the file holds fewer records than counted");
  const ListFileRecords beyond = ReadListRecords(bytes, last + 1);
  FuzzCheck(beyond.shortOfCount, "the file holds more records than counted");
  return 0;
}
