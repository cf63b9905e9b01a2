#pragma once
// The end-to-end harness: the real Pexolar.exe on a private Xvfb display, with a private prefix,
// home and XDG folders, and an xdg-open stub first on PATH that records what it was asked to
// open. A test places the program on a drive of the prefix, starts it, drives its windows with
// xdotool, and reads the files it leaves.
//
// For example, a command typed into the bar of a freshly registered copy on drive C:
//
//   TEST_F(E2eTest, Example) {
//     Pexolar &run = Start(PlaceProgram(DriveC() + "/Apps/Pexolar"));
//     const Window bar = AcceptFirstStart(run, "Ada");
//     desktop().Type(bar, "w=example.org");
//     desktop().Key(bar, "Return");
//     EXPECT_TRUE(WaitUntil([&] { return !OpenerRecord().isEmpty(); }, 5000));
//     ExitByButton(run);
//     EXPECT_TRUE(ReadFile(FixedDataFolder() + "/Set.Tolvane").has_value());
//   }

#include "tests/e2e/desktop.h"
#include "tests/e2e/polling.h"
#include "tests/e2e/program_root.h"
#include "tests/e2e/x_display.h"

#include <QByteArray>
#include <QDateTime>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace e2e {

// Time limits of the waits, in milliseconds.
constexpr int WindowTimeoutMs = 15000;
constexpr int ExitTimeoutMs = 15000;

// Control positions in twips, as the windows lay them out.
namespace layout {
// The main bar: the exit button PictureExit inside PictureBackMain, which starts at 600.
constexpr int ExitLeft = 600 + 5280, ExitTop = 30, ExitSize = 235;
// The message window (5400 x 8652): OK button, Cancel button, the first of the name boxes.
constexpr int MessageWidth = 5400, MessageHeight = 8652;
constexpr int OkLeft = 4920, OkTop = 8160, CancelLeft = 4920, CancelTop = 240, ButtonSize = 168;
constexpr int FirstNameLeft = 240, FirstNameTop = 1080, NameWidth = 1572, NameHeight = 285;
// The agreement window: the accept box and the Continue button.
constexpr int AcceptLeft = 240, AcceptTop = 7200, AcceptSize = 255;
constexpr int ContinueLeft = 4920, ContinueTop = 8280;
} // namespace layout

// One start of the program.
class Pexolar {
public:
  // Starts the program at exe; what it says goes to the file log.
  Pexolar(const Desktop &desktop, const QString &exe, const QProcessEnvironment &environment,
          const QString &log);
  ~Pexolar(); // kills the program if it still runs
  Pexolar(const Pexolar &) = delete;
  Pexolar &operator=(const Pexolar &) = delete;

  qint64 Pid() const { return pid_; }
  // The display it runs on.
  const Desktop &desktop() const { return desktop_; }
  bool Running();
  // The exit status once the program ended within the time; nullopt if it still runs or crashed.
  std::optional<int> WaitForExit(int timeoutMs = ExitTimeoutMs);
  // What the program wrote to stderr and stdout so far (for failure reports).
  QString Output() const;

  // Waits for a showing window of the program that matches; nullopt after the time.
  std::optional<Window> WaitForWindow(const std::function<bool(const Window &)> &match,
                                      int timeoutMs = WindowTimeoutMs);
  // Waits until no showing window matches.
  bool WaitForNoWindow(const std::function<bool(const Window &)> &match,
                       int timeoutMs = WindowTimeoutMs);
  // The main bar, the agreement window, a message window, the help window: each fails the test
  // when it does not show within the time.
  Window MainBar();
  Window Agreement();
  Window Message();
  Window Help();

  static bool IsMainBar(const Window &w);
  static bool IsAgreement(const Window &w);
  static bool IsMessage(const Window &w);
  static bool IsHelp(const Window &w);
  // The Add Item / Open pane, by its caption (it has the message window's size).
  static bool IsBrowsePane(const Window &w);

private:
  Window Expect(const std::function<bool(const Window &)> &match, const char *what);

  const Desktop &desktop_;
  QString log_;
  QProcess process_;
  qint64 pid_ = 0;
};

class E2eTest : public ::testing::Test {
protected:
  E2eTest();
  ~E2eTest() override;

  // The display the programs start on: one 1280 x 1024 Xvfb shared by the tests of a program.
  static VirtualScreen &DefaultScreen();
  static void TearDownTestSuite();
  const Desktop &desktop() const { return desktop_; }

  // Host folders of this test.
  QString Root() const { return world_.Root(); }
  QString Prefix() const { return world_.Prefix(); }
  QString DriveC() const { return world_.DriveC(); }
  QString Home() const { return world_.Home(); }
  QString ConfigHome() const { return world_.ConfigHome(); }
  QString AutostartEntry() const {
    return ConfigHome() + QStringLiteral("/autostart/Tolvane Pexolar.desktop");
  }
  // The program's data on a fixed drive: C:\Tolvane\Tolva Apps\Pexolar\ .
  QString FixedDataFolder() const {
    return DriveC() + QStringLiteral("/Tolvane/Tolva Apps/Pexolar");
  }
  static QString ComputerName() { return ProgramRoot::ComputerName(); }

  // Adds a drive to the prefix's drive table: letter, type word, host folder (made if missing).
  void AddDrive(QChar letter, const QString &type, const QString &hostFolder);
  // Copies the built program into hostFolder under the name; returns its host path.
  QString PlaceProgram(const QString &hostFolder,
                       const QString &fileName = QStringLiteral("Pexolar.exe"));
  // Starts the program placed at exe, on the default screen or another, or in an environment
  // the test changes from the usual one.
  Pexolar &Start(const QString &exe);
  Pexolar &Start(const QString &exe, const Desktop &on);
  Pexolar &Start(const QString &exe, const std::function<void(QProcessEnvironment &)> &change);

  // The first start of an unregistered copy: ticks the agreement box, continues, types the first
  // name into the name prompt, OK, then OK to the welcome; returns the main bar.
  Window AcceptFirstStart(Pexolar &run, const QString &firstName);
  // Ends the program by its exit button, or by a window manager's close of the bar; both wait
  // for the exit and expect status 0.
  void ExitByButton(Pexolar &run);
  void ExitByClose(Pexolar &run);
  // Clicks the OK button of the message window showing.
  void AnswerMessageOk(Pexolar &run, const Window &message);
  // Presses a key ("Return", "Escape") wherever the keyboard is, as a user answers the message
  // window showing without the mouse; fails the test when the window stays.
  void AnswerMessageByKey(Pexolar &run, const Window &message, const QString &key);
  // Waits until the text a control shows in the window (left, top, width, height in twips, the
  // control's own edge included) reads against its ground at 4.5:1, measured on the screen, and
  // fails the test with the contrast reached when it does not. The control must not have the
  // focus: its caret is drawn in the ground's opposite colour.
  void ExpectReadable(const Window &window, int left, int top, int width, int height);

  // Whole file; nullopt when there is none.
  static std::optional<QByteArray> ReadFile(const QString &hostPath);
  // Writes a whole file, making its folder first.
  static void WriteFile(const QString &hostPath, const QByteArray &content);
  // Every file below folder with its content and modification time, by relative path.
  struct FileState {
    QByteArray content;
    QDateTime modified;
    bool operator==(const FileState &) const = default;
  };
  static std::map<QString, FileState> Snapshot(const QString &folder);
  // The lines the xdg-open stub recorded, one per call: its arguments joined by spaces.
  QStringList OpenerRecord() const;

private:
  Pexolar &Start(const QString &exe, const Desktop &on,
                 const std::function<void(QProcessEnvironment &)> &change);
  void WriteDrivesFile();

  QTemporaryDir root_;
  ProgramRoot world_{root_.path()};
  Desktop desktop_;
  std::vector<std::pair<QChar, QString>> extraDrives_; // letter, "<type> <folder>"
  std::vector<std::unique_ptr<Pexolar>> runs_;
};

} // namespace e2e
