#pragma once
// The windows above the launcher core, as the program runs them: the core's Ui wired to the real
// main bar, panes, QuickLauncher and help window.
//
// The program and its windows refer to each other; build them side by side, the program first:
//
//   struct Running {
//     explicit Running(platform::Platform services) : program(services, ui), ui(program) {}
//     Program program;
//     ProgramUi ui;
//   };
//
// The program must be made first: the windows read its launch lists as they are made. Start-up
// then loads the bar (LoadWindows) and shows it (ShowMain); the other windows are made the first
// time they show.

#include "core/ui.h"
#include "windows/program_windows.h"

#include <QObject>

#include <memory>

struct Program;

class ProgramUi : public Ui {
public:
  explicit ProgramUi(Program &p);
  ProgramUi(const ProgramUi &) = delete;
  ProgramUi &operator=(const ProgramUi &) = delete;
  ~ProgramUi() override;

  void LoadWindows() override;
  void ShowMain() override;
  void BringMainForward() override;
  void PullWindowsIntoWorkArea() override;

  ProgramWindows &Windows() { return windows_; }

  // The desktop session or the system asks the program to end: it ends as when its bar is
  // closed, with its files written; while start-up runs it ends at once, nothing written.
  void EndRequested();

  bool MainLoaded() override;
  bool TimerOnTopEnabled() override;
  void SetTimerOnTopEnabled(bool enabled) override;
  void ActionAlwaysOnTopOffMain() override;

  void ThemeApplyOnMessage(int t) override;
  void ThemeApplyOnMain(int t) override;
  void ThemeApplyOnBrowse(int t) override;
  void ThemeApplyOnChoose(int t) override;
  void ThemeApplyOnQuick(int t) override;
  void ThemeApplyOnHelp(int t) override;

  void SetTextAddName(const QString &text) override;
  void SetTextAddPath(const QString &text) override;
  void EnableQuickChoice(int g, const tk::Picture &face) override;
  bool MainVisible() override;
  void FocusTextMain() override;
  QString TextWebUrl() override;
  QString TextWebName() override;
  void SetTextWebUrl(const QString &text) override;
  void SetTextWebName(const QString &text) override;
  void FocusTextWebName() override;
  void SetListItemNameIndex(int g, int index) override;

  bool ShowAgreement() override;

  QString TextMainText() override;
  void WriteTextMain(const QString &text) override;
  void SelectTextMain(int start, int length) override;
  void PictureMenu_Click(int index) override;
  void SetMainBarWidth(int twips) override;
  void UnloadHelp() override;

private:
  Program &p_;
  ProgramWindows windows_;
  // Ties the end of the desktop session to the exit sequence while this object lives.
  std::unique_ptr<QObject> sessionWatch_;
};
