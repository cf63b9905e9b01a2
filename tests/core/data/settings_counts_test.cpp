/*
 * Tests how the count files are read and saved: COMData.Tolvane holds the last indexes of the Mail
 * and Web lists, and USBData.Tolvane those of the USB File, Folder and Program lists. Each case
 * lays out a drive, an optional count file and the list files, then runs the matching getter. It
 * checks the live indexes and any message, and that reading writes nothing. It then checks that
 * the first save writes exactly the expected bytes and a second save writes none. A separate test
 * checks that a refused write is only noted, and is made by a later save.
 */
#include "core/data/settings_counts.h"
#include "tests/core/data/data_files_fixture.h"

#include <ostream>
#include <vector>

namespace {

// A list's last index is its record count less one, so ThreeItems counts as 2 and TwoItems as 1.
const char *const ThreeItems = "\"a\",\"x:\\a\"\r\n\"b\",\"x:\\b\"\r\n\"c\",\"x:\\c\"\r\n";
const char *const TwoItems = "\"a\",\"http://a\"\r\n\"b\",\"http://b\"\r\n";

struct CountsCase {
  const char *name;
  bool usb; // USBData.Tolvane in removable-drive mode, else COMData.Tolvane
  const char *file;
  std::vector<std::pair<const char *, const char *>> lists; // list files of the folder
  // Expected last indexes after reading, in the order the count file holds them after its first
  // line: Mail, Web; or File, Folder, Program.
  std::vector<int> live;
  const char *message; // the message shown (once for each file it names), if any
  // Exact bytes the first save writes; nullptr means that save writes nothing.
  const char *writtenAtExit;
  bool listsUnreadable = false; // the list files there fail to read
};

void PrintTo(const CountsCase &c, std::ostream *os) { *os << c.name; }

class CountsFileReading : public DataFilesTest, public testing::WithParamInterface<CountsCase> {
protected:
  // The order matches the file's lines, so "3\r\n0\r\n-1\r\n5\r\n" reads as {0, -1, 5}.
  std::vector<int> Live() const {
    const SettingsState &s = p.settings;
    if (GetParam().usb) {
      return {s.LastIndexUSBFile, s.LastIndexUSBFold, s.LastIndexUSBProg};
    }
    return {s.LastIndexMail, s.LastIndexWeb};
  }
  // Choosing by the usb flag lets one test body cover both count files.
  void Get() { GetParam().usb ? ControlUSBDataGet(p) : ControlComDataGet(p); }
  void Save() { GetParam().usb ? ControlUSBDataSave(p) : ControlComDataSave(p); }
  QString Path() const { return GetParam().usb ? p.settings.USBDataPath : p.settings.COMDataPath; }
};

TEST_P(CountsFileReading, TakeMissingCountsFromTheListsAndWriteOnlyWhatChanged) {
  const CountsCase &c = GetParam();
  // -1 lays out a removable drive, 0 a fixed one.
  Lay(c.usb ? -1 : 0);
  if (c.file) {
    fake.fs.PutFile(Path(), c.file);
  }
  for (const auto &[name, content] : c.lists) {
    // The list files go in the folder Travelling() returns, where the getter looks for them when a
    // count is missing.
    fake.fs.PutFile(Travelling() + name, content);
    if (c.listsUnreadable) {
      fake.fs.FailOn("ReadFile", Travelling() + name);
    }
  }
  // A bug report offered is declined.
  if (c.message) {
    // Bug reports are answered Cancel and other messages OK, so no case waits on an unanswered
    // message.
    messages.AnswerEvery(QString(c.message).startsWith("Pexolar:Bug:") ? MessageReply::Cancel
                                                                       : MessageReply::OK);
  }

  Get();

  EXPECT_EQ(Live(), c.live);
  EXPECT_EQ(messages.shown.empty(), c.message == nullptr);
  for (const ShownMessage &shown : messages.shown) {
    EXPECT_EQ(shown.key, c.message);
  }
  // The getter never writes, even when it fills in counts; completing the file is left to the
  // save.
  EXPECT_TRUE(TakeWrites().isEmpty());
  Save();
  QList<std::pair<QString, QByteArray>> expected;
  if (c.writtenAtExit) {
    expected.append({Path(), c.writtenAtExit});
  }
  EXPECT_EQ(TakeWrites(), expected);
  // A second save proves the first one recorded what it wrote, so an unchanged state costs no
  // write.
  Save();
  EXPECT_TRUE(TakeWrites().isEmpty());
}

// Example, ComCutOff: the layout line says 2 but only Mail's 4 follows. Web is counted from
// TwoItems as 1, a bug report is offered, and the save writes "2\r\n4\r\n1\r\n".
// ComOlderCountsTheList counts the same way but writes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, CountsFileReading,
    testing::Values(
        CountsCase{"ComMissing", false, nullptr, {}, {-1, -1}, nullptr, "2\r\n-1\r\n-1\r\n"},
        CountsCase{"ComMissingWithAList",
                   false,
                   nullptr,
                   {{"ListWeb.Tolvane", TwoItems}},
                   {-1, 1},
                   nullptr,
                   "2\r\n-1\r\n1\r\n"},
        CountsCase{"ComCurrent",
                   false,
                   "2\r\n4\r\n0\r\n",
                   {{"ListWeb.Tolvane", TwoItems}},
                   {4, 0},
                   nullptr,
                   nullptr},
        CountsCase{"ComOlderCountsTheList",
                   false,
                   "1\r\n4\r\n",
                   {{"ListWeb.Tolvane", TwoItems}},
                   {4, 1},
                   nullptr,
                   nullptr},
        CountsCase{"ComOlderWithoutTheList", false, "1\r\n4\r\n", {}, {4, -1}, nullptr, nullptr},
        CountsCase{
            "ComNewer", false, "5\r\n4\r\n0\r\n9\r\n9\r\n9\r\n", {}, {4, 0}, nullptr, nullptr},
        CountsCase{"ComCutOff",
                   false,
                   "2\r\n4\r\n",
                   {{"ListWeb.Tolvane", TwoItems}},
                   {4, 1},
                   "Pexolar:Bug:ControlComDataGet",
                   "2\r\n4\r\n1\r\n"},
        // Cut off where what it held matches the counts: still written whole, so that it is
        // not reported again at the next start.
        CountsCase{"ComCutOffMatchingTheLists",
                   false,
                   "2\r\n4\r\n",
                   {{"ListWeb.Tolvane", "\"a\",\"http://a\"\r\n"}},
                   {4, 0},
                   "Pexolar:Bug:ControlComDataGet",
                   "2\r\n4\r\n0\r\n"},
        CountsCase{"ComNegativeFirstLine",
                   false,
                   "-1\r\n7\r\n7\r\n",
                   {{"ListMail.Tolvane", ThreeItems}},
                   {2, -1},
                   nullptr,
                   nullptr},
        // A list cut off inside its last record counts it too: its reader then finds it broken
        // and keeps the file as it is.
        CountsCase{"ComListWithAnUnfinishedRecord",
                   false,
                   "1\r\n0\r\n",
                   {{"ListWeb.Tolvane", "\"a\",\"http://a\"\r\n\"b\",\"http:"}},
                   {0, 1},
                   nullptr,
                   nullptr},
        // A count below -1 is a missing one: counted in its list file, and written again.
        CountsCase{"ComCountBelowMinusOne",
                   false,
                   "2\r\n-7\r\n0\r\n",
                   {{"ListMail.Tolvane", ThreeItems}},
                   {2, 0},
                   nullptr,
                   "2\r\n2\r\n0\r\n"},
        // A list that cannot be counted keeps an unknown count (below -1), counted again at the
        // next start rather than hidden by a -1.
        CountsCase{"ComMissingWithAnUnreadableList",
                   false,
                   nullptr,
                   {{"ListWeb.Tolvane", TwoItems}},
                   {-1, -2},
                   "MessageDataFileUnreadable",
                   "2\r\n-1\r\n-2\r\n",
                   true},
        CountsCase{
            "UsbMissing", true, nullptr, {}, {-1, -1, -1}, nullptr, "3\r\n-1\r\n-1\r\n-1\r\n"},
        CountsCase{"UsbCurrent", true, "3\r\n0\r\n-1\r\n5\r\n", {}, {0, -1, 5}, nullptr, nullptr},
        CountsCase{"UsbOlderCountsTheLists",
                   true,
                   "1\r\n2\r\n",
                   {{"ListUSBFold.Tolvane", TwoItems}, {"ListUSBProg.Tolvane", ThreeItems}},
                   {2, 1, 2},
                   nullptr,
                   nullptr},
        CountsCase{"UsbCountsBelowMinusOne",
                   true,
                   "3\r\n-2\r\n-1\r\n-9\r\n",
                   {{"ListUSBProg.Tolvane", ThreeItems}},
                   {-1, -1, 2},
                   nullptr,
                   "3\r\n-1\r\n-1\r\n2\r\n"},
        CountsCase{"UsbCutOff",
                   true,
                   "3\r\n0\r\n",
                   {{"ListUSBProg.Tolvane", ThreeItems}},
                   {0, -1, 2},
                   "Pexolar:Bug:ControlUSBDataGet",
                   "3\r\n0\r\n-1\r\n2\r\n"}),
    [](const testing::TestParamInfo<CountsCase> &param) { return param.param.name; });

class CountsFileSaving : public DataFilesTest {};

// Both files are read first so the saves can compare against what is on disk, then one count in
// each file is changed.
TEST_F(CountsFileSaving, ChangedCountsAreWrittenAndARefusedWriteIsTriedAgain) {
  Lay(-1);
  fake.fs.PutFile(p.settings.COMDataPath, "2\r\n4\r\n0\r\n");
  fake.fs.PutFile(p.settings.USBDataPath, "3\r\n0\r\n-1\r\n5\r\n");
  ControlComDataGet(p);
  ControlUSBDataGet(p);
  p.settings.LastIndexWeb = 1;
  p.settings.LastIndexUSBFold = 0;
  // Only the COM path is refused, so the USB save still goes through in the same step.
  fake.fs.RefuseWrites("Read-only file system", p.settings.COMDataPath);

  ControlUSBDataSave(p);
  ControlComDataSave(p);

  // The save itself shows nothing; the refusal is only recorded in FilesNotSaved for a caller to
  // report.
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(p.settings.FilesNotSaved.contains(p.settings.COMDataPath));
  // Only the Folder index moved, from -1 to 0, and the rest of the file is rewritten unchanged.
  EXPECT_EQ(fake.fs.Content(p.settings.USBDataPath), QByteArray("3\r\n0\r\n0\r\n5\r\n"));
  fake.fs.AcceptWrites();
  // Once writes are accepted, the same save call writes the pending Web count of 1.
  ControlComDataSave(p);
  EXPECT_EQ(fake.fs.Content(p.settings.COMDataPath), QByteArray("2\r\n4\r\n1\r\n"));
}

} // namespace
