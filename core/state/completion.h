#pragma once
// Command completion: what the last completion put into the command box, which the executor
// reads, and the predefined-name tables that completion, the executor and the panes read. Indexes
// hold -1 for none; flags hold -1 (true) or 0.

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

  // The predefined names, in index order. They never change while the program runs; they are
  // made once, where completion is (each program file that includes this one would otherwise
  // carry and run its own guarded copy of their making at every start).
  static const QStringList ItemTypeName;
  static const QStringList SpecialAppsName;
  static const QStringList SpecialFolderName;
  static const QStringList PanelName;
  static const QStringList FeedbackMail;
  static const QStringList FeedbackSubject;
};
