// A launch-list file: the first four bytes give the count asked for (any 32-bit one), the rest is
// the file. Every record read can be written back and reads back the same; no more records than
// asked for.

#include "core/data/records.h"
#include "core/lists/list_file_records.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size < 4) {
    return 0;
  }
  const int last = FuzzCount(data);
  const QByteArray bytes = FuzzBytes(data + 4, size - 4);
  const ListFileRecords records = ReadListRecords(bytes, last);
  FuzzCheck(static_cast<std::int64_t>(records.readable.size()) <=
                std::max<std::int64_t>(std::int64_t{last} + 1, 0),
            "more records than asked for");
  RecordWriter w;
  for (const ListFileRecord &r : records.readable) {
    try {
      w.Text(r.name).Text(r.path).EndRecord();
    } catch (const RecordError &) {
      FuzzCheck(false, "a record read cannot be written back");
    }
  }
  const ListFileRecords again =
      ReadListRecords(w.Bytes(), static_cast<int>(records.readable.size()) - 1);
  FuzzCheck(!again.broken && !again.shortOfCount &&
                again.readable.size() == records.readable.size(),
            "records written back do not read back whole");
  for (std::size_t i = 0; i < again.readable.size(); ++i) {
    FuzzCheck(again.readable[i].name == records.readable[i].name &&
                  again.readable[i].path == records.readable[i].path,
              "a record written back reads back changed");
  }
  return 0;
}
