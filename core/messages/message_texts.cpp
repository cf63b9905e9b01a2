/*
 * Maps message keys to the texts the message window shows. NonFatalMessageText returns an entry of
 * four texts: the body, a title, a button word and a fourth word that only the two name prompts
 * set. FatalMessageText returns the body alone. Keys are compared exactly, case included, so a
 * caller's key must match the spelling here letter for letter, and an unknown key gives
 * std::nullopt. Every multi-line text is joined by Lines with CR LF, and the repaired-file subject
 * is split on the same line end.
 */
#include "core/messages/message_texts.h"

#include "core/build_settings.h"
#include "core/startup/smallest_screen.h"
#include "toolkit/tray_icon.h"

#include <QStringList>

namespace {

// An empty string between two texts gives a blank line: {"a", "", "b"} joins to a, CR LF, CR LF,
// b.
QString Lines(const QStringList &lines) { return lines.join(QStringLiteral("\r\n")); }

// The first-start welcome: where the bar is and what each of its buttons does.
QString WelcomeText() {
  // The list is built anew on every call, so the tray check runs each time the welcome text is
  // asked for and follows the desktop of that moment.
  return Lines({
      "If you missed it, main program window is at the top left corner of your screen. You can "
      "drag it by clicking left mouse button on small flat part at the right of the window or at "
      "the middle of 1st and 2nd button.",
      "",
      "Buttons from left :",
      "",
      "The left most round button Minimize|Maximize the main window keeping the window on screen. "
      "If the window is minimized, only the round button stays in view which also can be dragged "
      "as the main window.",
      "",
      "\"+\"  Show|Hide Add To Launch List Pane.",
      "\">\"  Show|Hide Open (File|App) Pane.",
      "\"L\"  Show|Hide Launch List Pane.",
      "\"C\"  Show|Hide Code And Command Pane.",
      "\"P\"  Show|Hide Preferences Pane.",
      "\"?\"  Show|Hide Help.",
      "",
      "\"W\"  Show/Hide Add Web URL (location) Pane.",
      "Small round button next to \"W\" button shows the \"QuickLauncher\" window just in case "
      "anybody want it.",
      "",
      // Where the desktop has no notification area, the bar minimises as any window does.
      tk::TrayIcon::Available()
          ? "\"M\"  Minimize application window In Tray. To bring it back just click on tray icon."
          : "\"M\"  Minimize application window. To bring it back click on Pexolar in the "
            "taskbar or dock, or start Pexolar again.",
      "\"X\"  Exit button.",
      "",
      "You will type Command in the Text Box (in between left most round button and \"+\" button) "
      "and press \"Enter\" on your keyboard to run the Command. For more information on Command, "
      "Command Code and Launch Name please check Help. Also please have a look on \"Code and "
      "Command\" Pane.",
      "",
      "Worth to mention, you don't have to type the complete Launch Name in a Command, Pexolar "
      "auto fills Launch Name part of the Command, that might help a little.",
      "",
      "Hope You Enjoy.",
      "",
      "Tolvane",
      BuildSettings::FeedbackMail,
  });
}

// A Plain entry has an empty title and fourth field, and "OK" as its button word.
MessageTextEntry Plain(const QString &text) { return {text, {}, QStringLiteral("OK"), {}}; }

// The files (each with the system's reason in brackets), between what happened and what follows.
MessageTextEntry FilesNotSaved(const QString &happened, const QString &files,
                               const QString &follows) {
  // The two save messages share this frame, so both explain the bracketed reasons the same way:
  // happened, a blank line, the files, a blank line, follows.
  return Plain(
      Lines({happened + "; the reason your system gave is in brackets:", "", files, "", follows}));
}

} // namespace

// Keys are tested one after another and the first equal key wins. existingItemName is used only by
// MessagePathAlreadyListed, and subject fills the keys that name a path, program, file or Control
// Panel item.
std::optional<MessageTextEntry>
NonFatalMessageText(const QString &key, const QString &existingItemName, const QString &subject) {
  if (key == "MessageSystemItemNotAllowed") {
    return Plain(Lines({"System Folder or any File/Folder in it can not be opened or added to "
                        "Launch List.",
                        "",
                        "However, some Special Folders can be opened with Predefined Commands. "
                        "Please check Code and Command."}));
  }
  if (key == "MessageXXUnsafeItem") {
    return Plain("Pexolar can't add to list files and folders with some specific attribute or "
                 "extension. This item can't be added to the list.");
  }
  // A name, path or address no record of a list file can hold: the refusal says which characters
  // those are, since nothing in the item itself looks wrong to the user.
  if (key == "MessageUnstorableCharacter") {
    return Plain(Lines({"The name or address holds a character that Pexolar can't store in its "
                        "Launch List: a double quote (\") or a line break.",
                        "", "Please type it without that character."}));
  }
  // This key has no "Message" prefix; the exact comparison still requires it to be passed as
  // written here.
  if (key == "WrongPathToAdd") {
    return Plain("To add a Program, File or Folder in your Launch List, those must be on a Fixed "
                 "Drive or on the same Drive that Pexolar is running from. The selected item is "
                 "not, so it can't be added.");
  }
  if (key == "MessagePathAlreadyListed") {
    // The existing item's Launch Name stands on its own line after a blank line, so it can be read
    // apart from the sentence.
    return Plain(Lines({"Selected item has already been included in the List. Launch Name of the "
                        "selected item is:",
                        "", existingItemName}));
  }
  if (key == "MessageNameAlreadyListed") {
    return Plain(Lines({"The name you typed is listed name for another item in it's group.", "",
                        "Two different items in the same group (Groups : Program, File, Folder, "
                        "Web Page, Email Address) can't be listed with same name. Type a different "
                        "name please."}));
  }
  if (key == "MessageFamilyProgram") {
    // "k." runs the maker's other programs, never Pexolar itself, which is running already.
    if (subject == QLatin1String("Pexolar")) {
      return Plain(Lines({"This is Tolvane's Program.", "",
                          "There is no need to add this program in the List. It is Pexolar "
                          "itself, which is running now."}));
    }
    // QString::arg fills every %1 of a string at once: with the subject "Notes", the example line
    // reads: To launch "Notes" type "k.Notes" and press "Enter" key.
    return Plain(Lines(
        {"This is Tolvane's Program.", "",
         QStringLiteral("There is no need to add this program in the List. To run "
                        "Tolvane's program that you already have, type \"k.\" as "
                        "CommandCode and the program name (such as, \"%1\") as "
                        "LaunchName and press enter on your keyboard.")
             .arg(subject),
         "", "Here is an example:", "",
         QStringLiteral("To launch \"%1\" type \"k.%1\" and press \"Enter\" key.").arg(subject)}));
  }
  if (key == "MessageDriveNotReady") {
    return Plain("The Drive you are trying to select is not ready.");
  }
  if (key == "MessageExePathNotFound") {
    return Plain(Lines({"Could not find the Path of the selected Program, reason undetermined.",
                        "It can not be added to List."}));
  }
  if (key == "MessageShortcutCreated") {
    return Plain("A shortcut of Pexolar has been created and placed on your Desktop.");
  }
  if (key == "MessageShortcutDeleted") {
    return Plain("Shortcut of Pexolar has been deleted from your Desktop.");
  }
  if (key == "MessageShortcutNotFound") {
    return Plain("There is no shortcut of Pexolar on your Desktop, so there is nothing to delete.");
  }
  if (key == "MessageFolderNotFound") {
    // The subject is the folder's path, shown alone on the last line.
    return Plain(Lines({"Could not find the Folder, it doesn't exist on this computer. Path of the "
                        "Folder is:",
                        "", subject}));
  }
  // A target that could not be opened is named as the user asked for it, with what failed.
  if (key == "MessageTargetNotFound") {
    return Plain(Lines({"Could not find the File or Program, it doesn't exist on this computer. "
                        "Path or name of it is:",
                        "", subject}));
  }
  if (key == "MessageProgramNotStarted") {
    // A program that exists but could not be started gets this text rather than the not-found one.
    return Plain(Lines({"Could not start the Program, this computer can't run it or you may not "
                        "run it. Path or name of the Program is:",
                        "", subject}));
  }
  if (key == "MessageNoProgramOpens") {
    return Plain(Lines({"There is no program on this computer to open it:", "", subject, "",
                        "Please install a program that opens it."}));
  }
  if (key == "MessageOpenFailed") {
    return Plain(Lines({"The program that opens it on this computer reported that it could not "
                        "open it:",
                        "", subject}));
  }
  if (key == "MessageSettingsProgramNotFound") {
    // The subject is the Control Panel item's name, quoted inside the sentence.
    return Plain(
        Lines({QStringLiteral("Could not find the Settings Program of your Desktop, so the "
                              "Control Panel item \"%1\" can't be opened.")
                   .arg(subject),
               "",
               "Control Panel items open in the Settings Program of your Desktop. "
               "Please install it to open them."}));
  }
  if (key == "MessageGetUserName") {
    // Unlike the Plain entries, this one carries a title and the "Cancel" button word; it shares
    // its fourth field with MessageChangeUserName, the other name prompt.
    return MessageTextEntry{
        Lines({"Thank you for trying Pexolar.", "",
               "Just to become friends you can type your name above - completely optional! If "
               "you do, please use only alphabets.",
               "", "tolvane", BuildSettings::FeedbackMail}),
        "Your Name Please", "Cancel", "Input012"};
  }
  if (key == "MessageChangeUserName") {
    // This prompt offers "OKCancel" where the first-start prompt offers only "Cancel".
    return MessageTextEntry{"Please type your name above. Use only alphabets please.",
                            "New Name Please", "OKCancel", "Input012"};
  }
  // The key is matched exactly as it is spelled here.
  if (key == "MessageFisrtStart") {
    return Plain(WelcomeText());
  }
  if (key == "MessageDataFolderReadOnly") {
    // This text names no file, because the whole data drive or folder is what cannot be written.
    return Plain(Lines({"Pexolar can't save anything on the drive it keeps its data on: the drive "
                        "is write-protected, or its Tolvane folder is read-only.",
                        "",
                        "Pexolar will run, but the items you add and the changes you make will not "
                        "be kept after it exits."}));
  }
  // A data file, or a data folder, left as it is for the run (files_left_alone.h): named, since
  // nothing on screen points to it.
  if (key == "MessageDataFileUnreadable") {
    return Plain(Lines({"Pexolar can't read the file:", "", subject, "",
                        "Pexolar leaves it as it is and runs without what it holds: what you "
                        "change of it this time will not be kept."}));
  }
  if (key == "MessageDataOfAnotherUser") {
    // The subject names the file or link, placed alone between blank lines.
    return Plain(Lines({"Pexolar won't use:", "", subject, "",
                        "It belongs to another user, or it is a link that another user made or "
                        "that leads to another user's file: whoever owns it could read or change "
                        "what Pexolar keeps there.",
                        "",
                        "Pexolar leaves it as it is and runs without what it holds: what you "
                        "change of it this time will not be kept."}));
  }
  // A data file the system would not let the program write: no bug of the program, and nothing
  // the user can mend from the message but the cause the system names.
  if (key == "MessageFileNotSaved") {
    // The subject already holds the list of files, each with its reason in brackets, as
    // FilesNotSaved expects.
    return FilesNotSaved("Pexolar could not save your changes in this file", subject,
                         "Your changes are kept while Pexolar runs, and saved with your next "
                         "change or when Pexolar exits, once the file can be written again. What "
                         "the file held before is unchanged.");
  }
  if (key == "MessageFilesNotSavedAtExit") {
    // The same frame as a failed save during the run, but the closing line says the changes are
    // lost, not kept.
    return FilesNotSaved("Pexolar could not save these files as it exits", subject,
                         "The changes they were to hold are lost. What each file held before is "
                         "unchanged.");
  }
  // The subject is the list file's path, a line end, and the path of its damaged copy.
  if (key == "MessageListFileRepaired") {
    // section with field 0 gives the text before the first CR LF, and field 1 gives everything
    // after it: "a\r\nb" shows a and b. A subject with no CR LF shows whole on the first line and
    // leaves the second empty.
    return Plain(Lines({"This Launch List file of Pexolar was damaged:", "",
                        subject.section(QStringLiteral("\r\n"), 0, 0), "",
                        "Pexolar kept every item it could read and wrote the file anew. The "
                        "damaged file is kept as it was, as:",
                        "", subject.section(QStringLiteral("\r\n"), 1)}));
  }
  // The gate that keeps a second copy from running cannot work; the data folder's own lock still
  // keeps two copies off the same data where it can be made.
  if (key == "MessageInstanceGateUnusable") {
    // The text says the program will run anyway, so this key belongs to the non-fatal set.
    return Plain(Lines({"Pexolar can't check whether it is already running: the folder it checks "
                        "in belongs to another user, is a link, or others may enter it, or its "
                        "lock can't be made there.",
                        "",
                        "Pexolar will run all the same. Please don't start it a second time while "
                        "it runs."}));
  }
  // Unknown keys fall through to here; MessageProcess shows nothing for a key without a text.
  return std::nullopt;
}

// driveTableFile is used only by MessageNoDriveHoldsTheProgram, and subject only by
// MessageSmallScreen and MessageDataFolderLockedByAnotherUser.
std::optional<QString> FatalMessageText(const QString &key, const QString &driveTableFile,
                                        const QString &subject) {
  if (key == "MessageSmallScreen") {
    // Each arg fills the lowest marker left: %1 takes the width and %2 the height. %3 takes the
    // subject plus one space, so an empty subject leaves "correctly. Since" with a single space.
    return QStringLiteral("Screen resolution must be at least %1x%2 for Pexolar to run "
                          "correctly. %3Since your screen resolution doesn't meet the "
                          "requirement, Pexolar will exit now.")
        .arg(SmallestScreenWidthPixels)
        .arg(SmallestScreenHeightPixels)
        .arg(subject.isEmpty() ? QString() : subject + QLatin1Char(' '));
  }
  if (key == "MessageNeedSriptRuntime") {
    // The site comes from BuildSettings and is closed by a full stop of its own.
    return Lines({"Your machine need Microsoft Scripting Runtime update to run this Program.", "",
                  "Please download the installation package of the Program which includes all "
                  "necessary files need to run it.",
                  "", "Installation package is available at " + BuildSettings::MakerWebSite + "."});
  }
  if (key == "MessageMediaUnknown") {
    // This is the only fatal text that names no cause.
    return QStringLiteral("The Program encountered a problem and will exit now.");
  }
  if (key == "MessageMediaCDRom") {
    return Lines({"This Program runs from Removable Media, such as, Floppy or Flash Drive but not "
                  "from CD/DVD-ROM.",
                  "", "Program will exit now."});
  }
  if (key == "MessageDataFolderInUse") {
    // The text says only that the run would clash; it gives no step to take.
    return Lines({"Pexolar is already running with the same data, started in another session.", "",
                  "Two copies at once would overwrite each other's Launch Lists."});
  }
  // No copy of the user's holds the lock: a program of another user keeps it from being taken.
  if (key == "MessageDataFolderLockedByAnotherUser") {
    // The subject is the lock file's path, placed alone between blank lines so the user can find
    // and delete it.
    return Lines({"A program of another user holds the lock of Pexolar's data:", "", subject, "",
                  "It is no copy of Pexolar of yours. If no one else should use your Pexolar "
                  "data, please delete that file and start Pexolar again."});
  }
  if (key == "MessageProgFileNameChanged") {
    return Lines({"This program doesn't run if the name of the program file is changed. Original "
                  "program file name is:",
                  "", "Pexolar.exe", "",
                  "If you changed the name of the file then please change it back to it's "
                  "original name."});
  }
  // The folder the program runs from lies on no drive the drive table lists (its file was edited
  // or damaged): that file is named, since nothing on screen points to it.
  if (key == "MessageNoDriveHoldsTheProgram") {
    // The drive table's path stands on its own line between blank lines, and the closing lines
    // give the one-drive-a-line form the file must follow.
    return Lines({"Pexolar can't find the drive it runs from: none of the drives listed in the "
                  "file",
                  "", driveTableFile, "",
                  "holds the folder Pexolar runs from, or that folder's name holds a character "
                  "no drive path can hold (\\ or \").",
                  "",
                  "That file lists one drive a line, such as \"z: fixed /\". Please correct it, "
                  "or delete it to have it made anew."});
  }
  return std::nullopt;
}

// It starts with two CR LF pairs, so when it is appended to a fatal body one blank line comes
// before the closing sentence.
QString FatalMessageClosing() { return QStringLiteral("\r\n\r\nPexolar will exit now."); }

QString BugOfferText(const QString &bugTag) {
  // The bug tag stands alone between blank lines, so it can be copied into an email by itself.
  return Lines({"There was some error.", "It will be helpful if you please report it.",
                "To report, just include the following message in your email :", "", bugTag, "",
                "Do you want to report this bug now?"});
}

QString NamePreviewText(const QString &first, const QString &last, const QString &nick) {
  const auto shown = [](const QString &name) {
    // An empty name is shown as the word "Empty" rather than as nothing.
    return name.isEmpty() ? QStringLiteral("Empty") : name;
  };
  // For the first name "Ann" and the others empty, the preview is three lines: "First Name: Ann",
  // "Last Name: Empty" and "Nick Name : Empty".
  return Lines(
      {"First Name: " + shown(first), "Last Name: " + shown(last), "Nick Name : " + shown(nick)});
}
