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

enum class Agreement { NotShown, Accepted, Declined };
enum class Prompt { None, OkAnn, Cancel };

// One start of the program: the copy (where it runs from), the files and programs it finds and
// how the user answers; then what it reports, writes and holds. A row names only what differs
// from a copy on a fixed drive, in C:\Pexolar\, that finds nothing and is asked nothing.
struct StartCase {
  const char *name;
  int removable = 0;
  char letter = 'E';                // the removable drive's letter
  const char *folder = "Pexolar\\"; // the program's folder under the drive's root
  std::optional<QByteArray> familyBefore = {};
  std::optional<QByteArray> listBefore = {};
  std::vector<const char *> programs = {}; // other programs' executables that exist
  Agreement agreement = Agreement::NotShown;
  Prompt prompt = Prompt::None;
  QStringList bugs = {}; // bug reports offered, in order
  bool ended = false;
  bool registeredNow = false;
  std::optional<QByteArray> listAfter = {}; // nullopt: not written
  // The family file as it was, kept as its damaged copy before it was written over.
  std::optional<QByteArray> keptAsDamaged = {};
  std::optional<QByteArray> familyAfter = {}; // nullopt: not written
  QStringList table = {};                     // ExePath of every entry
  QStringList names = {};                     // first, last, nick
  int appMoved = 0;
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
  ui.agreementAccepted = c.agreement == Agreement::Accepted;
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
  EXPECT_EQ(ui.calls.contains("ShowAgreement"), c.agreement != Agreement::NotShown);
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

const StartCase kStartCases[] = {
    {.name = "FirstStartWithNoFiles",
     .agreement = Agreement::Accepted,
     .prompt = Prompt::OkAnn,
     .registeredNow = true,
     .listAfter = Lines({OwnToday}),
     .familyAfter = Family(0, "Ann"),
     .table = {"C:\\Pexolar\\Pexolar.exe"},
     .names = {"Ann", "", ""}},
    {.name = "DeclinedAgreementWritesNothing", .agreement = Agreement::Declined, .ended = true},
    {.name = "SecondStart",
     .familyBefore = Family(0, "Ann"),
     .listBefore = Lines({OwnEarlier}),
     .table = {"C:\\Pexolar\\Pexolar.exe"},
     .names = {"Ann", "", ""}},
    {.name = "RemovableDriveEntryWithHash",
     .removable = -1,
     .familyBefore = Family(0, "Ann"),
     .listBefore = Lines({Member("Pexolar", "Launcher", Earlier, "#:\\Pexolar\\")}),
     .table = {"E:\\Pexolar\\Pexolar.exe"},
     .names = {"Ann", "", ""}},
    {.name = "RemovableCopyUnderAnotherLetter",
     .removable = -1,
     .letter = 'F',
     .familyBefore = Family(0, "Ann"),
     .listBefore = Lines({Member("Pexolar", "Launcher", Earlier, "#:\\Pexolar\\")}),
     .table = {"F:\\Pexolar\\Pexolar.exe"},
     .names = {"Ann", "", ""}},
    // Written back with "#" for every entry on the program's drive; the count stays.
    {.name = "OwnEntryHoldingTheLetterLiterally",
     .removable = -1,
     .familyBefore = Family(2, "Ann"),
     .listBefore = Lines({Member("Pexolar", "Launcher", Earlier, "E:\\Pexolar\\"),
                          Member("Alpha", "A1", 1, "e:\\Alpha\\"), Beta}),
     .programs = {"E:\\Alpha\\Alpha.exe", "C:\\Beta\\Beta.exe"},
     .listAfter = Lines({Member("Pexolar", "Launcher", Earlier, "#:\\Pexolar\\"),
                         Member("Alpha", "A1", 1, "#:\\Alpha\\"), Beta}),
     .table = {"E:\\Pexolar\\Pexolar.exe", "e:\\Alpha\\Alpha.exe", "C:\\Beta\\Beta.exe"},
     .names = {"Ann", "", ""}},
    // The registered copy still stands in C:\Pexolar\: the entry follows the new folder.
    {.name = "CopyMovedOnAFixedDrive",
     .folder = "Tools\\Pexolar\\",
     .familyBefore = Family(0, "Ann"),
     .listBefore = Lines({OwnEarlier}),
     .listAfter = Lines({Member("Pexolar", "Launcher", Earlier, "C:\\Tools\\Pexolar\\")}),
     .table = {"C:\\Tools\\Pexolar\\Pexolar.exe"},
     .names = {"Ann", "", ""},
     .appMoved = -1},
    {.name = "TwoOtherProgramsListed",
     .familyBefore = Family(1, ""),
     .listBefore = Lines({Alpha, Beta}),
     .programs = {"C:\\Alpha\\Alpha.exe", "C:\\Beta\\Beta.exe"},
     .agreement = Agreement::Accepted,
     .prompt = Prompt::OkAnn,
     .registeredNow = true,
     .listAfter = Lines({Alpha, Beta, OwnToday}),
     .familyAfter = Family(2, "Ann"),
     .table = {"C:\\Alpha\\Alpha.exe", "C:\\Beta\\Beta.exe", "C:\\Pexolar\\Pexolar.exe"},
     .names = {"Ann", "", ""}},
    // Completed in memory, left unwritten until the name changes.
    {.name = "OlderFamilyFile",
     .familyBefore = Lines({"5", "0", "4", "\"Al\"", "\"Alan\"", "\"Smith\""}),
     .listBefore = Lines({OwnEarlier}),
     .table = {"C:\\Pexolar\\Pexolar.exe"},
     .names = {"Alan", "Smith", "Al"}},
    // Another program wrote the family file first: Cancel keeps its names and carried fields.
    {.name = "CancelKeepsTheNamesRead",
     .familyBefore = Lines({"7", "0", "5", "\"Bo\"", "\"Bob\"", "\"Brown\"", "\"t6\"", "\"t7\""}),
     .listBefore = Lines({Alpha}),
     .programs = {"C:\\Alpha\\Alpha.exe"},
     .agreement = Agreement::Accepted,
     .prompt = Prompt::Cancel,
     .registeredNow = true,
     .listAfter = Lines({Alpha, OwnToday}),
     .familyAfter = Lines({"7", "1", "5", "\"Bo\"", "\"Bob\"", "\"Brown\"", "\"t6\"", "\"t7\""}),
     .table = {"C:\\Alpha\\Alpha.exe", "C:\\Pexolar\\Pexolar.exe"},
     .names = {"Bob", "Brown", "Bo"}},
    // Programs on an unplugged drive keep their lines, unchanged and in place.
    {.name = "MissingProgramsKeepTheirLines",
     .familyBefore = Family(2, ""),
     .listBefore = Lines({GammaRaw, Alpha, ZetaRaw}),
     .programs = {"C:\\Alpha\\Alpha.exe"},
     .agreement = Agreement::Accepted,
     .prompt = Prompt::OkAnn,
     .registeredNow = true,
     .listAfter = Lines({GammaRaw, Alpha, ZetaRaw, OwnToday}),
     .familyAfter = Family(3, "Ann"),
     .table = {"C:\\Alpha\\Alpha.exe", "C:\\Pexolar\\Pexolar.exe"},
     .names = {"Ann", "", ""}},
    {.name = "MovedCopyKeepsAMissingProgramsLine",
     .folder = "Tools\\Pexolar\\",
     .familyBefore = Family(1, "Ann"),
     .listBefore = Lines({ZetaRaw, OwnEarlier}),
     .listAfter = Lines({ZetaRaw, Member("Pexolar", "Launcher", Earlier, "C:\\Tools\\Pexolar\\")}),
     .table = {"C:\\Tools\\Pexolar\\Pexolar.exe"},
     .names = {"Ann", "", ""},
     .appMoved = -1},
    // An empty line ends the table; a rewrite keeps it and the lines after it in their
    // places, so nothing is lost and the count stands.
    {.name = "MovedCopyWithAnEndMarkerInTheList",
     .folder = "Tools\\Pexolar\\",
     .familyBefore = Family(2, "Ann"),
     .listBefore = Lines({OwnEarlier, Member("", "", 0, ""), Alpha}),
     .programs = {"C:\\Alpha\\Alpha.exe"},
     .listAfter = Lines({Member("Pexolar", "Launcher", Earlier, "C:\\Tools\\Pexolar\\"),
                         Member("", "", 0, ""), Alpha}),
     .table = {"C:\\Tools\\Pexolar\\Pexolar.exe"},
     .names = {"Ann", "", ""},
     .appMoved = -1},
    // A stale line of another copy is kept as it is, so it is no reason to rewrite the list.
    {.name = "StaleOwnLineWithTheLetterIsNoReasonToRewrite",
     .removable = -1,
     .familyBefore = Family(1, "Ann"),
     .listBefore = Lines({Member("Pexolar", "Launcher", 1, "E:\\Old\\"),
                          Member("Pexolar", "Launcher", Earlier, "#:\\Pexolar\\")}),
     .table = {"E:\\Pexolar\\Pexolar.exe"},
     .names = {"Ann", "", ""}},
    // Without the family file the list is read to its end, so its lines stay.
    {.name = "ListWithoutFamilyFile",
     .listBefore = Lines({Alpha}),
     .programs = {"C:\\Alpha\\Alpha.exe"},
     .agreement = Agreement::Accepted,
     .prompt = Prompt::OkAnn,
     .registeredNow = true,
     .listAfter = Lines({Alpha, OwnToday}),
     .familyAfter = Family(1, "Ann"),
     .table = {"C:\\Alpha\\Alpha.exe", "C:\\Pexolar\\Pexolar.exe"},
     .names = {"Ann", "", ""}},
    {.name = "RegisteredInAListWhoseFamilyFileIsGone",
     .listBefore = Lines({Alpha, OwnEarlier}),
     .programs = {"C:\\Alpha\\Alpha.exe"},
     .familyAfter = Family(1, ""),
     .table = {"C:\\Alpha\\Alpha.exe", "C:\\Pexolar\\Pexolar.exe"},
     .names = {"", "", ""}},
    {.name = "FamilyFileCountsAMissingList",
     .familyBefore = Family(3, ""),
     .agreement = Agreement::Accepted,
     .prompt = Prompt::OkAnn,
     .registeredNow = true,
     .listAfter = Lines({OwnToday}),
     .familyAfter = Family(0, "Ann"),
     .table = {"C:\\Pexolar\\Pexolar.exe"},
     .names = {"Ann", "", ""}},
    // Cut off: reported once, and written whole so the next start reads it.
    {.name = "FamilyFileCutOff",
     .familyBefore = Lines({"7", "0", "-1", "\"Al\""}),
     .listBefore = Lines({OwnEarlier}),
     .bugs = {"Pexolar:Bug:FamAAGetFamilyInfo"},
     .keptAsDamaged = Lines({"7", "0", "-1", "\"Al\""}),
     .familyAfter = Lines({"7", "0", "-1", "\"Al\"", "\"\"", "\"\"", "\"\"", "\"\""}),
     .table = {"C:\\Pexolar\\Pexolar.exe"},
     .names = {"", "", "Al"}},
    {.name = "ListShorterThanItsCount",
     .familyBefore = Family(2, "Ann"),
     .listBefore = Lines({OwnEarlier}),
     .bugs = {"Pexolar:Bug:FamABGetGuruInfo"},
     .familyAfter = Family(0, "Ann"),
     .table = {"C:\\Pexolar\\Pexolar.exe"},
     .names = {"Ann", "", ""}},
    // A line of another program that cannot be read (its date is no number) is kept aside:
    // the own line after it is still found, and nothing is asked or written.
    {.name = "UnreadableLineBeforeTheOwnOne",
     .familyBefore = Family(2, "Ann"),
     .listBefore = Lines({BadDate, OwnEarlier, Alpha}),
     .programs = {"C:\\Alpha\\Alpha.exe"},
     .table = {"C:\\Pexolar\\Pexolar.exe", "C:\\Alpha\\Alpha.exe"},
     .names = {"Ann", "", ""}},
    // Rewritten for a moved copy, the list keeps the unreadable line unchanged in its place.
    {.name = "UnreadableLineWrittenBackInItsPlace",
     .folder = "Moved\\",
     .familyBefore = Family(2, "Ann"),
     .listBefore = Lines({BadDate, OwnEarlier, Alpha}),
     .programs = {"C:\\Alpha\\Alpha.exe", "C:\\Pexolar\\Pexolar.exe"},
     .listAfter = Lines({BadDate, Member("Pexolar", "Launcher", Earlier, "C:\\Moved\\"), Alpha}),
     .table = {"C:\\Moved\\Pexolar.exe", "C:\\Alpha\\Alpha.exe"},
     .names = {"Ann", "", ""},
     .appMoved = -1},
    // A stray quote costs its own field only: the names after it are read, and nothing is
    // written over it.
    {.name = "StrayQuoteInTheFamilyFile",
     .familyBefore = Lines({"7", "1", "-1", "\"Ad", "\"Ann\"", "\"Lee\"", "\"t6\"", "\"\""}),
     .listBefore = Lines({OwnEarlier, Alpha}),
     .programs = {"C:\\Alpha\\Alpha.exe"},
     .table = {"C:\\Pexolar\\Pexolar.exe", "C:\\Alpha\\Alpha.exe"},
     .names = {"Ann", "Lee", ""}},
    // A count that cannot be read: the list is read to its end and counted anew.
    {.name = "UnreadableCountInTheFamilyFile",
     .familyBefore = Lines({"7", "x1", "-1", "\"\"", "\"Ann\"", "\"\"", "\"\"", "\"\""}),
     .listBefore = Lines({OwnEarlier, Alpha}),
     .programs = {"C:\\Alpha\\Alpha.exe"},
     .keptAsDamaged = Lines({"7", "x1", "-1", "\"\"", "\"Ann\"", "\"\"", "\"\"", "\"\""}),
     .familyAfter = Family(1, "Ann"),
     .table = {"C:\\Pexolar\\Pexolar.exe", "C:\\Alpha\\Alpha.exe"},
     .names = {"Ann", "", ""}},
    // The family file's count never decides what of the list is read: one that cannot be
    // used costs no line and no registration, and the lines the list holds are counted
    // anew. A count below -1 is a line that cannot be read: the file is kept as it was.
    {.name = "CountBelowMinusOne",
     .familyBefore = Lines({"7", "-5", "-1", "\"\"", "\"Ann\"", "\"\"", "\"\"", "\"\""}),
     .listBefore = Lines({Alpha, OwnEarlier}),
     .programs = {"C:\\Alpha\\Alpha.exe"},
     .keptAsDamaged = Lines({"7", "-5", "-1", "\"\"", "\"Ann\"", "\"\"", "\"\"", "\"\""}),
     .familyAfter = Family(1, "Ann"),
     .table = {"C:\\Alpha\\Alpha.exe", "C:\\Pexolar\\Pexolar.exe"},
     .names = {"Ann", "", ""}},
    // A list far shorter than its count may have lost lines: reported, and counted anew.
    {.name = "CountAtTheIntegerLimit",
     .familyBefore = Family(2147483647, "Ann"),
     .listBefore = Lines({Alpha, OwnEarlier}),
     .programs = {"C:\\Alpha\\Alpha.exe"},
     .bugs = {"Pexolar:Bug:FamABGetGuruInfo"},
     .familyAfter = Family(1, "Ann"),
     .table = {"C:\\Alpha\\Alpha.exe", "C:\\Pexolar\\Pexolar.exe"},
     .names = {"Ann", "", ""}},
    // Another program added its line and left the count behind: the own line after it is
    // still found.
    {.name = "CountShortOfTheList",
     .familyBefore = Family(0, "Ann"),
     .listBefore = Lines({Alpha, OwnEarlier}),
     .programs = {"C:\\Alpha\\Alpha.exe"},
     .familyAfter = Family(1, "Ann"),
     .table = {"C:\\Alpha\\Alpha.exe", "C:\\Pexolar\\Pexolar.exe"},
     .names = {"Ann", "", ""}},
    // A version below 0 tells nothing of the fields after it: they are read, the names
    // kept, and the file is written whole at once, kept as it was beside it.
    {.name = "NegativeVersion",
     .familyBefore = Lines({"-1", "1", "4", "\"Al\"", "\"Alan\"", "\"Smith\"", "\"t6\"", "\"t7\""}),
     .listBefore = Lines({Alpha, OwnEarlier}),
     .programs = {"C:\\Alpha\\Alpha.exe"},
     .keptAsDamaged =
         Lines({"-1", "1", "4", "\"Al\"", "\"Alan\"", "\"Smith\"", "\"t6\"", "\"t7\""}),
     .familyAfter = Lines({"7", "1", "4", "\"Al\"", "\"Alan\"", "\"Smith\"", "\"t6\"", "\"t7\""}),
     .table = {"C:\\Alpha\\Alpha.exe", "C:\\Pexolar\\Pexolar.exe"},
     .names = {"Alan", "Smith", "Al"}},
    // An empty family file is cut off before its first line: reported, and written anew
    // from the list, which still registers this copy.
    {.name = "EmptyFamilyFile",
     .familyBefore = QByteArray(),
     .listBefore = Lines({Alpha, OwnEarlier}),
     .programs = {"C:\\Alpha\\Alpha.exe"},
     .bugs = {"Pexolar:Bug:FamAAGetFamilyInfo"},
     .keptAsDamaged = QByteArray(),
     .familyAfter = Family(1, ""),
     .table = {"C:\\Alpha\\Alpha.exe", "C:\\Pexolar\\Pexolar.exe"},
     .names = {"", "", ""}},
    // Each line is read in its own encoding: a line of the Windows program beside UTF-8
    // ones changes nothing of how they read, so the own folder still names this copy.
    {.name = "Windows1252LineBesideAUtf8OwnLine",
     .folder = "Caf\xc3\xa9\\",
     .familyBefore = Family(1, "Ann"),
     .listBefore = Lines({OwnInCafe, ZurichLatin1}),
     .table = {"C:\\Caf\xc3\xa9\\Pexolar.exe"},
     .names = {"Ann", "", ""}},
    // A line kept aside goes back byte for byte, in the encoding it was written in.
    {.name = "Windows1252LineWrittenBackByteForByte",
     .folder = "Moved\\",
     .familyBefore = Family(1, "Ann"),
     .listBefore = Lines({ZurichLatin1, OwnEarlier}),
     .programs = {"C:\\Pexolar\\Pexolar.exe"},
     .listAfter = Lines({ZurichLatin1, Member("Pexolar", "Launcher", Earlier, "C:\\Moved\\")}),
     .table = {"C:\\Moved\\Pexolar.exe"},
     .names = {"Ann", "", ""},
     .appMoved = -1}};

INSTANTIATE_TEST_SUITE_P(Cases, FamilyStarting, testing::ValuesIn(kStartCases),
                         [](const testing::TestParamInfo<StartCase> &param) {
                           return param.param.name;
                         });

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

TEST_F(FamilySaving, ANameChangeAfterStartUpIsWrittenOnceAndARefusedWriteIsTriedAgain) {
  Lay(0);
  fake.fs.PutFile(p.settings.FamilyFilePath, Family(0, "Ann"));
  fake.fs.PutFile(p.settings.GuruFilePath, Lines({OwnEarlier}));
  p.start.StartingUp = -1;
  FamilyStart(p);
  p.start.StartingUp = 0;
  // The name change stores the typed names in the saved record.
  p.family.FamilyRecordSaved.FirstName = "Anna";
  p.family.FamilyRecordSaved.NickName = "An";
  fake.fs.RefuseWrites("Permission denied");
  FamAASaveFamilyInfo(p);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(p.settings.FilesNotSaved.contains(p.settings.FamilyFilePath));

  fake.fs.AcceptWrites();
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

// A family file that cannot be read is never written over in that run, which says so once, naming
// it: not at start-up, where the list still registers this copy, nor for a name changed later.
TEST_F(FamilySaving, AFamilyFileThatCannotBeReadIsNeverWrittenOver) {
  Lay(0);
  fake.fs.PutFile(p.settings.FamilyFilePath, Family(0, "Ann"));
  fake.fs.PutFile(p.settings.GuruFilePath, Lines({Alpha, OwnEarlier}));
  fake.fs.PutFile("C:\\Alpha\\Alpha.exe", "program");
  fake.fs.FailOn("ReadFile", p.settings.FamilyFilePath);
  p.start.StartingUp = -1;
  messages.Answer(MessageReply::OK);
  EXPECT_FALSE(FamilyStart(p));
  EXPECT_FALSE(ui.calls.contains("ShowAgreement"));
  EXPECT_EQ(p.family.FamilyMyIndex, 1);
  p.start.StartingUp = 0;
  EXPECT_TRUE(TakeWrites().isEmpty());

  p.family.FamilyRecordSaved.FirstName = "Anna";
  FamAASaveFamilyInfo(p);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].key, "MessageDataFileUnreadable");
  EXPECT_TRUE(messages.shown[0].text.contains(p.settings.FamilyFilePath));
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
