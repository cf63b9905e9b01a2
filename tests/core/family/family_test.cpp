#include "core/family/family.h"
#include "core/messages/frm_message.h"
#include "tests/core/data/data_files_fixture.h"

#include <optional>
#include <ostream>
#include <vector>

namespace {

// A file of one line per value or record, each ended CR LF.
QByteArray Lines(std::initializer_list<QByteArray> lines) {
  QByteArray bytes;
  for (const QByteArray &line : lines) {
    bytes += line + "\r\n";
  }
  return bytes;
}

QByteArray Member(const char *name, const char *tag, int date, const char *folder) {
  return QByteArray("\"") + name + "\",\"" + tag + "\"," + QByteArray::number(date) + ",\"" +
         folder + "\"";
}

QByteArray Family(int memberLast, const char *first, int reserved2 = -1) {
  return Lines({"7", QByteArray::number(memberLast), QByteArray::number(reserved2), "\"\"",
                QByteArray("\"") + first + "\"", "\"\"", "\"\"", "\"\""});
}

constexpr int Today = 224150302; // the fake platform's today, 15 March 2024
constexpr int Earlier = 223100123;
const QByteArray OwnToday = Member("Pexolar", "Launcher", Today, "C:\\Pexolar\\");
const QByteArray OwnEarlier = Member("Pexolar", "Launcher", Earlier, "C:\\Pexolar\\");
const QByteArray Alpha = Member("Alpha", "A1", 211010111, "C:\\Alpha\\");
const QByteArray Beta = Member("Beta", "B1", 212020212, "C:\\Beta\\");
const QByteArray BadDate = "\"Other\",\"O1\",2x9,\"C:\\Other\\\"";

enum class Prompt { None, OkAnn, Cancel };

struct StartCase {
  const char *name;
  int removable;
  char letter;        // the removable drive's letter
  const char *folder; // the program's folder under the drive's root
  std::optional<QByteArray> familyBefore;
  std::optional<QByteArray> listBefore;
  std::vector<const char *> programs; // other programs' executables that exist
  int agreement;                      // 0 not shown, 1 accepted, -1 declined
  Prompt prompt;
  QStringList bugs; // bug reports offered, in order
  bool ended;
  bool registeredNow;
  std::optional<QByteArray> familyAfter; // nullopt: not written
  std::optional<QByteArray> listAfter;   // nullopt: not written
  QStringList table;                     // ExePath of every entry
  QStringList names;                     // first, last, nick
  int appMoved;
  // The family file as it was, kept as its damaged copy before it was written over.
  std::optional<QByteArray> keptAsDamaged = {};
};

void PrintTo(const StartCase &c, std::ostream *os) { *os << c.name; }

class FamilyStarting : public DataFilesTest, public testing::WithParamInterface<StartCase> {
protected:
  QString FamilyFile() const { return p.settings.FamilyFilePath; }
  QString ListFile() const { return p.settings.GuruFilePath; }
};

TEST_P(FamilyStarting, RegistersOnceAndWritesOnlyWhatChanged) {
  const StartCase &c = GetParam();
  Lay(c.removable, QLatin1Char(c.letter), c.folder);
  p.start.StartingUp = -1;
  if (c.familyBefore) {
    fake.fs.PutFile(FamilyFile(), *c.familyBefore);
  }
  if (c.listBefore) {
    fake.fs.PutFile(ListFile(), *c.listBefore);
  }
  for (const char *program : c.programs) {
    fake.fs.PutFile(program, "program");
  }
  ui.agreementAccepted = c.agreement > 0;
  // The answers come in the order the windows come up: the name prompt before any bug report of
  // the writes, the bug reports of the reading before everything.
  const auto answerBugs = [&](int count) {
    for (int i = 0; i < count; ++i) {
      messages.Answer(MessageReply::Cancel);
    }
  };
  answerBugs(static_cast<int>(c.bugs.size()));
  if (c.prompt != Prompt::None) {
    messages.Answer({c.prompt == Prompt::OkAnn ? MessageReply::OK : MessageReply::Cancel,
                     c.prompt == Prompt::OkAnn ? QStringList{"Ann"} : QStringList{},
                     [&](frmMessage &) { EXPECT_EQ(p.message.MessageNoMainWindow, -1); }});
  }

  bool ended = false;
  bool registeredNow = false;
  try {
    registeredNow = FamilyStart(p);
  } catch (const platform::Ended &) {
    ended = true;
  }

  EXPECT_EQ(ended, c.ended);
  EXPECT_EQ(registeredNow, c.registeredNow);
  EXPECT_EQ(ui.calls.contains("ShowAgreement"), c.agreement != 0);
  QStringList shown;
  for (const ShownMessage &m : messages.shown) {
    shown << m.key;
  }
  QStringList expectedShown = c.bugs;
  if (c.prompt != Prompt::None) {
    expectedShown << "MessageGetUserName";
  }
  EXPECT_EQ(shown, expectedShown);
  EXPECT_EQ(p.message.MessageNoMainWindow, 0);

  QList<std::pair<QString, QByteArray>> expectedWrites;
  if (c.listAfter) {
    expectedWrites.append({ListFile(), *c.listAfter});
  }
  if (c.keptAsDamaged) {
    expectedWrites.append({FamilyFile() + ".damaged", *c.keptAsDamaged});
  }
  if (c.familyAfter) {
    expectedWrites.append({FamilyFile(), *c.familyAfter});
  }
  EXPECT_EQ(TakeWrites(), expectedWrites);
  if (ended) {
    return;
  }

  QStringList table;
  for (const FamilyMember &m : p.family.FamilyTable) {
    table << m.ExePath;
  }
  EXPECT_EQ(table, c.table);
  EXPECT_EQ(p.family.FamilyLast, c.table.size() - 1);
  EXPECT_EQ(p.family.AppMoved, c.appMoved);
  EXPECT_EQ((QStringList{p.family.UserFirstName, p.family.UserLastName, p.family.UserNickName}),
            c.names);

  // At exit nothing is left to write.
  p.start.StartingUp = 0;
  FamAASaveFamilyInfo(p);
  EXPECT_TRUE(TakeWrites().isEmpty());
}

const QByteArray GammaRaw = " \"Gamma\", \"G\",5,\"D:\\Gamma\\\"  ";
const QByteArray ZetaRaw = "\"Zeta\",\"Z\",7,\"C:\\Zeta\\\"";
// A line of the Windows program, in Windows-1252, for a program on a drive not plugged in.
const QByteArray ZurichLatin1 = "\"Z\xfcrich\",\"Z\",7,\"D:\\Z\xfcrich\\\"";
const QByteArray OwnInCafe = Member("Pexolar", "Launcher", Earlier, "C:\\Caf\xc3\xa9\\");

INSTANTIATE_TEST_SUITE_P(
    Cases, FamilyStarting,
    testing::Values(
        StartCase{"FirstStartWithNoFiles",
                  0,
                  'E',
                  "Pexolar\\",
                  {},
                  {},
                  {},
                  1,
                  Prompt::OkAnn,
                  {},
                  false,
                  true,
                  Family(0, "Ann"),
                  Lines({OwnToday}),
                  {"C:\\Pexolar\\Pexolar.exe"},
                  {"Ann", "", ""},
                  0},
        StartCase{"DeclinedAgreementWritesNothing",
                  0,
                  'E',
                  "Pexolar\\",
                  {},
                  {},
                  {},
                  -1,
                  Prompt::None,
                  {},
                  true,
                  false,
                  {},
                  {},
                  {},
                  {},
                  0},
        StartCase{"SecondStart",
                  0,
                  'E',
                  "Pexolar\\",
                  Family(0, "Ann"),
                  Lines({OwnEarlier}),
                  {},
                  0,
                  Prompt::None,
                  {},
                  false,
                  false,
                  {},
                  {},
                  {"C:\\Pexolar\\Pexolar.exe"},
                  {"Ann", "", ""},
                  0},
        StartCase{"RemovableDriveEntryWithHash",
                  -1,
                  'E',
                  "Pexolar\\",
                  Family(0, "Ann"),
                  Lines({Member("Pexolar", "Launcher", Earlier, "#:\\Pexolar\\")}),
                  {},
                  0,
                  Prompt::None,
                  {},
                  false,
                  false,
                  {},
                  {},
                  {"E:\\Pexolar\\Pexolar.exe"},
                  {"Ann", "", ""},
                  0},
        StartCase{"RemovableCopyUnderAnotherLetter",
                  -1,
                  'F',
                  "Pexolar\\",
                  Family(0, "Ann"),
                  Lines({Member("Pexolar", "Launcher", Earlier, "#:\\Pexolar\\")}),
                  {},
                  0,
                  Prompt::None,
                  {},
                  false,
                  false,
                  {},
                  {},
                  {"F:\\Pexolar\\Pexolar.exe"},
                  {"Ann", "", ""},
                  0},
        // Written back with "#" for every entry on the program's drive; the count stays.
        StartCase{"OwnEntryHoldingTheLetterLiterally",
                  -1,
                  'E',
                  "Pexolar\\",
                  Family(2, "Ann"),
                  Lines({Member("Pexolar", "Launcher", Earlier, "E:\\Pexolar\\"),
                         Member("Alpha", "A1", 1, "e:\\Alpha\\"), Beta}),
                  {"E:\\Alpha\\Alpha.exe", "C:\\Beta\\Beta.exe"},
                  0,
                  Prompt::None,
                  {},
                  false,
                  false,
                  {},
                  Lines({Member("Pexolar", "Launcher", Earlier, "#:\\Pexolar\\"),
                         Member("Alpha", "A1", 1, "#:\\Alpha\\"), Beta}),
                  {"E:\\Pexolar\\Pexolar.exe", "e:\\Alpha\\Alpha.exe", "C:\\Beta\\Beta.exe"},
                  {"Ann", "", ""},
                  0},
        // The registered copy still stands in C:\Pexolar\: the entry follows the new folder.
        StartCase{"CopyMovedOnAFixedDrive",
                  0,
                  'E',
                  "Tools\\Pexolar\\",
                  Family(0, "Ann"),
                  Lines({OwnEarlier}),
                  {},
                  0,
                  Prompt::None,
                  {},
                  false,
                  false,
                  {},
                  Lines({Member("Pexolar", "Launcher", Earlier, "C:\\Tools\\Pexolar\\")}),
                  {"C:\\Tools\\Pexolar\\Pexolar.exe"},
                  {"Ann", "", ""},
                  -1},
        StartCase{"TwoOtherProgramsListed",
                  0,
                  'E',
                  "Pexolar\\",
                  Family(1, ""),
                  Lines({Alpha, Beta}),
                  {"C:\\Alpha\\Alpha.exe", "C:\\Beta\\Beta.exe"},
                  1,
                  Prompt::OkAnn,
                  {},
                  false,
                  true,
                  Family(2, "Ann"),
                  Lines({Alpha, Beta, OwnToday}),
                  {"C:\\Alpha\\Alpha.exe", "C:\\Beta\\Beta.exe", "C:\\Pexolar\\Pexolar.exe"},
                  {"Ann", "", ""},
                  0},
        // Completed in memory, left unwritten until the name changes.
        StartCase{"OlderFamilyFile",
                  0,
                  'E',
                  "Pexolar\\",
                  Lines({"5", "0", "4", "\"Al\"", "\"Alan\"", "\"Smith\""}),
                  Lines({OwnEarlier}),
                  {},
                  0,
                  Prompt::None,
                  {},
                  false,
                  false,
                  {},
                  {},
                  {"C:\\Pexolar\\Pexolar.exe"},
                  {"Alan", "Smith", "Al"},
                  0},
        // Another program wrote the family file first: Cancel keeps its names and carried fields.
        StartCase{"CancelKeepsTheNamesRead",
                  0,
                  'E',
                  "Pexolar\\",
                  Lines({"7", "0", "5", "\"Bo\"", "\"Bob\"", "\"Brown\"", "\"t6\"", "\"t7\""}),
                  Lines({Alpha}),
                  {"C:\\Alpha\\Alpha.exe"},
                  1,
                  Prompt::Cancel,
                  {},
                  false,
                  true,
                  Lines({"7", "1", "5", "\"Bo\"", "\"Bob\"", "\"Brown\"", "\"t6\"", "\"t7\""}),
                  Lines({Alpha, OwnToday}),
                  {"C:\\Alpha\\Alpha.exe", "C:\\Pexolar\\Pexolar.exe"},
                  {"Bob", "Brown", "Bo"},
                  0},
        // Programs on an unplugged drive keep their lines, unchanged and in place.
        StartCase{"MissingProgramsKeepTheirLines",
                  0,
                  'E',
                  "Pexolar\\",
                  Family(2, ""),
                  Lines({GammaRaw, Alpha, ZetaRaw}),
                  {"C:\\Alpha\\Alpha.exe"},
                  1,
                  Prompt::OkAnn,
                  {},
                  false,
                  true,
                  Family(3, "Ann"),
                  Lines({GammaRaw, Alpha, ZetaRaw, OwnToday}),
                  {"C:\\Alpha\\Alpha.exe", "C:\\Pexolar\\Pexolar.exe"},
                  {"Ann", "", ""},
                  0},
        StartCase{"MovedCopyKeepsAMissingProgramsLine",
                  0,
                  'E',
                  "Tools\\Pexolar\\",
                  Family(1, "Ann"),
                  Lines({ZetaRaw, OwnEarlier}),
                  {},
                  0,
                  Prompt::None,
                  {},
                  false,
                  false,
                  {},
                  Lines({ZetaRaw, Member("Pexolar", "Launcher", Earlier, "C:\\Tools\\Pexolar\\")}),
                  {"C:\\Tools\\Pexolar\\Pexolar.exe"},
                  {"Ann", "", ""},
                  -1},
        // An empty line ends the table; a rewrite keeps it and the lines after it in their
        // places, so nothing is lost and the count stands.
        StartCase{"MovedCopyWithAnEndMarkerInTheList",
                  0,
                  'E',
                  "Tools\\Pexolar\\",
                  Family(2, "Ann"),
                  Lines({OwnEarlier, Member("", "", 0, ""), Alpha}),
                  {"C:\\Alpha\\Alpha.exe"},
                  0,
                  Prompt::None,
                  {},
                  false,
                  false,
                  {},
                  Lines({Member("Pexolar", "Launcher", Earlier, "C:\\Tools\\Pexolar\\"),
                         Member("", "", 0, ""), Alpha}),
                  {"C:\\Tools\\Pexolar\\Pexolar.exe"},
                  {"Ann", "", ""},
                  -1},
        // A stale line of another copy is kept as it is, so it is no reason to rewrite the list.
        StartCase{"StaleOwnLineWithTheLetterIsNoReasonToRewrite",
                  -1,
                  'E',
                  "Pexolar\\",
                  Family(1, "Ann"),
                  Lines({Member("Pexolar", "Launcher", 1, "E:\\Old\\"),
                         Member("Pexolar", "Launcher", Earlier, "#:\\Pexolar\\")}),
                  {},
                  0,
                  Prompt::None,
                  {},
                  false,
                  false,
                  {},
                  {},
                  {"E:\\Pexolar\\Pexolar.exe"},
                  {"Ann", "", ""},
                  0},
        // Without the family file the list is read to its end, so its lines stay.
        StartCase{"ListWithoutFamilyFile",
                  0,
                  'E',
                  "Pexolar\\",
                  {},
                  Lines({Alpha}),
                  {"C:\\Alpha\\Alpha.exe"},
                  1,
                  Prompt::OkAnn,
                  {},
                  false,
                  true,
                  Family(1, "Ann"),
                  Lines({Alpha, OwnToday}),
                  {"C:\\Alpha\\Alpha.exe", "C:\\Pexolar\\Pexolar.exe"},
                  {"Ann", "", ""},
                  0},
        StartCase{"RegisteredInAListWhoseFamilyFileIsGone",
                  0,
                  'E',
                  "Pexolar\\",
                  {},
                  Lines({Alpha, OwnEarlier}),
                  {"C:\\Alpha\\Alpha.exe"},
                  0,
                  Prompt::None,
                  {},
                  false,
                  false,
                  Family(1, ""),
                  {},
                  {"C:\\Alpha\\Alpha.exe", "C:\\Pexolar\\Pexolar.exe"},
                  {"", "", ""},
                  0},
        StartCase{"FamilyFileCountsAMissingList",
                  0,
                  'E',
                  "Pexolar\\",
                  Family(3, ""),
                  {},
                  {},
                  1,
                  Prompt::OkAnn,
                  {},
                  false,
                  true,
                  Family(0, "Ann"),
                  Lines({OwnToday}),
                  {"C:\\Pexolar\\Pexolar.exe"},
                  {"Ann", "", ""},
                  0},
        // Cut off: reported once, and written whole so the next start reads it.
        StartCase{"FamilyFileCutOff",
                  0,
                  'E',
                  "Pexolar\\",
                  Lines({"7", "0", "-1", "\"Al\""}),
                  Lines({OwnEarlier}),
                  {},
                  0,
                  Prompt::None,
                  {"Pexolar:Bug:FamAAGetFamilyInfo"},
                  false,
                  false,
                  Lines({"7", "0", "-1", "\"Al\"", "\"\"", "\"\"", "\"\"", "\"\""}),
                  {},
                  {"C:\\Pexolar\\Pexolar.exe"},
                  {"", "", "Al"},
                  0,
                  Lines({"7", "0", "-1", "\"Al\""})},
        StartCase{"ListShorterThanItsCount",
                  0,
                  'E',
                  "Pexolar\\",
                  Family(2, "Ann"),
                  Lines({OwnEarlier}),
                  {},
                  0,
                  Prompt::None,
                  {"Pexolar:Bug:FamABGetGuruInfo"},
                  false,
                  false,
                  Family(0, "Ann"),
                  {},
                  {"C:\\Pexolar\\Pexolar.exe"},
                  {"Ann", "", ""},
                  0},
        // A line of another program that cannot be read (its date is no number) is kept aside:
        // the own line after it is still found, and nothing is asked or written.
        StartCase{"UnreadableLineBeforeTheOwnOne",
                  0,
                  'E',
                  "Pexolar\\",
                  Family(2, "Ann"),
                  Lines({BadDate, OwnEarlier, Alpha}),
                  {"C:\\Alpha\\Alpha.exe"},
                  0,
                  Prompt::None,
                  {},
                  false,
                  false,
                  {},
                  {},
                  {"C:\\Pexolar\\Pexolar.exe", "C:\\Alpha\\Alpha.exe"},
                  {"Ann", "", ""},
                  0},
        // Rewritten for a moved copy, the list keeps the unreadable line unchanged in its place.
        StartCase{"UnreadableLineWrittenBackInItsPlace",
                  0,
                  'E',
                  "Moved\\",
                  Family(2, "Ann"),
                  Lines({BadDate, OwnEarlier, Alpha}),
                  {"C:\\Alpha\\Alpha.exe", "C:\\Pexolar\\Pexolar.exe"},
                  0,
                  Prompt::None,
                  {},
                  false,
                  false,
                  {},
                  Lines({BadDate, Member("Pexolar", "Launcher", Earlier, "C:\\Moved\\"), Alpha}),
                  {"C:\\Moved\\Pexolar.exe", "C:\\Alpha\\Alpha.exe"},
                  {"Ann", "", ""},
                  -1},
        // A stray quote costs its own field only: the names after it are read, and nothing is
        // written over it.
        StartCase{"StrayQuoteInTheFamilyFile",
                  0,
                  'E',
                  "Pexolar\\",
                  Lines({"7", "1", "-1", "\"Ad", "\"Ann\"", "\"Lee\"", "\"t6\"", "\"\""}),
                  Lines({OwnEarlier, Alpha}),
                  {"C:\\Alpha\\Alpha.exe"},
                  0,
                  Prompt::None,
                  {},
                  false,
                  false,
                  {},
                  {},
                  {"C:\\Pexolar\\Pexolar.exe", "C:\\Alpha\\Alpha.exe"},
                  {"Ann", "Lee", ""},
                  0},
        // A count that cannot be read: the list is read to its end and counted anew.
        StartCase{"UnreadableCountInTheFamilyFile",
                  0,
                  'E',
                  "Pexolar\\",
                  Lines({"7", "x1", "-1", "\"\"", "\"Ann\"", "\"\"", "\"\"", "\"\""}),
                  Lines({OwnEarlier, Alpha}),
                  {"C:\\Alpha\\Alpha.exe"},
                  0,
                  Prompt::None,
                  {},
                  false,
                  false,
                  Family(1, "Ann"),
                  {},
                  {"C:\\Pexolar\\Pexolar.exe", "C:\\Alpha\\Alpha.exe"},
                  {"Ann", "", ""},
                  0,
                  Lines({"7", "x1", "-1", "\"\"", "\"Ann\"", "\"\"", "\"\"", "\"\""})},
        // The family file's count never decides what of the list is read: one that cannot be
        // used costs no line and no registration, and the lines the list holds are counted
        // anew. A count below -1 is a line that cannot be read: the file is kept as it was.
        StartCase{"CountBelowMinusOne",
                  0,
                  'E',
                  "Pexolar\\",
                  Lines({"7", "-5", "-1", "\"\"", "\"Ann\"", "\"\"", "\"\"", "\"\""}),
                  Lines({Alpha, OwnEarlier}),
                  {"C:\\Alpha\\Alpha.exe"},
                  0,
                  Prompt::None,
                  {},
                  false,
                  false,
                  Family(1, "Ann"),
                  {},
                  {"C:\\Alpha\\Alpha.exe", "C:\\Pexolar\\Pexolar.exe"},
                  {"Ann", "", ""},
                  0,
                  Lines({"7", "-5", "-1", "\"\"", "\"Ann\"", "\"\"", "\"\"", "\"\""})},
        // A list far shorter than its count may have lost lines: reported, and counted anew.
        StartCase{"CountAtTheIntegerLimit",
                  0,
                  'E',
                  "Pexolar\\",
                  Family(2147483647, "Ann"),
                  Lines({Alpha, OwnEarlier}),
                  {"C:\\Alpha\\Alpha.exe"},
                  0,
                  Prompt::None,
                  {"Pexolar:Bug:FamABGetGuruInfo"},
                  false,
                  false,
                  Family(1, "Ann"),
                  {},
                  {"C:\\Alpha\\Alpha.exe", "C:\\Pexolar\\Pexolar.exe"},
                  {"Ann", "", ""},
                  0},
        // Another program added its line and left the count behind: the own line after it is
        // still found.
        StartCase{"CountShortOfTheList",
                  0,
                  'E',
                  "Pexolar\\",
                  Family(0, "Ann"),
                  Lines({Alpha, OwnEarlier}),
                  {"C:\\Alpha\\Alpha.exe"},
                  0,
                  Prompt::None,
                  {},
                  false,
                  false,
                  Family(1, "Ann"),
                  {},
                  {"C:\\Alpha\\Alpha.exe", "C:\\Pexolar\\Pexolar.exe"},
                  {"Ann", "", ""},
                  0},
        // A version below 0 tells nothing of the fields after it: they are read, the names
        // kept, and the file is written whole at once, kept as it was beside it.
        StartCase{"NegativeVersion",
                  0,
                  'E',
                  "Pexolar\\",
                  Lines({"-1", "1", "4", "\"Al\"", "\"Alan\"", "\"Smith\"", "\"t6\"", "\"t7\""}),
                  Lines({Alpha, OwnEarlier}),
                  {"C:\\Alpha\\Alpha.exe"},
                  0,
                  Prompt::None,
                  {},
                  false,
                  false,
                  Lines({"7", "1", "4", "\"Al\"", "\"Alan\"", "\"Smith\"", "\"t6\"", "\"t7\""}),
                  {},
                  {"C:\\Alpha\\Alpha.exe", "C:\\Pexolar\\Pexolar.exe"},
                  {"Alan", "Smith", "Al"},
                  0,
                  Lines({"-1", "1", "4", "\"Al\"", "\"Alan\"", "\"Smith\"", "\"t6\"", "\"t7\""})},
        // An empty family file is cut off before its first line: reported, and written anew
        // from the list, which still registers this copy.
        StartCase{"EmptyFamilyFile",
                  0,
                  'E',
                  "Pexolar\\",
                  QByteArray(),
                  Lines({Alpha, OwnEarlier}),
                  {"C:\\Alpha\\Alpha.exe"},
                  0,
                  Prompt::None,
                  {"Pexolar:Bug:FamAAGetFamilyInfo"},
                  false,
                  false,
                  Family(1, ""),
                  {},
                  {"C:\\Alpha\\Alpha.exe", "C:\\Pexolar\\Pexolar.exe"},
                  {"", "", ""},
                  0,
                  QByteArray()},
        // Each line is read in its own encoding: a line of the Windows program beside UTF-8
        // ones changes nothing of how they read, so the own folder still names this copy.
        StartCase{"Windows1252LineBesideAUtf8OwnLine",
                  0,
                  'E',
                  "Caf\xc3\xa9\\",
                  Family(1, "Ann"),
                  Lines({OwnInCafe, ZurichLatin1}),
                  {},
                  0,
                  Prompt::None,
                  {},
                  false,
                  false,
                  {},
                  {},
                  {"C:\\Caf\xc3\xa9\\Pexolar.exe"},
                  {"Ann", "", ""},
                  0},
        // A line kept aside goes back byte for byte, in the encoding it was written in.
        StartCase{"Windows1252LineWrittenBackByteForByte",
                  0,
                  'E',
                  "Moved\\",
                  Family(1, "Ann"),
                  Lines({ZurichLatin1, OwnEarlier}),
                  {"C:\\Pexolar\\Pexolar.exe"},
                  0,
                  Prompt::None,
                  {},
                  false,
                  false,
                  {},
                  Lines({ZurichLatin1, Member("Pexolar", "Launcher", Earlier, "C:\\Moved\\")}),
                  {"C:\\Moved\\Pexolar.exe"},
                  {"Ann", "", ""},
                  -1}),
    [](const testing::TestParamInfo<StartCase> &param) { return param.param.name; });

struct DateCase {
  QDate date;
  int code;
};

TEST(FamilyDateToLong, JoinsTheDigitsOfTheDate) {
  const DateCase cases[] = {{QDate(2019, 4, 5), 229050401},
                            {QDate(2024, 12, 31), 224311202},
                            {QDate(2000, 1, 1), 220010100},
                            {QDate(1999, 10, 9), 219091099}};
  for (const DateCase &c : cases) {
    SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
    EXPECT_EQ(FamilyDateToLong(c.date), c.code);
  }
}

class FamilySaving : public DataFilesTest {};

TEST_F(FamilySaving, ANameChangeAfterStartUpIsWrittenOnceAndAFailedWriteIsTriedAgain) {
  Lay(0);
  fake.fs.PutFile(p.settings.FamilyFilePath, Family(0, "Ann"));
  fake.fs.PutFile(p.settings.GuruFilePath, Lines({OwnEarlier}));
  p.start.StartingUp = -1;
  FamilyStart(p);
  p.start.StartingUp = 0;
  // The name change stores the typed names in the saved record.
  p.family.FamilyRecordSaved.FirstName = "Anna";
  p.family.FamilyRecordSaved.NickName = "An";
  fake.fs.FailOn("WriteFile");
  messages.Answer(MessageReply::Cancel);
  FamAASaveFamilyInfo(p);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].key, "Pexolar:Bug:FamAASaveFamilyInfo");

  fake.fs.ClearFailures();
  fake.fs.calls.clear();
  FamAASaveFamilyInfo(p);
  FamAASaveFamilyInfo(p);
  const QByteArray expected = Lines({"7", "0", "-1", "\"An\"", "\"Anna\"", "\"\"", "\"\"", "\"\""});
  EXPECT_EQ(TakeWrites(),
            (QList<std::pair<QString, QByteArray>>{{p.settings.FamilyFilePath, expected}}));
  EXPECT_EQ(p.family.FamilyRecordRead, p.family.FamilyRecordSaved);
}

// A field that could not be read goes back as it stood; a name given a value is written.
TEST_F(FamilySaving, AFieldThatCouldNotBeReadIsWrittenBackAsItStood) {
  Lay(0);
  fake.fs.PutFile(p.settings.FamilyFilePath,
                  Lines({"7", "0", "1x", "\"Ad", "\"Ann\"", "\"\"", "\"t6", "\"\""}));
  fake.fs.PutFile(p.settings.GuruFilePath, Lines({OwnEarlier}));
  p.start.StartingUp = -1;
  FamilyStart(p);
  p.start.StartingUp = 0;
  EXPECT_TRUE(TakeWrites().isEmpty());
  p.family.FamilyRecordSaved.LastName = "Lee";
  FamAASaveFamilyInfo(p);
  EXPECT_EQ(fake.fs.Content(p.settings.FamilyFilePath),
            Lines({"7", "0", "1x", "\"Ad", "\"Ann\"", "\"Lee\"", "\"t6", "\"\""}));
  p.family.FamilyRecordSaved.NickName = "Al";
  FamAASaveFamilyInfo(p);
  EXPECT_EQ(fake.fs.Content(p.settings.FamilyFilePath),
            Lines({"7", "0", "1x", "\"Al\"", "\"Ann\"", "\"Lee\"", "\"t6", "\"\""}));
  EXPECT_TRUE(messages.shown.empty());
}

// A family file that cannot be read is never written over, since it cannot be kept first: not at
// start-up, where the list still registers this copy, nor for a name changed later.
TEST_F(FamilySaving, AFamilyFileThatCannotBeReadIsNeverWrittenOver) {
  Lay(0);
  fake.fs.PutFile(p.settings.FamilyFilePath, Family(0, "Ann"));
  fake.fs.PutFile(p.settings.GuruFilePath, Lines({Alpha, OwnEarlier}));
  fake.fs.PutFile("C:\\Alpha\\Alpha.exe", "program");
  fake.fs.FailOn("ReadFile", p.settings.FamilyFilePath);
  p.start.StartingUp = -1;
  messages.Answer(MessageReply::Cancel);
  EXPECT_FALSE(FamilyStart(p));
  EXPECT_FALSE(ui.calls.contains("ShowAgreement"));
  EXPECT_EQ(p.family.FamilyMyIndex, 1);
  p.start.StartingUp = 0;
  EXPECT_TRUE(TakeWrites().isEmpty());

  p.family.FamilyRecordSaved.FirstName = "Anna";
  messages.Answer(MessageReply::Cancel);
  FamAASaveFamilyInfo(p);
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[0].key, "Pexolar:Bug:FamAAGetFamilyInfo");
  EXPECT_EQ(messages.shown[1].key, "Pexolar:Bug:FamAASaveFamilyInfo");
  EXPECT_TRUE(TakeWrites().isEmpty());
  EXPECT_EQ(fake.fs.Content(p.settings.FamilyFilePath), Family(0, "Ann"));
}

TEST_F(FamilySaving, ANameThatWouldBreakTheFileIsNeverWritten) {
  Lay(0);
  p.start.StartingUp = 0;
  fake.fs.PutFile(p.settings.FamilyFilePath, Family(0, "Ann"));
  p.family.FamilyRecordSaved.FirstName = "An\"n";
  messages.Answer(MessageReply::Cancel);
  FamAASaveFamilyInfo(p);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].key, "Pexolar:Bug:FamAASaveFamilyInfo");
  EXPECT_EQ(fake.fs.Content(p.settings.FamilyFilePath), Family(0, "Ann"));
}

} // namespace
