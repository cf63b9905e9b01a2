/*
 * Implements the harness. Pexolar wraps one QProcess of the program, sends its merged output to a
 * log file, and finds its windows by polling the Desktop every 50 ms and matching titles and
 * sizes. E2eTest owns a temporary root, the ProgramRoot world built on it, the prefix's drives
 * table and every run it has started; when the fixture is destroyed, its runs go with it and any
 * program still running is killed. One VirtualScreen serves all the tests of a suite: it is made
 * on first use and dropped in TearDownTestSuite. The remaining helpers click layout positions to
 * answer the first-start windows and messages, read, write and snapshot files, and measure
 * contrast on the screen.
 */
#include "tests/e2e/e2e_fixture.h"

#include "tests/e2e/screen_pixels.h"
#include "tests/support/text_contrast.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace e2e {

namespace {

std::unique_ptr<VirtualScreen> &SharedScreen() {
  // Built lazily on the first DefaultScreen call; held in a unique_ptr so TearDownTestSuite can
  // drop it.
  static std::unique_ptr<VirtualScreen> screen;
  return screen;
}

} // namespace

// ---- one program run ----

Pexolar::Pexolar(const Desktop &desktop, const QString &exe, const QProcessEnvironment &environment,
                 const QString &log)
    : desktop_(desktop), log_(log) {
  process_.setProcessEnvironment(environment);
  // The program starts in its own folder, as it would when launched from there.
  process_.setWorkingDirectory(QFileInfo(exe).path());
  // A file, not a pipe: a program that says much never blocks on a test that does not read.
  process_.setStandardOutputFile(log);
  // stderr joins stdout in the same log file, so Output shows both in the order they were written.
  process_.setProcessChannelMode(QProcess::MergedChannels);
  process_.start(exe, {});
  if (process_.waitForStarted()) {
    // pid_ stays 0 when the start fails; Running then reports false, so window waits end at once.
    pid_ = process_.processId();
  } else {
    ADD_FAILURE() << "cannot start " << exe.toStdString();
  }
}

Pexolar::~Pexolar() {
  // Kills and reaps a program the test left running, so no process outlives its run object.
  if (!Exited(process_)) {
    process_.kill();
    process_.waitForFinished();
  }
}

bool Pexolar::Running() { return pid_ != 0 && !Exited(process_); }

// nullopt for a timeout and for a crash exit alike; an exit code is returned only for a normal
// exit.
std::optional<int> Pexolar::WaitForExit(int timeoutMs) {
  if (!WaitUntil([&] { return Exited(process_); }, timeoutMs) ||
      process_.exitStatus() != QProcess::NormalExit) {
    return std::nullopt;
  }
  return process_.exitCode();
}

QString Pexolar::Output() const {
  QFile file(log_);
  // The whole log is read again on each call; a log that cannot be opened gives an empty string.
  return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

std::optional<Window> Pexolar::WaitForWindow(const std::function<bool(const Window &)> &match,
                                             int timeoutMs) {
  std::optional<Window> found;
  WaitUntil(
      [&] {
        // Polled every 50 ms. The wait ends early when the program ends, and found then stays
        // nullopt unless a window matched first.
        for (const Window &window : desktop_.VisibleWindowsOf(pid_)) {
          if (match(window)) {
            found = window;
            return true;
          }
        }
        return !Running();
      },
      timeoutMs, 50);
  return found;
}

bool Pexolar::WaitForNoWindow(const std::function<bool(const Window &)> &match, int timeoutMs) {
  // An ended program shows no windows, so this turns true soon after the program ends.
  return WaitUntil(
      [&] {
        for (const Window &window : desktop_.VisibleWindowsOf(pid_)) {
          if (match(window)) {
            return false;
          }
        }
        return true;
      },
      timeoutMs, 50);
}

Window Pexolar::Expect(const std::function<bool(const Window &)> &match, const char *what) {
  const std::optional<Window> window = WaitForWindow(match);
  if (!window) {
    // A non-fatal failure: the test goes on with a default Window (id 0, empty geometry), so
    // clicks on it are measured from the screen's top-left corner.
    ADD_FAILURE() << "no " << what << " showed; the program "
                  << (Running() ? "still runs" : "ended") << "; it said:\n"
                  << Output().toStdString();
    return {};
  }
  return *window;
}

// The notification-area icon's window carries the program's name too, but stands square in its
// panel, while the bar, even shrunk to its stub, is wider than it is tall.
bool Pexolar::IsMainBar(const Window &w) {
  // Requires the bar to be wider than it is tall, so the square tray icon window is not taken for
  // it.
  return w.name == QLatin1String("Pexolar") && w.geometry.width() > w.geometry.height();
}

bool Pexolar::IsAgreement(const Window &w) { return w.name == QLatin1String("License Agreement"); }

bool Pexolar::IsHelp(const Window &w) { return w.name == QLatin1String("Pexolar Help"); }

bool Pexolar::IsBrowsePane(const Window &w) {
  return w.name == QLatin1String("Add Item") || w.name == QLatin1String("Open");
}

// The message size comes out exact in pixels: 5400 / 12 = 450 by 8652 / 12 = 721.
bool Pexolar::IsMessage(const Window &w) {
  // The help window and the Add Item / Open pane have the message window's size.
  return !IsAgreement(w) && !IsHelp(w) && !IsBrowsePane(w) &&
         w.geometry.size() ==
             QSize(layout::MessageWidth / TwipsPerPixel, layout::MessageHeight / TwipsPerPixel);
}

Window Pexolar::MainBar() { return Expect(IsMainBar, "main bar"); }

Window Pexolar::Agreement() { return Expect(IsAgreement, "agreement window"); }

Window Pexolar::Message() { return Expect(IsMessage, "message window"); }

Window Pexolar::Help() { return Expect(IsHelp, "help window"); }

// ---- the test's world ----

E2eTest::E2eTest() : desktop_(DefaultScreen().Display()) {
  // A non-fatal failure, so the fixture is still built and each wait fails on its own.
  if (!DefaultScreen().Ready()) {
    ADD_FAILURE() << "no Xvfb display could be started";
  }
  // Written at construction, so a test that adds no drive still has C: and Z:.
  WriteDrivesFile();
}

// runs_ is declared after desktop_, so the runs, which hold references to it, are destroyed first.
E2eTest::~E2eTest() = default;

VirtualScreen &E2eTest::DefaultScreen() {
  std::unique_ptr<VirtualScreen> &screen = SharedScreen();
  if (!screen) {
    screen = std::make_unique<VirtualScreen>();
  }
  return *screen;
}

// The next suite starts a new Xvfb on first use.
void E2eTest::TearDownTestSuite() { SharedScreen().reset(); }

void E2eTest::WriteDrivesFile() {
  // The file is rewritten whole on each call; AddDrive('D', "removable", dir) adds the line "d:
  // removable <dir>" after the C: and Z: lines.
  QByteArray drives = "c: fixed " + DriveC().toUtf8() + "\nz: fixed /\n";
  for (const auto &[letter, rest] : extraDrives_) {
    drives += QString(letter).toUtf8() + ": " + rest.toUtf8() + "\n";
  }
  WriteFile(Prefix() + QStringLiteral("/drives"), drives);
}

void E2eTest::AddDrive(QChar letter, const QString &type, const QString &hostFolder) {
  QDir().mkpath(hostFolder);
  extraDrives_.emplace_back(letter.toLower(), type + QLatin1Char(' ') + hostFolder);
  WriteDrivesFile();
}

QString E2eTest::PlaceProgram(const QString &hostFolder, const QString &fileName) {
  QDir().mkpath(hostFolder);
  const QString exe = hostFolder + QLatin1Char('/') + fileName;
  // QFile::copy does not overwrite, so placing the program twice at the same path fails.
  EXPECT_TRUE(QFile::copy(QStringLiteral(PEXOLAR_EXE), exe)) << exe.toStdString();
  return exe;
}

Pexolar &E2eTest::Start(const QString &exe) { return Start(exe, desktop_); }

Pexolar &E2eTest::Start(const QString &exe, const Desktop &on) {
  return Start(exe, on, [](QProcessEnvironment &) {});
}

Pexolar &E2eTest::Start(const QString &exe,
                        const std::function<void(QProcessEnvironment &)> &change) {
  return Start(exe, desktop_, change);
}

Pexolar &E2eTest::Start(const QString &exe, const Desktop &on,
                        const std::function<void(QProcessEnvironment &)> &change) {
  // Numbered before the push: the first run logs to run1.log, the second to run2.log.
  const QString log = Root() + QStringLiteral("/run%1.log").arg(runs_.size() + 1);
  QProcessEnvironment environment = world_.Environment(on.Display());
  // The test's change is applied last, so it can override or remove any variable the world sets.
  change(environment);
  // The runs are owned by runs_; each run sits behind a unique_ptr, so a vector that grows never
  // moves it, and the returned reference stays valid for the whole test.
  runs_.push_back(std::make_unique<Pexolar>(on, exe, environment, log));
  return *runs_.back();
}

Window E2eTest::AcceptFirstStart(Pexolar &run, const QString &firstName) {
  using namespace layout;
  const Desktop &on = run.desktop();
  {
    SCOPED_TRACE("the agreement window");
    const Window agreement = run.Agreement();
    // The box is ticked before Continue is clicked; each scoped trace names which window a failure
    // came from.
    on.ClickControl(agreement, AcceptLeft, AcceptTop, AcceptSize, AcceptSize);
    on.ClickControl(agreement, ContinueLeft, ContinueTop, ButtonSize, ButtonSize);
    EXPECT_TRUE(run.WaitForNoWindow(Pexolar::IsAgreement)) << "the agreement window stayed";
  }
  {
    SCOPED_TRACE("the name prompt");
    const Window prompt = run.Message();
    on.ClickControl(prompt, FirstNameLeft, FirstNameTop, NameWidth, NameHeight);
    on.Type(prompt, firstName);
    AnswerMessageOk(run, prompt);
  }
  {
    SCOPED_TRACE("the welcome");
    AnswerMessageOk(run, run.Message());
  }
  return run.MainBar();
}

void E2eTest::AnswerMessageOk(Pexolar &run, const Window &message) {
  using namespace layout;
  run.desktop().ClickControl(message, OkLeft, OkTop, ButtonSize, ButtonSize);
  // The message counts as answered once its id is no longer among the visible windows.
  EXPECT_TRUE(run.WaitForNoWindow([&](const Window &w) { return w.id == message.id; }))
      << "the message window stayed";
}

void E2eTest::AnswerMessageByKey(Pexolar &run, const Window &message, const QString &key) {
  // The key goes to whichever window has the focus, which is expected to be the message.
  run.desktop().KeyWhereFocused(key);
  EXPECT_TRUE(run.WaitForNoWindow([&](const Window &w) { return w.id == message.id; }))
      << "the message window stayed after " << key.toStdString();
}

void E2eTest::ExpectReadable(const Window &window, int left, int top, int width, int height) {
  // Inside the control's edge, on the screen.
  constexpr int Edge = 3;
  // The position is converted with QPoint division and the size with QSize division, both of which
  // round; the 3-pixel inset keeps the control's own edge out of the measurement.
  const QRect area(window.geometry.topLeft() + QPoint(left, top) / TwipsPerPixel,
                   QSize(width, height) / TwipsPerPixel);
  const QRect inside = area.adjusted(Edge, Edge, -Edge, -Edge);
  // Starts at 1:1, the lowest contrast, and is reported as such if the screen is never captured;
  // otherwise the last measurement is kept for the failure message.
  double contrast = 1;
  WaitUntil(
      [&] {
        const std::optional<QImage> shown = ScreenPicture(desktop_.Display(), inside);
        if (!shown)
          return false;
        const QRect all = shown->rect();
        const QRgb ground = GroundIn(*shown, all);
        contrast = ContrastRatio(ground, InkIn(*shown, all, ground));
        return contrast >= 4.5;
      },
      3000);
  EXPECT_GE(contrast, 4.5) << "on the screen at " << inside.x() << "," << inside.y();
}

void E2eTest::ExitByButton(Pexolar &run) {
  using namespace layout;
  // MainBar waits for the bar to show before the click.
  run.desktop().ClickControl(run.MainBar(), ExitLeft, ExitTop, ExitSize, ExitSize);
  EXPECT_EQ(run.WaitForExit(), 0) << run.Output().toStdString();
}

void E2eTest::ExitByClose(Pexolar &run) {
  EXPECT_TRUE(run.desktop().RequestClose(run.MainBar()));
  EXPECT_EQ(run.WaitForExit(), 0) << run.Output().toStdString();
}

void E2eTest::WriteFile(const QString &hostPath, const QByteArray &content) {
  ASSERT_TRUE(WriteWholeFile(hostPath, content)) << hostPath.toStdString();
}

std::optional<QByteArray> E2eTest::ReadFile(const QString &hostPath) {
  QFile file(hostPath);
  if (!file.open(QIODevice::ReadOnly)) {
    return std::nullopt;
  }
  return file.readAll();
}

std::map<QString, E2eTest::FileState> E2eTest::Snapshot(const QString &folder) {
  std::map<QString, FileState> files;
  // Recursive, with hidden and system files included; a file that cannot be read is recorded with
  // empty content.
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    // Keyed by relative path, so comparing two snapshots of the same folder catches added or
    // removed files, changed content and changed times.
    files[QDir(folder).relativeFilePath(path)] =
        FileState{ReadFile(path).value_or(QByteArray()), it.fileInfo().lastModified()};
  }
  return files;
}

QStringList E2eTest::OpenerRecord() const {
  // A missing log gives an empty list.
  const QByteArray record = ReadFile(world_.OpenerLog()).value_or(QByteArray());
  return QString::fromUtf8(record).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace e2e
