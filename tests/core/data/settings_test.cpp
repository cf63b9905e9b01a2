#include "core/data/registry.h"
#include "core/data/settings.h"
#include "tests/core/data/data_files_fixture.h"

#include <array>
#include <functional>
#include <ostream>

// Readable failures.
void PrintTo(const SetRecord &r, std::ostream *os) {
  *os << "{" << r.LastFieldIndex << ", " << r.OptionBits << ", " << r.MainTopSaved << ", "
      << r.MainLeftSaved << ", \"" << r.BrowseLastFolder.toStdString() << "\", " << r.LastIndexFile
      << ", " << r.LastIndexFold << ", " << r.LastIndexProg << ", " << r.OptionMainFontSize << ", "
      << r.OptionQuickDefaultItem << ", " << r.ThemeIndex << "}";
}

namespace {

const QString SetFile = "C:\\Tolvane\\Tolva Apps\\Pexolar\\Set.Tolvane";

SetRecord Live(const Program &p) {
  const SettingsState &s = p.settings;
  return {SetLastFieldIndex,        s.OptionBits,       s.MainTopSaved,
          s.MainLeftSaved,          s.BrowseLastFolder, s.LastIndexFile,
          s.LastIndexFold,          s.LastIndexProg,    s.OptionMainFontSize,
          s.OptionQuickDefaultItem, p.theme.ThemeIndex};
}

SetRecord Defaults(int bits) { return {10, bits, 0, 0, "", -1, -1, -1, 8, 2, 0}; }

// The contents written to Set.Tolvane since the last call; forgets them. A damaged file is kept
// as its damaged copy before it is written over: that write is set apart.
class SettingsFileTest : public DataFilesTest {
protected:
  QList<QByteArray> TakeSetWrites() {
    QList<QByteArray> writes;
    for (const auto &[path, content] : TakeWrites()) {
      if (path == DamagedCopy()) {
        damagedCopies << content;
        continue;
      }
      EXPECT_EQ(path, p.settings.SetFilePath);
      writes << content;
    }
    return writes;
  }
  QString DamagedCopy() const { return p.settings.SetFilePath + ".damaged"; }
  QList<QByteArray> damagedCopies;
};

struct SetCase {
  const char *name;
  int removable;
  const char *file; // nullptr: no file
  SetRecord live;
  const char *message;        // the message shown (once for each file it names), if any
  const char *writtenAtStart; // what the reader wrote, if anything
  const char *writtenAtExit;  // what an unchanged save writes, if anything
  // The fixed-drive File, Folder and Program list files; nullptr: no file.
  std::array<const char *, 3> lists = {};
  bool listsUnreadable = false; // the list files there fail to read
};

void PrintTo(const SetCase &c, std::ostream *os) { *os << c.name; }

class SetFileReading : public SettingsFileTest, public testing::WithParamInterface<SetCase> {};

TEST_P(SetFileReading, ReadsCompletesAndWritesOnlyWhatChanged) {
  const SetCase &c = GetParam();
  Lay(c.removable);
  if (c.file) {
    fake.fs.PutFile(p.settings.SetFilePath, c.file);
  }
  const QString listPaths[] = {p.settings.ListFilePath, p.settings.ListFoldPath,
                               p.settings.ListProgPath};
  for (int g = 0; g < 3; ++g) {
    if (c.lists[static_cast<std::size_t>(g)]) {
      fake.fs.PutFile(listPaths[g], c.lists[static_cast<std::size_t>(g)]);
      if (c.listsUnreadable) {
        fake.fs.FailOn("ReadFile", listPaths[g]);
      }
    }
  }
  // A bug report offered is declined.
  if (c.message) {
    messages.AnswerEvery(QString(c.message).startsWith("Pexolar:Bug:") ? MessageReply::Cancel
                                                                       : MessageReply::OK);
  }

  ControlDataGet(p, c.removable);

  EXPECT_EQ(Live(p), c.live);
  EXPECT_EQ(messages.shown.empty(), c.message == nullptr);
  for (const ShownMessage &shown : messages.shown) {
    EXPECT_EQ(shown.key, c.message);
  }
  EXPECT_EQ(TakeSetWrites(),
            c.writtenAtStart ? QList<QByteArray>{c.writtenAtStart} : QList<QByteArray>{});
  ControlDataSave(p);
  EXPECT_EQ(TakeSetWrites(),
            c.writtenAtExit ? QList<QByteArray>{c.writtenAtExit} : QList<QByteArray>{});
  // A second save has nothing left to write.
  ControlDataSave(p);
  EXPECT_EQ(TakeSetWrites(), QList<QByteArray>{});
  // The file its reader reported damaged was kept whole, once, before it was written over.
  const bool damaged = c.message && QByteArray(c.message) == "Pexolar:Bug:ControlDataGet";
  EXPECT_EQ(damagedCopies, damaged ? QList<QByteArray>{c.file} : QList<QByteArray>{});
}

const char *const Current =
    "10\r\n41\r\n300\r\n-120\r\n\"C:\\Docs\\\"\r\n3\r\n-1\r\n7\r\n12\r\n5\r\n"
    "4\r\n";
const SetRecord CurrentRecord = {10, 41, 300, -120, "C:\\Docs\\", 3, -1, 7, 12, 5, 4};
const char *const FixedDefaultsFile =
    "10\r\n57\r\n0\r\n0\r\n\"\"\r\n-1\r\n-1\r\n-1\r\n8\r\n2\r\n0\r\n";

// A File list of three items, no Folder list, a Program list of two items.
const std::array<const char *, 3> Lists = {
    "\"a\",\"C:\\a\"\r\n\"b\",\"C:\\b\"\r\n\"c\",\"C:\\c\"\r\n", nullptr,
    "\"p\",\"C:\\p.exe\"\r\n\"q\",\"C:\\q.exe\"\r\n"};

INSTANTIATE_TEST_SUITE_P(
    Cases, SetFileReading,
    testing::Values(
        SetCase{"MissingOnAFixedDrive", 0, nullptr, Defaults(57), nullptr, nullptr,
                FixedDefaultsFile},
        SetCase{"MissingOnARemovableDrive", -1, nullptr, Defaults(56), nullptr, nullptr,
                "10\r\n56\r\n0\r\n0\r\n\"\"\r\n-1\r\n-1\r\n-1\r\n8\r\n2\r\n0\r\n"},
        SetCase{"Current", 0, Current, CurrentRecord, nullptr, nullptr, nullptr},
        SetCase{"CurrentWithBareLineFeeds", 0,
                "10\n41\n300\n-120\n\"C:\\Docs\\\"\n3\n-1\n7\n12\n5\n4\n", CurrentRecord, nullptr,
                nullptr, nullptr},
        // Fields 8 to 10 take their defaults, and the file is rewritten at once.
        SetCase{"OlderLayout7",
                0,
                "7\r\n41\r\n300\r\n-120\r\n\"C:\\Docs\\\"\r\n3\r\n-1\r\n7\r\n",
                {10, 41, 300, -120, "C:\\Docs\\", 3, -1, 7, 8, 2, 0},
                nullptr,
                "10\r\n41\r\n300\r\n-120\r\n\"C:\\Docs\\\"\r\n3\r\n-1\r\n7\r\n8\r\n2\r\n0\r\n",
                nullptr},
        SetCase{"OlderLayoutOnARemovableDrive",
                -1,
                "1\r\n41\r\n",
                {10, 41, 0, 0, "", -1, -1, -1, 8, 2, 0},
                nullptr,
                "10\r\n41\r\n0\r\n0\r\n\"\"\r\n-1\r\n-1\r\n-1\r\n8\r\n2\r\n0\r\n",
                nullptr},
        // A newer layout is read for the fields known here and left as it is.
        SetCase{"NewerLayout12", 0,
                "12\r\n41\r\n300\r\n-120\r\n\"C:\\Docs\\\"\r\n3\r\n-1\r\n7\r\n12\r\n5\r\n4\r\n"
                "99\r\n\"more\"\r\n",
                CurrentRecord, nullptr, nullptr, nullptr},
        // Cut off by a pulled drive: what was read stays, the rest keep their defaults, and the
        // file is written whole at exit.
        SetCase{"CutOff",
                0,
                "10\r\n41\r\n300\r\n",
                {10, 41, 300, 0, "", -1, -1, -1, 8, 2, 0},
                "Pexolar:Bug:ControlDataGet",
                nullptr,
                "10\r\n41\r\n300\r\n0\r\n\"\"\r\n-1\r\n-1\r\n-1\r\n8\r\n2\r\n0\r\n"},
        SetCase{"CutOffOnARemovableDrive", -1, "10\r\n", Defaults(56), "Pexolar:Bug:ControlDataGet",
                nullptr, "10\r\n56\r\n0\r\n0\r\n\"\"\r\n-1\r\n-1\r\n-1\r\n8\r\n2\r\n0\r\n"},
        SetCase{"UnreadableNumber", 0, "10\r\n4x1\r\n", Defaults(57), "Pexolar:Bug:ControlDataGet",
                nullptr, FixedDefaultsFile},
        // A field that cannot be read costs that field only: it takes its default, and the
        // fields after it are read from their own lines.
        SetCase{"StrayQuoteCostsItsFieldOnly",
                0,
                "10\r\n41\r\n300\r\n-120\r\n\"C:\\Docs\\\r\n3\r\n-1\r\n7\r\n12\r\n5\r\n4\r\n",
                {10, 41, 300, -120, "", 3, -1, 7, 12, 5, 4},
                "Pexolar:Bug:ControlDataGet",
                nullptr,
                "10\r\n41\r\n300\r\n-120\r\n\"\"\r\n3\r\n-1\r\n7\r\n12\r\n5\r\n4\r\n"},
        SetCase{"NumberTooLargeCostsItsFieldOnly",
                0,
                "10\r\n41\r\n99999999999\r\n-120\r\n\"C:\\Docs\\\"\r\n3\r\n-1\r\n7\r\n12\r\n5\r\n"
                "4\r\n",
                {10, 41, 0, -120, "C:\\Docs\\", 3, -1, 7, 12, 5, 4},
                "Pexolar:Bug:ControlDataGet",
                nullptr,
                "10\r\n41\r\n0\r\n-120\r\n\"C:\\Docs\\\"\r\n3\r\n-1\r\n7\r\n12\r\n5\r\n4\r\n"},
        SetCase{"TwoFieldsOnOneLineCostThatLineOnly",
                0,
                "10\r\n41,300\r\n300\r\n-120\r\n\"C:\\Docs\\\"\r\n3\r\n-1\r\n7\r\n12\r\n5\r\n4\r\n",
                {10, 57, 300, -120, "C:\\Docs\\", 3, -1, 7, 12, 5, 4},
                "Pexolar:Bug:ControlDataGet",
                nullptr,
                "10\r\n57\r\n300\r\n-120\r\n\"C:\\Docs\\\"\r\n3\r\n-1\r\n7\r\n12\r\n5\r\n4\r\n"},
        // A layout that cannot be read tells nothing: the fields are read as far as this
        // program's own layout goes.
        SetCase{"UnreadableLayout", 0,
                "1O\r\n41\r\n300\r\n-120\r\n\"C:\\Docs\\\"\r\n3\r\n-1\r\n7\r\n12\r\n5\r\n4\r\n",
                CurrentRecord, "Pexolar:Bug:ControlDataGet", nullptr, Current},
        // A negative layout holds nothing usable: the defaults, written at once.
        SetCase{"NegativeFirstLine", 0, "-1\r\n41\r\n300\r\n", Defaults(57), nullptr,
                FixedDefaultsFile, nullptr},
        // The pane's last folder is never kept on a removable drive.
        SetCase{"RemovableDriveDropsTheLastFolder", -1, Current, CurrentRecord, nullptr, nullptr,
                "10\r\n41\r\n300\r\n-120\r\n\"\"\r\n3\r\n-1\r\n7\r\n12\r\n5\r\n4\r\n"},
        // A last index the file does not hold is counted in its list file, so that the list is
        // read whole; -1 guessed would load none and the list would be rewritten at exit with
        // only the items added since.
        SetCase{"MissingWithListFiles",
                0,
                nullptr,
                {10, 57, 0, 0, "", 2, -1, 1, 8, 2, 0},
                nullptr,
                nullptr,
                "10\r\n57\r\n0\r\n0\r\n\"\"\r\n2\r\n-1\r\n1\r\n8\r\n2\r\n0\r\n",
                Lists},
        SetCase{"MissingWithListFilesOnARemovableDrive",
                -1,
                nullptr,
                {10, 56, 0, 0, "", 2, -1, 1, 8, 2, 0},
                nullptr,
                nullptr,
                "10\r\n56\r\n0\r\n0\r\n\"\"\r\n2\r\n-1\r\n1\r\n8\r\n2\r\n0\r\n",
                Lists},
        SetCase{"OlderLayout4WithListFiles",
                0,
                "4\r\n41\r\n300\r\n-120\r\n\"C:\\Docs\\\"\r\n",
                {10, 41, 300, -120, "C:\\Docs\\", 2, -1, 1, 8, 2, 0},
                nullptr,
                "10\r\n41\r\n300\r\n-120\r\n\"C:\\Docs\\\"\r\n2\r\n-1\r\n1\r\n8\r\n2\r\n0\r\n",
                nullptr,
                Lists},
        // The last indexes the file holds stand; only the missing one is counted.
        SetCase{"OlderLayout6WithListFiles",
                0,
                "6\r\n41\r\n300\r\n-120\r\n\"\"\r\n0\r\n5\r\n",
                {10, 41, 300, -120, "", 0, 5, 1, 8, 2, 0},
                nullptr,
                "10\r\n41\r\n300\r\n-120\r\n\"\"\r\n0\r\n5\r\n1\r\n8\r\n2\r\n0\r\n",
                nullptr,
                Lists},
        SetCase{"NegativeFirstLineWithListFiles",
                0,
                "-1\r\n",
                {10, 57, 0, 0, "", 2, -1, 1, 8, 2, 0},
                nullptr,
                "10\r\n57\r\n0\r\n0\r\n\"\"\r\n2\r\n-1\r\n1\r\n8\r\n2\r\n0\r\n",
                nullptr,
                Lists},
        SetCase{"CutOffInTheLastIndexesWithListFiles",
                0,
                "10\r\n41\r\n300\r\n-120\r\n\"\"\r\n0\r\n",
                {10, 41, 300, -120, "", 0, -1, 1, 8, 2, 0},
                "Pexolar:Bug:ControlDataGet",
                nullptr,
                "10\r\n41\r\n300\r\n-120\r\n\"\"\r\n0\r\n-1\r\n1\r\n8\r\n2\r\n0\r\n",
                Lists},
        // A last index that cannot be read is counted in its list file; the others stand.
        SetCase{"UnreadableLastIndexWithListFiles",
                0,
                "10\r\n41\r\n300\r\n-120\r\n\"\"\r\n3x\r\n4\r\n0\r\n12\r\n5\r\n4\r\n",
                {10, 41, 300, -120, "", 2, 4, 0, 12, 5, 4},
                "Pexolar:Bug:ControlDataGet",
                nullptr,
                "10\r\n41\r\n300\r\n-120\r\n\"\"\r\n2\r\n4\r\n0\r\n12\r\n5\r\n4\r\n",
                Lists},
        SetCase{"CurrentWithListFiles", 0, Current, CurrentRecord, nullptr, nullptr, nullptr,
                Lists},
        // A last index below -1 is a missing one: counted in its list file, and written again.
        SetCase{"LastIndexesBelowMinusOneWithListFiles",
                0,
                "10\r\n41\r\n300\r\n-120\r\n\"\"\r\n-5\r\n-1\r\n-3\r\n8\r\n2\r\n0\r\n",
                {10, 41, 300, -120, "", 2, -1, 1, 8, 2, 0},
                nullptr,
                nullptr,
                "10\r\n41\r\n300\r\n-120\r\n\"\"\r\n2\r\n-1\r\n1\r\n8\r\n2\r\n0\r\n",
                Lists},
        // A list file that cannot be counted is reported by the procedure that counts it; the
        // defaults stand, and its last index stays unknown (below -1), so that the next start
        // counts it again instead of a -1 hiding the list for good.
        SetCase{"MissingWithUnreadableListFiles",
                0,
                nullptr,
                {10, 57, 0, 0, "", -2, -1, -2, 8, 2, 0},
                "MessageDataFileUnreadable",
                nullptr,
                "10\r\n57\r\n0\r\n0\r\n\"\"\r\n-2\r\n-1\r\n-2\r\n8\r\n2\r\n0\r\n",
                Lists,
                true},
        SetCase{"OlderLayout4WithUnreadableListFiles",
                0,
                "4\r\n41\r\n300\r\n-120\r\n\"C:\\Docs\\\"\r\n",
                {10, 41, 300, -120, "C:\\Docs\\", -2, -1, -2, 8, 2, 0},
                "MessageDataFileUnreadable",
                "10\r\n41\r\n300\r\n-120\r\n\"C:\\Docs\\\"\r\n-2\r\n-1\r\n-2\r\n8\r\n2\r\n0\r\n",
                nullptr,
                Lists,
                true},
        // An index the file holds stands, even when its list cannot be read.
        SetCase{"CurrentWithUnreadableListFiles", 0, Current, CurrentRecord, nullptr, nullptr,
                nullptr, Lists, true}),
    [](const testing::TestParamInfo<SetCase> &param) { return param.param.name; });

// A hand-edited file may hold a font size, theme or QuickLauncher group that no choice stands
// for: each is read as the nearest choice, so no control is ever asked to select what it has not,
// and the file is set right at the next save.
TEST_F(SettingsFileTest, ValuesNoChoiceStandsForAreReadAsTheNearestChoice) {
  struct RangeCase {
    int font, theme, group;             // in the file
    int liveFont, liveTheme, liveGroup; // read
  };
  const RangeCase cases[] = {
      {8, 0, 0, 8, 0, 0},    {10, 6, 5, 10, 6, 5},   {12, 3, 2, 12, 3, 2},
      {9, -1, -1, 8, 0, 5},  {11, 7, 6, 12, 0, 5},   {13, 9, 7, 12, 0, 5},
      {14, 100, 9, 8, 0, 5}, {7, -5, -100, 8, 0, 5}, {0, 2147483647, 4, 8, 0, 4},
  };
  Lay(0);
  for (const RangeCase &c : cases) {
    SCOPED_TRACE(testing::Message() << c.font << ", " << c.theme << ", " << c.group);
    const auto file = [](int font, int theme, int group) {
      return "10\r\n41\r\n300\r\n-120\r\n\"\"\r\n-1\r\n-1\r\n-1\r\n" + QByteArray::number(font) +
             "\r\n" + QByteArray::number(group) + "\r\n" + QByteArray::number(theme) + "\r\n";
    };
    fake.fs.PutFile(p.settings.SetFilePath, file(c.font, c.theme, c.group));
    fake.fs.calls.clear();

    ControlDataGet(p, 0);
    EXPECT_EQ(p.settings.OptionMainFontSize, c.liveFont);
    EXPECT_EQ(p.theme.ThemeIndex, c.liveTheme);
    EXPECT_EQ(p.settings.OptionQuickDefaultItem, c.liveGroup);
    EXPECT_TRUE(messages.shown.empty());

    ControlDataSave(p);
    const bool inRange = c.font == c.liveFont && c.theme == c.liveTheme && c.group == c.liveGroup;
    EXPECT_EQ(TakeSetWrites(), inRange
                                   ? QList<QByteArray>{}
                                   : QList<QByteArray>{file(c.liveFont, c.liveTheme, c.liveGroup)});
  }
}

TEST_F(SettingsFileTest, MissingFileOnAFixedDriveWritesTheRunAtStartValueAtOnce) {
  // Also when a list file cannot be counted.
  for (const bool listUnreadable : {false, true}) {
    SCOPED_TRACE(listUnreadable);
    Lay(0);
    fake.shell.registry.clear();
    if (listUnreadable) {
      fake.fs.PutFile(p.settings.ListFilePath, Lists[0]);
      fake.fs.FailOn("ReadFile", p.settings.ListFilePath);
      messages.Answer(MessageReply::OK);
    }
    ControlDataGet(p, 0);
    EXPECT_EQ(fake.shell.registry.at(RunAtStartValueName), "C:\\Pexolar\\Pexolar.exe");
    EXPECT_TRUE(fake.shell.PathsOf("RegRead").empty());
  }
}

TEST_F(SettingsFileTest, RunAtStartValueIsLeftAloneOnARemovableDriveOrWithAFile) {
  Lay(-1);
  ControlDataGet(p, -1);
  Lay(0);
  fake.fs.PutFile(SetFile, Current);
  ControlDataGet(p, 0);
  EXPECT_TRUE(fake.shell.calls.empty());
}

TEST_F(SettingsFileTest, FirstRunOnAFixedDriveWritesTheSettingsAtExitByteForByte) {
  Lay(0);
  ControlDataGet(p, 0);
  p.settings.MainTopSaved = 1440;
  p.settings.MainLeftSaved = 2400;
  p.theme.ThemeIndex = 3;
  ControlDataSave(p);
  EXPECT_EQ(fake.fs.Content(SetFile),
            QByteArray("10\r\n57\r\n1440\r\n2400\r\n\"\"\r\n-1\r\n-1\r\n-1\r\n8\r\n2\r\n3\r\n"));
}

TEST_F(SettingsFileTest, EveryChangedValueIsWrittenAndOnlyOnce) {
  struct Change {
    const char *name;
    std::function<void(Program &)> apply;
  };
  const Change changes[] = {
      {"OptionBits", [](Program &q) { q.settings.OptionBits = 40; }},
      {"MainTopSaved", [](Program &q) { q.settings.MainTopSaved = 301; }},
      {"MainLeftSaved", [](Program &q) { q.settings.MainLeftSaved = 0; }},
      {"BrowseLastFolder", [](Program &q) { q.settings.BrowseLastFolder = "C:\\docs\\"; }},
      {"LastIndexFile", [](Program &q) { q.settings.LastIndexFile = 2; }},
      {"LastIndexFold", [](Program &q) { q.settings.LastIndexFold = 0; }},
      {"LastIndexProg", [](Program &q) { q.settings.LastIndexProg = -1; }},
      {"OptionMainFontSize", [](Program &q) { q.settings.OptionMainFontSize = 10; }},
      {"OptionQuickDefaultItem", [](Program &q) { q.settings.OptionQuickDefaultItem = 0; }},
      {"ThemeIndex", [](Program &q) { q.theme.ThemeIndex = 6; }},
  };
  Lay(0);
  fake.fs.PutFile(SetFile, Current);
  ControlDataGet(p, 0);
  for (const Change &change : changes) {
    SCOPED_TRACE(change.name);
    change.apply(p);
    ControlDataSave(p);
    const QList<QByteArray> writes = TakeSetWrites();
    ASSERT_EQ(writes.size(), 1);
    // What was written reads back as the values held, and needs no second write.
    const SetRecord held = Live(p);
    ControlDataGet(p, 0);
    EXPECT_EQ(Live(p), held);
    ControlDataSave(p);
    EXPECT_TRUE(TakeSetWrites().isEmpty());
  }
}

// A write the system refuses is no bug: the file is noted with the system's reason for the
// caller to tell, and the write is tried again at the next save.
TEST_F(SettingsFileTest, ARefusedWriteIsNotedAndTriedAgainAtTheNextSave) {
  Lay(0);
  ControlDataGet(p, 0);
  fake.fs.RefuseWrites("No space left on device");
  ControlDataSave(p);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_FALSE(fake.fs.HasFile(SetFile));
  ASSERT_TRUE(p.settings.FilesNotSaved.contains(SetFile));
  EXPECT_EQ(p.settings.FilesNotSaved.at(SetFile).reason, "No space left on device");

  fake.fs.AcceptWrites();
  ControlDataSave(p);
  EXPECT_EQ(fake.fs.Content(SetFile), QByteArray(FixedDefaultsFile));
  EXPECT_TRUE(p.settings.FilesNotSaved.empty());
}

} // namespace
