// The drives file of the prefix folder: each letter once, upper case, on an absolute host folder.

#include "platform/host/drives_file.h"
#include "tests/fuzz/fuzz_check.h"

#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::vector<platform::host::DriveFolder> drives =
      platform::host::ParseDrivesFile(QString::fromUtf8(FuzzBytes(data, size)));
  std::set<char16_t> letters;
  for (const platform::host::DriveFolder &drive : drives) {
    FuzzCheck(drive.letter >= QLatin1Char('A') && drive.letter <= QLatin1Char('Z'),
              "a drive letter outside A to Z");
    FuzzCheck(letters.insert(drive.letter.unicode()).second, "a drive letter named twice");
    FuzzCheck(drive.hostFolder.startsWith(QLatin1Char('/')), "a host folder that is not absolute");
  }
  return 0;
}
