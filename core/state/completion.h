#pragma once
// Command completion: what the last completion put into the command box, the predefined-name
// tables that completion and the panes read, and the other values start-up sets by default.
// Indexes hold -1 for none; flags hold -1 (true) or 0.

#include "core/build_settings.h"

#include <QString>
#include <QStringList>

struct CompletionState {
  // The entry the last completion wrote into the command box; at most one is not -1. Every
  // change that leaves text in the box resets all three before a completion may set one.
  int MatchedListIndex = -1;     // in the merged name list of the code's group
  int MatchedFamilyIndex = -1;   // in FamilyTable
  int MatchedFeedbackIndex = -1; // in FeedbackMail
  // Raised by Backspace: the next change by the user only lowers it, without completing.
  int SkipCompletion = 0;

  // The predefined names, in index order. They never change while the program runs.
  static inline const QStringList ItemTypeName{QStringLiteral("File"), QStringLiteral("Folder"),
                                               QStringLiteral("Program"), QStringLiteral("Email"),
                                               QStringLiteral("Web URL")};
  static inline const QStringList SpecialAppsName{
      QStringLiteral("Help"), QStringLiteral("ChangeUserName"), QStringLiteral("CreateAppShortcut"),
      QStringLiteral("DeleteAPPShortcut"), QStringLiteral("StartScreensaver")};
  static inline const QStringList SpecialFolderName{
      QStringLiteral("Desktop"),     QStringLiteral("Favorites"), QStringLiteral("Fonts"),
      QStringLiteral("MyDocuments"), QStringLiteral("Programs"),  QStringLiteral("Recent"),
      QStringLiteral("SendTo"),      QStringLiteral("StartMenu"), QStringLiteral("Startup")};
  static inline const QStringList PanelName{
      QStringLiteral("Accessibility"), QStringLiteral("AddNewPrinter"),
      QStringLiteral("AddRemove"),     QStringLiteral("Appearance"),
      QStringLiteral("ControlPanel"),  QStringLiteral("DateTime"),
      QStringLiteral("DesktopIcon"),   QStringLiteral("DesktopSettings"),
      QStringLiteral("Fonts"),         QStringLiteral("Internet"),
      QStringLiteral("Mouse"),         QStringLiteral("Multimedia"),
      QStringLiteral("Regional"),      QStringLiteral("Screensaver"),
      QStringLiteral("System"),        QStringLiteral("Themes")};
  static inline const QStringList FeedbackMail{BuildSettings::FeedbackMail};
  static inline const QStringList FeedbackSubject{QStringLiteral("Pexolar - Found Bug")};

  // Set by AtStartDefaultValue.
  QString AppVersionText; // shown by the help window
  // The Preferences working copies of the saved OptionBits, OptionMainFontSize and
  // OptionQuickDefaultItem: the pane changes these, and Save copies them into the saved values.
  int OptionBitsWork = 0;
  int OptionMainFontSizeWork = 0;
  int OptionQuickDefaultItemWork = 0;
};
