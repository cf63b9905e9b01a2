/*
 * Handles the command box's change, key and double-click events. Each change clears the completion
 * indexes, then dispatches on the first two characters to the completion procedure of that source.
 * Enter hands the lower-cased code and the rest of the text to MainRunCommand. Completion writes
 * back into the box, which fires the change handler again; when ChangeByCode is set, that pass
 * stops right after the reset, so the index the procedure records afterwards survives. Every
 * handler runs inside Silently.
 */
#include "core/commands/command_box.h"

#include "core/commands/completion.h"
#include "core/commands/executor.h"
#include "core/commands/main_bar_width.h"
#include "core/program.h"
#include "platform/failure_log.h"

namespace {

// KeyAscii carries ASCII codes, so these are the backspace, carriage return and escape characters.
constexpr int KeyBackspace = 8;
constexpr int KeyEnter = 13;
constexpr int KeyEscape = 27;

// The box's handlers end silently on a failure; the end of the program still passes.
template <class Body> void Silently(Body &&body) {
  try {
    body();
  } catch (const platform::Ended &) {
    throw;
  } catch (...) {
    // Any other exception is logged under the handler's name and swallowed, so the event returns
    // normally.
    platform::LogTrappedFailure(QStringLiteral("TextMain"));
  }
}

// Enter on an empty box at the web width narrows the bar to its normal width; its left edge
// stays where it is.
void MainNarrowFromWeb(Program &p) {
  WindowState &w = p.windows;
  // The remembered width is set as well, so it no longer holds the web width.
  w.WidthBeforeMinimize = w.MainWidthNormal;
  MainBarWidthSet(p, w.MainWidthNormal);
}

} // namespace

void TextMain_Change(Program &p) {
  Silently([&] {
    const QString text = p.ui.TextMainText();
    if (text.isEmpty())
      return;
    // Any change clears the message key and all three match indexes, so a match recorded for an
    // earlier text is never run against the new one.
    p.message.MessageKey.clear();
    p.completion.MatchedListIndex = -1;
    p.completion.MatchedFamilyIndex = -1;
    p.completion.MatchedFeedbackIndex = -1;
    // The program's own writes stop here, after the reset.
    if (p.windows.ChangeByCode)
      return;
    // Backspace sets this to -1. Completing on the change it causes would put back the tail that
    // was just deleted.
    if (p.completion.SkipCompletion) {
      p.completion.SkipCompletion = 0;
      return;
    }
    const auto length = text.size();
    if (length < 2)
      return;
    // Checked before the three-character minimum, so "--" alone also empties the box; "f-abc--"
    // does too.
    if (text.endsWith(QLatin1String("--"))) {
      TextMainSetByCode(p, QString());
      return;
    }
    // A code needs at least one name character after it: "c." alone completes nothing.
    if (length < 3)
      return;
    const QString code = text.left(2);
    const QString name = text.mid(2);
    // Only the dispatch compares lower-cased; the procedures get the code as typed, so the box
    // keeps the user's case.
    const QString choice = code.toLower();
    if (choice == QLatin1String("c.")) {
      ActionFindPanel(p, code, name);
    } else if (choice == QLatin1String("d.")) {
      ActionFindSpecialFolder(p, code, name);
    } else if (choice == QLatin1String("e.")) {
      ActionFindFeedbackMail(p, code, name);
    } else if (choice == QLatin1String("a.")) {
      ActionFindSpecialApps(p, code, name);
    } else if (choice == QLatin1String("k.")) {
      // This needs at least two family entries (FamilyLast counts from 0) and three name
      // characters, as in "k.Pex" (length 5).
      if (p.family.FamilyLast >= 1 && length >= 5)
        ActionFindFamilyMember(p, code, name);
    } else if (const int group = ListGroupOfCode(choice); group >= 0) {
      // The list codes "f-" to "w-" give groups 0 to 4; an empty list completes nothing.
      const NameList &names = p.lists.ListItem.at(static_cast<std::size_t>(group)).Names;
      if (names.Count() > 0)
        ActionFindLaunchName(p, code, name, names);
    }
  });
}

void TextMain_KeyPress(Program &p, int &KeyAscii) {
  Silently([&] {
    switch (KeyAscii) {
    case KeyBackspace:
      // -1 is nonzero, so the next change returns early and resets the flag to 0.
      p.completion.SkipCompletion = -1;
      break;
    case KeyEscape:
      TextMainSetByCode(p, QString());
      if (p.windows.OpenPaneIndex != -1)
        p.ui.PictureMenu_Click(p.windows.OpenPaneIndex);
      break;
    case KeyEnter: {
      const QString text = p.ui.TextMainText();
      // An empty box acts only at the web width; a text shorter than three characters, such as a
      // bare code, runs nothing.
      if (text.isEmpty() && p.windows.MainWidth == p.windows.MainWidthWeb) {
        MainNarrowFromWeb(p);
      } else if (text.size() >= 3) {
        // The code is lower-cased here, so the executor compares only lower-case forms; the name
        // is passed as typed.
        MainRunCommand(p, text.left(2).toLower(), text.mid(2));
      }
      break;
    }
    default:
      break;
    }
  });
}

void TextMain_DblClick(Program &p) { TextMainSetByCode(p, QString()); }
