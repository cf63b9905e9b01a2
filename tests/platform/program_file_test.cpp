// The one rule that says which files are started as programs: the type the shared MIME database
// gives (the name first, the content where the name says nothing), the executable bit, and what
// kind of entry the file system holds.

#include "platform/program_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QByteArray script = "#!/bin/sh\necho ran\n";
const QByteArray elf = QByteArray::fromHex("7f454c4602010100000000000000000002003e00");

enum class Entry { File, ExecutableFile, Folder, Fifo, LinkToFile };

struct RuleCase {
  const char *label;
  const char *name;
  QByteArray content;
  Entry entry;
  bool program;
};

void PrintTo(const RuleCase &c, std::ostream *os) { *os << c.label; }

class ProgramFileRule : public testing::TestWithParam<RuleCase> {
protected:
  QTemporaryDir dir;
};

TEST_P(ProgramFileRule, StartsOnlyWhatTheDesktopTakesForAProgram) {
  const RuleCase &c = GetParam();
  const QString path = dir.filePath(QString::fromUtf8(c.name));
  const QString target = dir.filePath(QStringLiteral("target"));
  constexpr auto runs = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
  switch (c.entry) {
  case Entry::Folder:
    ASSERT_TRUE(QDir().mkpath(path));
    break;
  case Entry::Fifo:
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0700), 0);
    break;
  case Entry::LinkToFile: {
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.content);
    file.close();
    ASSERT_TRUE(file.setPermissions(runs));
    ASSERT_TRUE(QFile::link(target, path));
    break;
  }
  case Entry::File:
  case Entry::ExecutableFile: {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.content);
    file.close();
    ASSERT_TRUE(file.setPermissions(
        c.entry == Entry::ExecutableFile ? runs : QFile::ReadOwner | QFile::WriteOwner));
    break;
  }
  }
  EXPECT_EQ(platform::IsProgramFile(QFileInfo(path)), c.program);
}

INSTANTIATE_TEST_SUITE_P(
    NameContentBitAndEntry, ProgramFileRule,
    testing::Values(
        // The name's type decides, whatever the content.
        RuleCase{"ScriptNamedAsText", "notes.txt", script, Entry::ExecutableFile, false},
        RuleCase{"ProgramNamedAsPicture", "photo.jpg", elf, Entry::ExecutableFile, false},
        RuleCase{"ScriptNamedAsDocument", "report.pdf", script, Entry::ExecutableFile, false},
        RuleCase{"ShellScript", "tool.sh", script, Entry::ExecutableFile, true},
        RuleCase{"PythonScriptWithoutItsFirstLine", "tool.py", "print(1)\n", Entry::ExecutableFile,
                 true},
        RuleCase{"ProgramNamedExe", "Tool.exe", elf, Entry::ExecutableFile, true},
        RuleCase{"ScriptNamedExe", "Tool.exe", script, Entry::ExecutableFile, true},
        // A name that says nothing: the content decides.
        RuleCase{"ScriptWithoutExtension", "tool", script, Entry::ExecutableFile, true},
        RuleCase{"ProgramWithoutExtension", "viewer", elf, Entry::ExecutableFile, true},
        RuleCase{"TextWithoutExtension", "notes", "only text\n", Entry::ExecutableFile, false},
        RuleCase{"EmptyFile", "empty", "", Entry::ExecutableFile, false},
        // A program the user may not execute is not started.
        RuleCase{"ScriptNotExecutable", "tool.sh", script, Entry::File, false},
        RuleCase{"ProgramNotExecutable", "viewer", elf, Entry::File, false},
        // Only a file is started; a link is taken for the file it names, under its own name.
        RuleCase{"FolderNamedAsScript", "tool.sh", {}, Entry::Folder, false},
        RuleCase{"Fifo", "tool", {}, Entry::Fifo, false},
        RuleCase{"LinkToScript", "tool", script, Entry::LinkToFile, true},
        RuleCase{"LinkNamedAsTextToScript", "notes.txt", script, Entry::LinkToFile, false}),
    [](const testing::TestParamInfo<RuleCase> &row) { return std::string(row.param.label); });

} // namespace
