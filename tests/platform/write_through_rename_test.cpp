// Writing a data file whole on the host: the file is replaced by a rename, so nothing but the file
// itself is left in its folder, and what the file was stays as it was around the content.

#include "platform/host/write_through_rename.h"
#include "platform/write_leftovers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class WriteThroughRenameTest : public testing::Test {
protected:
  QString Path(const QString &name) const { return folder.path() + QLatin1Char('/') + name; }
  QStringList Entries() const {
    return QDir(folder.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
  static QByteArray Content(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
  }
  static int Mode(const QString &path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777)
                                                                    : -1;
  }

  QTemporaryDir folder;
};

TEST_F(WriteThroughRenameTest, ReplacesTheFileKeepingItsPermissionsAndLeavesNothingBeside) {
  const QString list = Path(QStringLiteral("ListWeb.Tolvane"));
  ASSERT_TRUE(platform::host::WriteThroughRename(list, "one\r\n"));
  ASSERT_EQ(::chmod(QFile::encodeName(list).constData(), 0640), 0);
  ASSERT_TRUE(platform::host::WriteThroughRename(list, "two\r\n"));
  EXPECT_EQ(Content(list), "two\r\n");
  EXPECT_EQ(Mode(list), 0640);
  EXPECT_EQ(Entries(), QStringList({"ListWeb.Tolvane"}));
}

TEST_F(WriteThroughRenameTest, WritesThroughALinkWhichStaysALink) {
  const QString real = Path(QStringLiteral("real.Tolvane"));
  const QString link = Path(QStringLiteral("ListWeb.Tolvane"));
  ASSERT_TRUE(platform::host::WriteThroughRename(real, "old\r\n"));
  ASSERT_TRUE(QFile::link(real, link));
  ASSERT_TRUE(platform::host::WriteThroughRename(link, "new\r\n"));
  EXPECT_EQ(Content(real), "new\r\n");
  EXPECT_EQ(QFile::symLinkTarget(link), real);
}

TEST_F(WriteThroughRenameTest, AFailedWriteLeavesNoTemporaryFile) {
  const QString folderInTheWay = Path(QStringLiteral("ListWeb.Tolvane"));
  ASSERT_TRUE(QDir().mkdir(folderInTheWay));
  EXPECT_FALSE(platform::host::WriteThroughRename(folderInTheWay, "x"));
  EXPECT_FALSE(platform::host::WriteThroughRename(Path(QStringLiteral("none/List.Tolvane")), "x"));
  EXPECT_EQ(Entries(), QStringList({"ListWeb.Tolvane"}));
}

// The names the writes go through are the ones the start-up's cleanup knows as leftovers.
TEST(WriteLeftovers, ANameMadeForAFileIsKnownAsItsLeftoverOnly) {
  const QString name = platform::WriteLeftoverName(u"Set.Tolvane", u"k3x9q0");
  EXPECT_EQ(name, ".Set.Tolvane.pexolar-write-k3x9q0");
  EXPECT_TRUE(platform::IsWriteLeftoverOf(name, u"Set.Tolvane"));
  EXPECT_FALSE(platform::IsWriteLeftoverOf(name, u"set.tolvane"));
  EXPECT_FALSE(platform::IsWriteLeftoverOf(name, u"Set.Tolvan"));
}

} // namespace
