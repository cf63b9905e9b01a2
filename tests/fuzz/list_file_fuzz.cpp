// A launch-list file: every record read can be written back and reads back the same.

#include "core/data/records.h"
#include "core/lists/list_file_records.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const ListFileRecords records = ReadListRecords(FuzzBytes(data, size));
  RecordWriter w;
  for (const ListFileRecord &r : records.readable) {
    try {
      w.Text(r.name).Text(r.path).EndRecord();
    } catch (const RecordError &) {
      FuzzCheck(false, "a record read cannot be written back");
    }
  }
  const ListFileRecords again = ReadListRecords(w.Bytes());
  FuzzCheck(!again.broken && again.readable.size() == records.readable.size(),
            "records written back do not read back whole");
  for (std::size_t i = 0; i < again.readable.size(); ++i) {
    FuzzCheck(again.readable[i].name == records.readable[i].name &&
                  again.readable[i].path == records.readable[i].path,
              "a record written back reads back changed");
  }
  return 0;
}
