// A rename in the Launch List pane as the list file shows it after the exit: read from the file at
// start, renamed through the pane's frame, written back at exit, byte for byte. Files edited by
// hand can hold two entries of one name, and names and paths that differ only in case.

#include "core/data/data_folders.h"
#include "tests/support/crlf_lines.h"
#include "tests/windows/choose/launch_list_fixture.h"
#include "windows/choose/frm_choose.h"

#include <ostream>

namespace {

struct RenameCase {
  const char *what;
  QByteArrayList before; // the Program list file's records at start
  int selected;          // the entry renamed, in the list's sorted order
  const char *newName;
  const char *refusal; // the message key shown, or "" when the rename is made
  QByteArrayList after;
};

void PrintTo(const RenameCase &c, std::ostream *os) { *os << c.what; }

// Two entries sharing a name; two entries of their own names.
const QByteArrayList TwoTools{R"("Tool","C:\Tools\a.exe")", R"("Tool","C:\Tools\b.exe")"};
const QByteArrayList HelloNotes{R"("Hello","C:\Tools\hello.exe")",
                                R"("Notes","C:\Tools\notes.exe")"};

class RenameInFile : public LaunchListTest, public ::testing::WithParamInterface<RenameCase> {
protected:
  RenameInFile() {
    p.start.SystemDriveRoot = "C:\\";
    AtStartSetFileFolder(p, 0);
    for (const char *target :
         {"C:\\Tools\\a.exe", "C:\\Tools\\b.exe", "C:\\Tools\\tool.exe", "C:\\Tools\\TOOL.exe",
          "C:\\Tools\\hello.exe", "C:\\Tools\\notes.exe"})
      fake.fs.PutFile(target, "x");
  }
};

TEST_P(RenameInFile, LeavesEveryOtherEntryInTheFileAsItWas) {
  const RenameCase &rename = GetParam();
  fake.fs.PutFile(p.settings.ListProgPath, CrLfLines(rename.before));
  p.settings.LastIndexProg = static_cast<int>(rename.before.size()) - 1;
  OpenPane();
  ASSERT_EQ(p.lists.ListItem[GroupProgram].Count(), rename.before.size());
  const bool refused = *rename.refusal != '\0';
  if (refused)
    messages.Answer(MessageReply::OK);

  c().ComboListItemName[GroupProgram].setListIndex(rename.selected);
  tk::test::Click(c().ImageListRename[GroupProgram]);
  tk::test::Type(c().TextListRename[GroupProgram], QString::fromUtf8(rename.newName) + "\r");
  EXPECT_THROW(bar.PictureExit_Click(), platform::Ended);

  if (refused) {
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].key, rename.refusal);
  } else {
    EXPECT_TRUE(messages.shown.empty());
  }
  EXPECT_EQ(fake.fs.Content(p.settings.ListProgPath).value_or("no file").toStdString(),
            CrLfLines(rename.after).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    LaunchList, RenameInFile,
    ::testing::Values(
        RenameCase{"the second of two entries sharing a name",
                   TwoTools,
                   1,
                   "Zed",
                   "",
                   {R"("Tool","C:\Tools\a.exe")", R"("Zed","C:\Tools\b.exe")"}},
        RenameCase{"the first of two entries sharing a name",
                   TwoTools,
                   0,
                   "Zed",
                   "",
                   {R"("Tool","C:\Tools\b.exe")", R"("Zed","C:\Tools\a.exe")"}},
        RenameCase{"the second of two entries sharing a name, paths differing only in case",
                   {R"("Tool","C:\Tools\tool.exe")", R"("Tool","C:\Tools\TOOL.exe")"},
                   1,
                   "Zed",
                   "",
                   {R"("Tool","C:\Tools\tool.exe")", R"("Zed","C:\Tools\TOOL.exe")"}},
        RenameCase{"one of two entries sharing a name, to that name in another case", TwoTools, 1,
                   "TOOL", "MessageNameAlreadyListed", TwoTools},
        RenameCase{"to another entry's name in another case", HelloNotes, 0, "notes",
                   "MessageNameAlreadyListed", HelloNotes},
        RenameCase{"to another entry's name exactly", HelloNotes, 0, "Notes",
                   "MessageNameAlreadyListed", HelloNotes},
        RenameCase{"to its own name in another case",
                   HelloNotes,
                   1,
                   "NOTES",
                   "",
                   {R"("Hello","C:\Tools\hello.exe")", R"("NOTES","C:\Tools\notes.exe")"}}));

} // namespace
