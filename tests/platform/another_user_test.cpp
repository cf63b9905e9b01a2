// Another local user's files, links and locks, and what is no regular file: nothing of another
// user's is read, written over or written through, a FIFO never holds a reader, and a lock another
// user holds is told apart. The ownership cases need root, which may give a file to any user.

#include "platform/host/host_drives.h"
#include "platform/host/host_file_system.h"
#include "platform/host/host_system.h"

#include "temp_drives.h"

#include <QFile>

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A user id no account has.
uid_t FreeUserId() {
  uid_t uid = 61000;
  while (::getpwuid(uid) != nullptr) {
    ++uid;
  }
  return uid;
}

QByteArray Name(const QString &hostPath) { return QFile::encodeName(hostPath); }

int ModeOf(const QString &hostPath) {
  struct stat info {};
  return ::stat(Name(hostPath).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

class HostFilesTest : public testing::Test {
protected:
  HostFilesTest() {
    temp.MakeFolder(QStringLiteral("c/Data"));
    temp.DrivesFile(QStringLiteral("c: fixed %1/c\n"));
  }
  QString Host(const QString &relative) const { return temp.Host(QStringLiteral("c/") + relative); }
  void Put(const QString &relative, const QByteArray &content) {
    temp.Write(QStringLiteral("c/") + relative, content);
  }
  QByteArray Content(const QString &relative) const {
    QFile file(Host(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
  }
  void Link(const QString &relative, const QString &target) {
    ASSERT_EQ(::symlink(Name(target).constData(), Name(Host(relative)).constData()), 0);
  }

  TempDrives temp;
  platform::host::HostDrives drives{temp.sources};
  platform::host::HostFileSystem fs{drives};
};

class AnotherUsersFiles : public HostFilesTest {
protected:
  void SetUp() override {
    if (::getuid() != 0) {
      GTEST_SKIP() << "only root can give a file to another user";
    }
  }
  // Gives what stands at the path (a link itself, not what it leads to) to another user.
  void GiveAway(const QString &relative) {
    ASSERT_EQ(::lchown(Name(Host(relative)).constData(), other, other), 0);
  }
  const uid_t other = FreeUserId();
};

// Each way another user's file can stand where a data file is: never read, never written over
// or through, and what it leads to is left as it was.
TEST_F(AnotherUsersFiles, AreNeitherReadNorWrittenNorWrittenThrough) {
  struct Case {
    const char *what;
    std::function<void()> lay; // lays C:\Data\List.txt
    const char *untouched;     // the file that must keep "theirs"
  };
  const Case cases[] = {
      {"a file of another user's",
       [this] {
         Put("Data/List.txt", "theirs");
         GiveAway("Data/List.txt");
       },
       "Data/List.txt"},
      {"a link to another user's file",
       [this] {
         Put("Elsewhere/notes.txt", "theirs");
         GiveAway("Elsewhere/notes.txt");
         Link("Data/List.txt", Host("Elsewhere/notes.txt"));
       },
       "Elsewhere/notes.txt"},
      {"another user's link to the user's own file",
       [this] {
         Put("Home/notes.txt", "theirs");
         Link("Data/List.txt", Host("Home/notes.txt"));
         GiveAway("Data/List.txt");
       },
       "Home/notes.txt"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(Host("Data/List.txt"));
    c.lay();
    const QString path = QStringLiteral("C:\\Data\\List.txt");
    EXPECT_TRUE(fs.OwnedByAnotherUser(path));
    EXPECT_THROW(fs.ReadFile(path), platform::Failure);
    EXPECT_THROW(fs.WriteFile(path, "ours"), platform::WriteRefused);
    EXPECT_THROW(fs.CopyFile(path, QStringLiteral("C:\\Data\\List.txt.damaged")),
                 platform::Failure);
    EXPECT_EQ(Content(QString::fromUtf8(c.untouched)), "theirs");
    EXPECT_FALSE(QFile::exists(Host("Data/List.txt.damaged")));
  }
}

// A link of another user's that leads nowhere yet would make the file wherever it points.
TEST_F(AnotherUsersFiles, ALinkOfAnotherUserToNothingIsNotWrittenThrough) {
  Link("Data/List.txt", Host("Home/new.txt"));
  GiveAway("Data/List.txt");
  temp.MakeFolder(QStringLiteral("c/Home"));
  EXPECT_TRUE(fs.OwnedByAnotherUser(QStringLiteral("C:\\Data\\List.txt")));
  EXPECT_THROW(fs.WriteFile(QStringLiteral("C:\\Data\\List.txt"), "ours"), platform::WriteRefused);
  EXPECT_FALSE(QFile::exists(Host("Home/new.txt")));
}

TEST_F(AnotherUsersFiles, AFolderOfAnotherUserOrALinkToItIsAnotherUsers) {
  temp.MakeFolder(QStringLiteral("c/Theirs"));
  ASSERT_EQ(::chown(Name(Host("Theirs")).constData(), other, other), 0);
  Link("Data/Linked", Host("Theirs"));
  EXPECT_TRUE(fs.OwnedByAnotherUser(QStringLiteral("C:\\Theirs\\")));
  EXPECT_TRUE(fs.OwnedByAnotherUser(QStringLiteral("C:\\Data\\Linked\\")));
  EXPECT_FALSE(fs.OwnedByAnotherUser(QStringLiteral("C:\\Data\\")));
}

// A user's own links keep working: data kept in a synced folder, say, read and written through,
// and a link to a file not made yet makes it.
TEST_F(HostFilesTest, TheUsersOwnLinksAreReadAndWrittenThrough) {
  Put("Synced/List.txt", "one");
  Link("Data/List.txt", Host("Synced/List.txt"));
  Link("Data/New.txt", Host("Synced/New.txt"));
  EXPECT_FALSE(fs.OwnedByAnotherUser(QStringLiteral("C:\\Data\\List.txt")));
  EXPECT_FALSE(fs.OwnedByAnotherUser(QStringLiteral("C:\\Data\\New.txt")));
  EXPECT_EQ(fs.ReadFile(QStringLiteral("C:\\Data\\List.txt")), "one");
  fs.WriteFile(QStringLiteral("C:\\Data\\List.txt"), "two");
  fs.WriteFile(QStringLiteral("C:\\Data\\New.txt"), "new");
  EXPECT_EQ(Content("Synced/List.txt"), "two");
  EXPECT_EQ(Content("Synced/New.txt"), "new");
  EXPECT_TRUE(QFileInfo(Host("Data/List.txt")).isSymLink());
}

// A damaged copy is readable by no one the file it copies is not readable by.
TEST_F(HostFilesTest, ACopyHasThePermissionsOfItsFile) {
  Put("Data/List.txt", "private");
  ASSERT_EQ(::chmod(Name(Host("Data/List.txt")).constData(), 0600), 0);
  fs.CopyFile(QStringLiteral("C:\\Data\\List.txt"), QStringLiteral("C:\\Data\\List.txt.damaged"));
  EXPECT_EQ(Content("Data/List.txt.damaged"), "private");
  EXPECT_EQ(ModeOf(Host("Data/List.txt.damaged")), 0600);
}

// A FIFO with no writer would hold an open for reading until one came: the read fails at once.
TEST_F(HostFilesTest, AFifoInPlaceOfAFileFailsTheReadAtOnce) {
  ASSERT_EQ(::mkfifo(Name(Host("Data/List.txt")).constData(), 0600), 0);
  auto read = std::async(std::launch::async, [&] {
    try {
      fs.ReadFile(QStringLiteral("C:\\Data\\List.txt"));
      return false;
    } catch (const platform::Failure &) {
      return true;
    }
  });
  if (read.wait_for(std::chrono::seconds(1)) != std::future_status::ready) {
    // Lets a blocked reader go, so that the test ends.
    ::close(::open(Name(Host("Data/List.txt")).constData(), O_WRONLY | O_NONBLOCK));
    ADD_FAILURE() << "the read waited for a writer";
  }
  EXPECT_TRUE(read.get());
}

TEST(HostDrivesFile, AFifoInPlaceOfTheDrivesFileIsATableOfNoDrives) {
  TempDrives temp;
  temp.MakeFolder(QStringLiteral("prefix"));
  const QString drivesFile = temp.Host(QStringLiteral("prefix/drives"));
  ASSERT_EQ(::mkfifo(Name(drivesFile).constData(), 0600), 0);
  platform::host::HostDrives drives{temp.sources};
  auto list = std::async(std::launch::async, [&] { return drives.List().size(); });
  if (list.wait_for(std::chrono::seconds(1)) != std::future_status::ready) {
    ::close(::open(Name(drivesFile).constData(), O_WRONLY | O_NONBLOCK));
    ADD_FAILURE() << "the drive table waited for a writer";
  }
  EXPECT_EQ(list.get(), 0u);
}

class DataFolderLockTest : public HostFilesTest {
protected:
  const QString lock = QStringLiteral("C:\\Data\\Pexolar.lock");
};

// Only its owner may open the lock: anyone who may open it may hold it.
TEST_F(DataFolderLockTest, IsTheOwnersAloneMadeNewOrLeftByAnEarlierRun) {
  for (const bool earlier : {false, true}) {
    SCOPED_TRACE(earlier ? "left by an earlier run" : "made new");
    QFile::remove(Host("Data/Pexolar.lock"));
    if (earlier) {
      Put("Data/Pexolar.lock", "");
      ASSERT_EQ(::chmod(Name(Host("Data/Pexolar.lock")).constData(), 0644), 0);
    }
    platform::host::HostSystem system(drives);
    EXPECT_EQ(system.LockDataFolder(lock), platform::System::DataFolderLock::Held);
    EXPECT_EQ(ModeOf(Host("Data/Pexolar.lock")), 0600);
  }
}

// A process of another user that opened the lock while others could, and holds it: told apart
// from a copy of the user's own.
TEST_F(DataFolderLockTest, HeldByAProcessOfAnotherUserIsToldApart) {
  if (::getuid() != 0) {
    GTEST_SKIP() << "only root can run a process as another user";
  }
  Put("Data/Pexolar.lock", "");
  ASSERT_EQ(::chmod(Name(Host("Data/Pexolar.lock")).constData(), 0666), 0);
  ASSERT_EQ(::chmod(Name(temp.root.path()).constData(), 0755), 0);
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const QByteArray path = Name(Host("Data/Pexolar.lock"));
  const uid_t other = FreeUserId();
  const pid_t child = ::fork();
  if (child == 0) {
    const int fd =
        ::setgid(other) == 0 && ::setuid(other) == 0 ? ::open(path.constData(), O_RDONLY) : -1;
    const char held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
    [[maybe_unused]] const ssize_t told = ::write(ready[1], &held, 1);
    ::pause();
    ::_exit(0);
  }
  char held = 0;
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  {
    platform::host::HostSystem system(drives);
    EXPECT_EQ(held, 'y');
    EXPECT_EQ(system.LockDataFolder(lock), platform::System::DataFolderLock::InUseByAnotherUser);
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
}

} // namespace
