// Counting a list file whose count is missing: the count names every record the file holds, the
// broken ones among them.

#include "core/lists/list_file_records.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const QByteArray bytes = FuzzBytes(data, size);
  const int last = CountListRecords(bytes);
  FuzzCheck(last >= -1, "a count below -1");
  const ListFileRecords records = ReadListRecords(bytes);
  const auto readable = static_cast<int>(records.readable.size());
  FuzzCheck(records.broken ? readable < last + 1 : readable == last + 1,
            "the count differs from the records the file holds");
  return 0;
}
