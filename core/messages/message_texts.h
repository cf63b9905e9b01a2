#pragma once
// The texts of the messages, by key. Lines of a text are separated by CR LF.

#include <QString>

#include <optional>

struct MessageTextEntry {
  QString text;
  QString title;     // empty: the title rule (the user's nick name, else the Windows user name)
  QString buttons;   // "OK", "Cancel", "OKCancel" or "YesNo"
  QString inputMode; // "Input012" shows the three name boxes
};

// A message that the program survives; nullopt for a key without a text. The text of
// "MessagePathAlreadyListed" ends in the existing item's name, passed in; the subject is what
// "MessageFolderNotFound" and "MessageSettingsProgramNotFound" name (the folder, the Control
// Panel name), the program of the family that "MessageFamilyProgram" refused, the data files
// not saved with their reasons, and the list file repaired with its damaged copy.
std::optional<MessageTextEntry>
NonFatalMessageText(const QString &key, const QString &existingItemName, const QString &subject);
// A message after whose reply the program ends, without the closing sentence every fatal message
// gets; nullopt for a key without a text. The text of "MessageNoDriveHoldsTheProgram" names the
// file of the drive table, passed in; the subject is what "MessageDataFolderLockedByAnotherUser"
// names (the lock file) and the screen as the program sees it that "MessageSmallScreen" names.
std::optional<QString> FatalMessageText(const QString &key, const QString &driveTableFile,
                                        const QString &subject = {});

// Appended to every fatal text after an empty line.
QString FatalMessageClosing();
// The offer to mail a bug report for the tag.
QString BugOfferText(const QString &bugTag);
// What the name boxes hold, shown in place of the name prompt's text while the user types.
QString NamePreviewText(const QString &first, const QString &last, const QString &nick);
