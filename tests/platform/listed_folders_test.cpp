// Many existence checks at once answer as the checks one at a time do, whatever a run learnt from
// the folders it listed or opened on the way, and however the checks were shared among threads.

#include "long_check_list.h"
#include "platform/host/host_drives.h"
#include "platform/host/host_file_system.h"
#include "platform/host/listed_folders.h"
#include "temp_drives.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class ManyChecks : public testing::Test {
protected:
  void SetUp() override {
    temp.DrivesFile(QStringLiteral("c: fixed %1/c\n"));
    for (const char *file : {"c/Docs/a.txt", "c/Docs/b.txt", "c/Docs/Mixed.TXT", "c/Docs/Ä.txt",
                             "c/Docs/Case.txt", "c/Docs/Other.txt", "c/Progs/t1/t1.exe",
                             "c/Progs/t2/t2.exe", "c/Progs/t3/t3.exe", "c/Progs/t5"}) {
      temp.Write(QString::fromUtf8(file), "x");
    }
    temp.MakeFolder(QStringLiteral("c/Docs/sub"));
    temp.MakeFolder(QStringLiteral("c/Progs/t4"));
    const auto host = [&](const char *relative) {
      return QFile::encodeName(temp.Host(QString::fromUtf8(relative)));
    };
    ASSERT_EQ(::symlink("a.txt", host("c/Docs/to-file").constData()), 0);
    ASSERT_EQ(::symlink("sub", host("c/Docs/to-folder").constData()), 0);
    ASSERT_EQ(::symlink("nowhere", host("c/Docs/dangling").constData()), 0);
    // Links that lead nowhere, named as files beside them but for case: the first in name order
    // stands for all those names, a link before Case.txt and Other.txt before a link.
    ASSERT_EQ(::symlink("nowhere", host("c/Docs/CASE.TXT").constData()), 0);
    ASSERT_EQ(::symlink("nowhere", host("c/Docs/other.TXT").constData()), 0);
    // A name that is no valid text: no path spells it.
    const int invalid =
        ::open(host("c/Docs").append("/\xff.txt").constData(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(invalid, 0);
    ::close(invalid);
    ASSERT_EQ(::mkfifo(host("c/Docs/pipe").constData(), 0600), 0);
  }

  TempDrives temp;
  platform::host::HostDrives drives{temp.sources};
  platform::host::HostFileSystem fs{drives};
};

TEST_F(ManyChecks, AnswersAsTheChecksOneAtATime) {
  const QStringList paths = {"C:\\Docs\\a.txt",
                             "C:\\Docs\\b.txt",
                             "C:\\Docs\\A.TXT",
                             "C:\\docs\\a.txt",
                             "C:\\Docs\\mixed.txt",
                             "C:\\Docs\\Mixed.TXT",
                             "C:\\Docs\\Ä.txt",
                             "C:\\Docs\\ä.txt",
                             "C:\\Docs\\none.txt",
                             "C:\\Docs\\sub",
                             "C:\\Docs\\SUB",
                             "C:\\Docs\\to-file",
                             "C:\\Docs\\to-folder",
                             "C:\\Docs\\dangling",
                             "C:\\Docs\\pipe",
                             "C:\\Docs\\..\\Docs\\a.txt",
                             "C:/Docs/a.txt",
                             "C:\\Docs\\sub\\",
                             "C:\\Progs\\t1\\t1.exe",
                             "C:\\Progs\\t2\\t2.exe",
                             "C:\\Progs\\T3\\t3.exe",
                             "C:\\Progs\\t3\\T3.EXE",
                             "C:\\Progs\\t4\\t4.exe",
                             "C:\\Progs\\t4",
                             "C:\\Progs\\t5\\x.exe",
                             "C:\\Progs\\t6\\t6.exe",
                             "C:\\Progs\\t5",
                             "Q:\\Docs\\a.txt",
                             "C:\\",
                             "C:\\Docs",
                             "C:\\Docs\\Case.txt",
                             "C:\\Docs\\case.txt",
                             "C:\\Docs\\CASE.TXT",
                             "C:\\Docs\\other.TXT",
                             "C:\\Docs\\\xef\xbf\xbd.txt"};
  std::vector<std::pair<bool, bool>> alone;
  for (const QString &path : paths) {
    alone.emplace_back(fs.FileExists(path), fs.FolderExists(path));
  }
  ASSERT_TRUE(alone[0].first && alone[2].first && alone[9].second && alone[11].first &&
              alone[12].second && alone[14].first && alone[18].first && alone[30].first)
      << "the files were not made as meant";

  {
    platform::host::ListedFolders run(drives.Table(),
                                      platform::host::ListedFolders::FoldersHeldOpen);
    const auto kind = [](std::pair<bool, bool> fileAndFolder) {
      using Kind = platform::host::ListedFolders::Kind;
      return fileAndFolder.first ? Kind::File : fileAndFolder.second ? Kind::Folder : Kind::Missing;
    };
    // Asked again and again, so every folder on the way is listed or opened.
    for (int round = 0; round < 3; ++round) {
      for (qsizetype i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(run.KindOf(paths[i]), kind(alone[static_cast<std::size_t>(i)]))
            << paths[i].toStdString();
      }
    }
  }
  // Asked all at once, in a list long enough to be shared among threads.
  const LongCheckList many(paths, alone);
  EXPECT_EQ(fs.FilesExist(many.paths), many.files);
  EXPECT_EQ(fs.FoldersExist(many.paths), many.folders);
  // Nothing learnt outlives the checks.
  ASSERT_TRUE(QFile::remove(temp.Host(QStringLiteral("c/Docs/b.txt"))));
  ASSERT_TRUE(QFile::remove(temp.Host(QStringLiteral("c/Progs/t2/t2.exe"))));
  std::vector<bool> now = many.files;
  for (qsizetype i = 0; i < many.paths.size(); ++i) {
    if (many.paths[i] == QStringLiteral("C:\\Docs\\b.txt") ||
        many.paths[i] == QStringLiteral("C:\\Progs\\t2\\t2.exe")) {
      now[static_cast<std::size_t>(i)] = false;
    }
  }
  EXPECT_EQ(fs.FilesExist(many.paths), now);
}

// The read of a long list looks from many folders. Few of them are held open, so the program can
// still open its files while the run lasts; a look from the others names the whole path.
TEST(ManyChecksOfALongList, HoldsFewFoldersOpenAndAnswersFromTheRest) {
  TempDrives temp;
  temp.DrivesFile(QStringLiteral("c: fixed %1/c\n"));
  constexpr int Folders = 300;
  const auto program = [](int folder, const char *file) {
    return QStringLiteral("Many/F%1/Bin/%2").arg(folder).arg(QLatin1String(file));
  };
  for (int folder = 0; folder < Folders; ++folder) {
    temp.Write(QStringLiteral("c/") + program(folder, "there.exe"), "x");
  }
  platform::host::HostDrives drives{temp.sources};
  platform::host::HostFileSystem fs{drives};
  const auto windowsPath = [&](int folder, const char *file) {
    return QStringLiteral("C:\\") + program(folder, file).replace(QLatin1Char('/'), '\\');
  };

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  const auto open = static_cast<rlim_t>(
      QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
  rlimit tight = saved;
  tight.rlim_cur = open + platform::host::ListedFolders::FoldersHeldOpen + 16;
  ASSERT_LE(tight.rlim_cur, saved.rlim_max);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
  // A missing program first: each folder on the way is listed or looked from before the program
  // beside it is asked about.
  QStringList paths;
  std::vector<bool> there;
  for (int folder = 0; folder < Folders; ++folder) {
    paths << windowsPath(folder, "gone.exe") << windowsPath(folder, "there.exe");
    there.insert(there.end(), {false, true});
  }
  // A file opened again and again while the checks are under way.
  std::atomic<bool> done = false, starved = false;
  std::thread opener([&] {
    while (!done) {
      QFile list(temp.Host(QStringLiteral("c/") + program(0, "there.exe")));
      starved = starved || !list.open(QIODevice::ReadOnly);
    }
  });
  EXPECT_EQ(fs.FilesExist(paths), there);
  done = true;
  opener.join();
  EXPECT_FALSE(starved) << "the checks held every descriptor";
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
}

} // namespace
