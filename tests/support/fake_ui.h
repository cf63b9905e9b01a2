#pragma once
// The windows above the core, as a fake: queries answer from fields a test sets, and every call
// that acts is logged in order.

#include "core/ui.h"
#include "toolkit/picture.h"
#include "toolkit/text_box.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class FakeUi : public Ui {
public:
  // Every acting call, in order, e.g. "SetTimerOnTopEnabled(true)", "ThemeApplyOnMessage(3)".
  QStringList calls;

  bool mainLoaded = false; // a fresh program has no main bar yet
  bool timerOnTopEnabled = false;

  bool MainLoaded() override { return mainLoaded; }
  bool TimerOnTopEnabled() override { return timerOnTopEnabled; }
  void SetTimerOnTopEnabled(bool enabled) override {
    timerOnTopEnabled = enabled;
    calls << QStringLiteral("SetTimerOnTopEnabled(%1)").arg(enabled ? "true" : "false");
  }
  void ActionAlwaysOnTopOffMain() override { calls << QStringLiteral("ActionAlwaysOnTopOffMain"); }

  // Stands for the painter's work (a test may make it fail or show a message on top).
  std::function<void(int)> onThemeApplyOnMessage;
  void ThemeApplyOnMessage(int t) override {
    calls << QStringLiteral("ThemeApplyOnMessage(%1)").arg(t);
    if (onThemeApplyOnMessage) {
      onThemeApplyOnMessage(t);
    }
  }

  void ThemeApplyOnMain(int t) override { calls << QStringLiteral("ThemeApplyOnMain(%1)").arg(t); }
  void ThemeApplyOnBrowse(int t) override {
    calls << QStringLiteral("ThemeApplyOnBrowse(%1)").arg(t);
  }
  void ThemeApplyOnChoose(int t) override {
    calls << QStringLiteral("ThemeApplyOnChoose(%1)").arg(t);
  }
  void ThemeApplyOnQuick(int t) override {
    calls << QStringLiteral("ThemeApplyOnQuick(%1)").arg(t);
  }
  void ThemeApplyOnHelp(int t) override { calls << QStringLiteral("ThemeApplyOnHelp(%1)").arg(t); }

  // The launch lists' effects. The web boxes hold what a test types; EnableQuickChoice keeps the
  // face per group so tests compare pictures by identity; onTextMainChange stands for the command
  // box's change handler (a test reads ChangeByCode there).
  bool mainVisible = false;
  QString textWebUrl;
  QString textWebName;
  std::map<int, tk::Picture> quickChoiceFace;
  std::function<void(const QString &)> onTextMainChange;

  void SetTextAddName(const QString &text) override {
    calls << QStringLiteral("SetTextAddName(%1)").arg(text);
  }
  void SetTextAddPath(const QString &text) override {
    calls << QStringLiteral("SetTextAddPath(%1)").arg(text);
  }
  void EnableQuickChoice(int g, const tk::Picture &face) override {
    quickChoiceFace[g] = face;
    calls << QStringLiteral("EnableQuickChoice(%1)").arg(g);
  }
  bool MainVisible() override { return mainVisible; }
  void FocusTextMain() override { calls << QStringLiteral("FocusTextMain"); }
  QString TextWebUrl() override { return textWebUrl; }
  QString TextWebName() override { return textWebName; }
  void SetTextWebUrl(const QString &text) override {
    textWebUrl = text;
    calls << QStringLiteral("SetTextWebUrl(%1)").arg(text);
  }
  void SetTextWebName(const QString &text) override {
    textWebName = text;
    calls << QStringLiteral("SetTextWebName(%1)").arg(text);
  }
  void FocusTextWebName() override { calls << QStringLiteral("FocusTextWebName"); }
  void SetListItemNameIndex(int g, int index) override {
    calls << QStringLiteral("SetListItemNameIndex(%1,%2)").arg(g).arg(index);
  }

  bool agreementAccepted = true; // the reply ShowAgreement gives
  bool ShowAgreement() override {
    calls << QStringLiteral("ShowAgreement");
    return agreementAccepted;
  }

  // The command box a test owns (null: no main bar); its handlers are the test's to wire.
  tk::TextBox *textMain = nullptr;
  QString TextMainText() override { return textMain ? textMain->Text() : QString(); }
  void WriteTextMain(const QString &text) override {
    calls << QStringLiteral("WriteTextMain(%1)").arg(text);
    if (onTextMainChange)
      onTextMainChange(text);
  }
  void SelectTextMain(int start, int length) override {
    if (!textMain)
      return;
    textMain->setSelStart(start);
    if (length > 0)
      textMain->setSelLength(length);
  }
  void PictureMenu_Click(int index) override {
    calls << QStringLiteral("PictureMenu_Click(%1)").arg(index);
  }
  void SetMainBarWidth(int twips) override {
    calls << QStringLiteral("SetMainBarWidth(%1)").arg(twips);
  }
  void UnloadHelp() override { calls << QStringLiteral("UnloadHelp"); }

  // Start-up. Loading makes the main bar loaded and showing it visible, as the real windows do.
  void LoadWindows() override {
    mainLoaded = true;
    calls << QStringLiteral("LoadWindows");
  }
  void ShowMain() override {
    mainVisible = true;
    calls << QStringLiteral("ShowMain");
  }
  void BringMainForward() override { calls << QStringLiteral("BringMainForward"); }
  void PullWindowsIntoWorkArea() override { calls << QStringLiteral("PullWindowsIntoWorkArea"); }
};
