// Items whose file or folder is missing when the program starts (a drive not plugged in, a
// removable drive's folders moved away): a whole start and exit, the list files before and after
// byte for byte, then a start with the targets back.

#include "core/lists/launch_list_remove.h"
#include "tests/support/crlf_lines.h"
#include "tests/windows/whole_run.h"

#include <functional>
#include <map>
#include <ostream>

namespace {

const QString Fixed = "C:\\Tolvane\\Tolva Apps\\Pexolar\\";
const QString Travelling = "E:\\Tolvane\\Tolva Apps\\Pexolar\\";
const QString PerComputer = "E:\\Tolvane\\TESTPC\\Pexolar\\";

// Set.Tolvane with the Folder list's last index; the bar where the exit leaves it.
QByteArray SetFile(int bits, int lastIndexFold) {
  return CrLfLines({"10", QByteArray::number(bits), "1200", "1200", "\"\"", "-1",
                    QByteArray::number(lastIndexFold), "-1", "8", "2", "0"});
}

const QByteArray Folders = CrLfLines({R"("Docs","C:\Docs")", R"("Stick","F:\Photos")"});
// A record the Windows program wrote, in its code page: "Müller","F:\Müller".
const QByteArray MullerLatin1 = "\"M\xfcller\",\"F:\\M\xfcller\"";
const QByteArray StickFolders = CrLfLines({R"("Photos","#:\Photos")", R"("Songs","#:\Songs")"});

// One start of the program, every message answered No, and the entries it offers in a group.
struct ProgramStart : WholeRun {
  explicit ProgramStart(platform::fake::FakePlatform &fake) : WholeRun(fake) {
    messages.AnswerEvery(MessageReply::Cancel);
    Start();
  }
  QStringList Offered(int g) const {
    const ListPair &pair = p.lists.ListItem[static_cast<std::size_t>(g)];
    QStringList entries;
    for (int i = 0; i < pair.Count(); ++i)
      entries << pair.Names.At(i) + "=" + pair.Paths.At(i);
    return entries;
  }
};

struct MissingCase {
  const char *what;
  bool removable;
  std::map<QString, QByteArray> files; // the data files the copy starts with
  std::function<void(Program &)> duringRun;
  QStringList offered;                 // the Folder group while targets are missing
  std::map<QString, QByteArray> after; // the files after the exit, byte for byte
  std::function<void(platform::fake::FakePlatform &)> back; // the targets come back
  QStringList offeredBack;                                  // the Folder group at the next start
};

void PrintTo(const MissingCase &c, std::ostream *os) { *os << c.what; }

class MissingTarget : public testing::TestWithParam<MissingCase> {
protected:
  void Prepare(bool removable, const std::map<QString, QByteArray> &files) {
    fake.fs.PutFolder("C:\\Docs");
    fake.fs.PutFolder("C:\\Music");
    const QString family = removable ? "E:\\Tolvane\\Brenmoor\\" : "C:\\Tolvane\\Brenmoor\\";
    if (removable) {
      fake.drives.SetDrive('E', platform::Removable);
      fake.system.appFolder = "E:\\Pexolar";
    }
    fake.fs.PutFile(fake.system.appFolder + "\\Pexolar.exe", "program");
    fake.fs.PutFile(family + "Brenmoor.Tolvane",
                    CrLfLines({"7", "0", "-1", "\"\"", "\"Ann\"", "\"\"", "\"\"", "\"\""}));
    fake.fs.PutFile(family + "Guru.Tolvane",
                    CrLfLines({removable ? R"("Pexolar","Launcher",223100123,"#:\Pexolar\")"
                                         : R"("Pexolar","Launcher",223100123,"C:\Pexolar\")"}));
    for (const auto &[file, content] : files)
      fake.fs.PutFile(file, content);
  }

  platform::fake::FakePlatform fake;
};

TEST_P(MissingTarget, IsNotOfferedButStaysInItsFileAndComesBackWithItsTarget) {
  const MissingCase &c = GetParam();
  Prepare(c.removable, c.files);
  {
    ProgramStart run(fake);
    EXPECT_EQ(run.Offered(GroupFolder), c.offered);
    if (c.duringRun)
      c.duringRun(run.p);
    run.Exit();
    EXPECT_TRUE(run.messages.shown.empty());
  }
  for (const auto &[file, content] : c.after) {
    SCOPED_TRACE(file.toStdString());
    EXPECT_EQ(fake.fs.Content(file), content);
  }
  c.back(fake);
  ProgramStart next(fake);
  EXPECT_EQ(next.Offered(GroupFolder), c.offeredBack);
  EXPECT_TRUE(next.messages.shown.empty());
}

void PlugTheDrive(platform::fake::FakePlatform &fake) {
  fake.drives.SetDrive('F', platform::Removable);
  fake.fs.PutFolder("F:\\Photos");
}

void MoveTheFoldersBack(platform::fake::FakePlatform &fake) {
  fake.fs.PutFolder("E:\\Photos");
  fake.fs.PutFolder("E:\\Songs");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MissingTarget,
    testing::Values(
        MissingCase{
            "AFolderOnADriveNotPluggedIn",
            false,
            {{Fixed + "Set.Tolvane", SetFile(57, 1)}, {Fixed + "ListFold.Tolvane", Folders}},
            {},
            {"Docs=C:\\Docs"},
            {{Fixed + "ListFold.Tolvane", Folders}, {Fixed + "Set.Tolvane", SetFile(57, 1)}},
            PlugTheDrive,
            {"Docs=C:\\Docs", "Stick=F:\\Photos"}},
        // The record stays among the others in name order, as the file holds them.
        MissingCase{
            "AFolderAddedMeanwhile",
            false,
            {{Fixed + "Set.Tolvane", SetFile(57, 1)}, {Fixed + "ListFold.Tolvane", Folders}},
            [](Program &p) {
              p.lists.ListItem[GroupFolder].Insert("Music", "C:\\Music");
              p.lists.HDDItem[GroupFolder].Insert("Music", "C:\\Music");
            },
            {"Docs=C:\\Docs"},
            {{Fixed + "ListFold.Tolvane", CrLfLines({R"("Docs","C:\Docs")", R"("Music","C:\Music")",
                                                     R"("Stick","F:\Photos")"})},
             {Fixed + "Set.Tolvane", SetFile(57, 2)}},
            PlugTheDrive,
            {"Docs=C:\\Docs", "Music=C:\\Music", "Stick=F:\\Photos"}},
        // The line is written back as the file held it, in the Windows program's code page,
        // although the list around it is written anew in UTF-8.
        MissingCase{
            "AFolderInTheWindowsProgramsEncodingBesideAFolderAdded",
            false,
            {{Fixed + "Set.Tolvane", SetFile(57, 1)},
             {Fixed + "ListFold.Tolvane", CrLfLines({R"("Docs","C:\Docs")", MullerLatin1})}},
            [](Program &p) {
              p.lists.ListItem[GroupFolder].Insert("Music", "C:\\Music");
              p.lists.HDDItem[GroupFolder].Insert("Music", "C:\\Music");
            },
            {"Docs=C:\\Docs"},
            {{Fixed + "ListFold.Tolvane",
              CrLfLines({R"("Docs","C:\Docs")", R"("Music","C:\Music")", MullerLatin1})},
             {Fixed + "Set.Tolvane", SetFile(57, 2)}},
            [](platform::fake::FakePlatform &fake) {
              fake.drives.SetDrive('F', platform::Removable);
              fake.fs.PutFolder(QString::fromUtf8("F:\\M\xc3\xbcller"));
            },
            {"Docs=C:\\Docs", "Music=C:\\Music",
             QString::fromUtf8("M\xc3\xbcller=F:\\M\xc3\xbcller")}},
        // The list the user sees is emptied; the record whose target is missing stays.
        MissingCase{
            "EveryOtherFolderRemoved",
            false,
            {{Fixed + "Set.Tolvane", SetFile(57, 1)}, {Fixed + "ListFold.Tolvane", Folders}},
            [](Program &p) { RemoveAllListed(p, GroupFolder); },
            {"Docs=C:\\Docs"},
            {{Fixed + "ListFold.Tolvane", CrLfLines({R"("Stick","F:\Photos")"})},
             {Fixed + "Set.Tolvane", SetFile(57, 0)}},
            PlugTheDrive,
            {"Stick=F:\\Photos"}},
        // One start with the removable drive's folders moved away leaves its list and its count.
        MissingCase{"EveryFolderOfTheRemovableDriveMovedAway",
                    true,
                    {{PerComputer + "Set.Tolvane", SetFile(56, -1)},
                     {Travelling + "USBData.Tolvane", CrLfLines({"3", "-1", "1", "-1"})},
                     {Travelling + "ListUSBFold.Tolvane", StickFolders}},
                    {},
                    {},
                    {{Travelling + "ListUSBFold.Tolvane", StickFolders},
                     {Travelling + "USBData.Tolvane", CrLfLines({"3", "-1", "1", "-1"})}},
                    MoveTheFoldersBack,
                    {"Photos=E:\\Photos", "Songs=E:\\Songs"}}),
    [](const testing::TestParamInfo<MissingCase> &c) { return std::string(c.param.what); });

// Once its target is back, the item is one like any other: removed, it is gone from its file.
TEST_F(MissingTarget, OnceBackTheItemIsRemovedAsAnyOther) {
  Prepare(false, {{Fixed + "Set.Tolvane", SetFile(57, 1)}, {Fixed + "ListFold.Tolvane", Folders}});
  ProgramStart(fake).Exit();
  PlugTheDrive(fake);
  ProgramStart back(fake);
  EXPECT_TRUE(RemoveListedItem(back.p, GroupFolder, "Stick", "F:\\Photos"));
  back.Exit();
  EXPECT_EQ(fake.fs.Content(Fixed + "ListFold.Tolvane"), CrLfLines({R"("Docs","C:\Docs")"}));
}

} // namespace
