// Every message key as the user sees it: text, caption, title, buttons and name boxes.

#include "core/messages/messages.h"
#include "tests/support/program_fixture.h"
#include "toolkit/tray_icon.h"

#include <QStringList>

namespace {

// Joins lines with the CRLF breaks the messages use, so an empty entry in the list gives a blank
// line.
QString Lines(const QStringList &lines) { return lines.join("\r\n"); }

const QString Feedback = "feedback@pexolar.example";
// Added after a blank line to the end of every fatal text.
const QString ExitLine = "\r\n\r\nPexolar will exit now.";

// One expected message. The defaults describe a plain notice: the user's title, OK alone enabled
// and no name boxes. Fatal keys are shown through MessageEnd and all other keys through
// MessageProcess.
struct KeyCase {
  QString key;
  bool fatal;
  QString text;
  QString title = "tester"; // the title rule: the Windows user name while no nick name is set
  bool okEnabled = true;
  bool cancelEnabled = false;
  bool nameBoxes = false;
  // Copied into p.message.MessageSubject before the message is shown. For MessageFamilyProgram it
  // chooses which of the two texts appears; for the folder and settings keys it is the name put
  // into the text.
  QString subject = {}; // what the message names besides (MessageSubject)
};

// MessageFamilyProgram appears twice, once for each subject. The two name prompts set their own
// titles and show the name boxes with Cancel enabled. MessageChangeUserName keeps OK enabled,
// while MessageGetUserName starts with OK disabled.
std::vector<KeyCase> AllKeys() {
  return {
      {"MessageSmallScreen", true,
       "Screen resolution must be at least 861x760 for Pexolar to run correctly. Since your "
       "screen resolution doesn't meet the requirement, Pexolar will exit now." +
           ExitLine},
      {"MessageNeedSriptRuntime", true,
       Lines({"Your machine need Microsoft Scripting Runtime update to run this Program.", "",
              "Please download the installation package of the Program which includes all "
              "necessary files need to run it.",
              "", "Installation package is available at https://www.pexolar.example."}) +
           ExitLine},
      {"MessageMediaUnknown", true,
       "The Program encountered a problem and will exit now." + ExitLine},
      {"MessageMediaCDRom", true,
       Lines({"This Program runs from Removable Media, such as, Floppy or Flash Drive but not "
              "from CD/DVD-ROM.",
              "", "Program will exit now."}) +
           ExitLine},
      {"MessageProgFileNameChanged", true,
       Lines({"This program doesn't run if the name of the program file is changed. Original "
              "program file name is:",
              "", "Pexolar.exe", "",
              "If you changed the name of the file then please change it back to it's original "
              "name."}) +
           ExitLine},
      {"MessageNoDriveHoldsTheProgram", true,
       Lines({"Pexolar can't find the drive it runs from: none of the drives listed in the file",
              "", "/home/tester/.local/share/pexolar/drives", "",
              "holds the folder Pexolar runs from, or that folder's name holds a character no "
              "drive path can hold (\\ or \").",
              "",
              "That file lists one drive a line, such as \"z: fixed /\". Please correct it, or "
              "delete it to have it made anew."}) +
           ExitLine},
      {"MessageSystemItemNotAllowed", false,
       Lines({"System Folder or any File/Folder in it can not be opened or added to Launch List.",
              "",
              "However, some Special Folders can be opened with Predefined Commands. Please check "
              "Code and Command."})},
      {"MessageXXUnsafeItem", false,
       "Pexolar can't add to list files and folders with some specific attribute or extension. "
       "This item can't be added to the list."},
      {"MessageUnstorableCharacter", false,
       Lines({"The name or address holds a character that Pexolar can't store in its Launch List: "
              "a double quote (\") or a line break.",
              "", "Please type it without that character."})},
      {"WrongPathToAdd", false,
       "To add a Program, File or Folder in your Launch List, those must be on a Fixed Drive or "
       "on the same Drive that Pexolar is running from. The selected item is not, so it can't be "
       "added."},
      {"MessagePathAlreadyListed", false,
       Lines({"Selected item has already been included in the List. Launch Name of the selected "
              "item is:",
              "", "Old Editor"})},
      {"MessageNameAlreadyListed", false,
       Lines({"The name you typed is listed name for another item in it's group.", "",
              "Two different items in the same group (Groups : Program, File, Folder, Web Page, "
              "Email Address) can't be listed with same name. Type a different name please."})},
      // The example is the refused program, which "k." runs; Pexolar itself it never runs.
      {.key = "MessageFamilyProgram",
       .fatal = false,
       .text = Lines({"This is Tolvane's Program.", "",
                      "There is no need to add this program in the List. To run Tolvane's "
                      "program that you already have, type \"k.\" as CommandCode and the "
                      "program name (such as, \"Brindle\") as LaunchName and press enter on your "
                      "keyboard.",
                      "", "Here is an example:", "",
                      "To launch \"Brindle\" type \"k.Brindle\" and press \"Enter\" key."}),
       .subject = "Brindle"},
      {.key = "MessageFamilyProgram",
       .fatal = false,
       .text = Lines({"This is Tolvane's Program.", "",
                      "There is no need to add this program in the List. It is Pexolar itself, "
                      "which is running now."}),
       .subject = "Pexolar"},
      {"MessageDriveNotReady", false, "The Drive you are trying to select is not ready."},
      {"MessageExePathNotFound", false,
       "Could not find the Path of the selected Program, reason undetermined.\r\nIt can not be "
       "added to List."},
      {"MessageShortcutCreated", false,
       "A shortcut of Pexolar has been created and placed on your Desktop."},
      {"MessageShortcutDeleted", false, "Shortcut of Pexolar has been deleted from your Desktop."},
      {"MessageShortcutNotFound", false,
       "There is no shortcut of Pexolar on your Desktop, so there is nothing to delete."},
      {.key = "MessageFolderNotFound",
       .fatal = false,
       .text = Lines({"Could not find the Folder, it doesn't exist on this computer. Path of the "
                      "Folder is:",
                      "", "Z:\\home\\ada\\.local\\share\\fonts"}),
       .subject = "Z:\\home\\ada\\.local\\share\\fonts"},
      {.key = "MessageSettingsProgramNotFound",
       .fatal = false,
       .text = Lines({"Could not find the Settings Program of your Desktop, so the Control Panel "
                      "item \"mouse\" can't be opened.",
                      "",
                      "Control Panel items open in the Settings Program of your Desktop. Please "
                      "install it to open them."}),
       .subject = "mouse"},
      {"MessageGetUserName", false,
       Lines({"Thank you for trying Pexolar.", "",
              "Just to become friends you can type your name above - completely optional! If you "
              "do, please use only alphabets.",
              "", "tolvane", Feedback}),
       "Your Name Please", false, true, true},
      {"MessageChangeUserName", false, "Please type your name above. Use only alphabets please.",
       "New Name Please", true, true, true},
      {"MessageFisrtStart", false,
       Lines({"If you missed it, main program window is at the top left corner of your screen. "
              "You can drag it by clicking left mouse button on small flat part at the right of "
              "the window or at the middle of 1st and 2nd button.",
              "",
              "Buttons from left :",
              "",
              "The left most round button Minimize|Maximize the main window keeping the window "
              "on screen. If the window is minimized, only the round button stays in view which "
              "also can be dragged as the main window.",
              "",
              "\"+\"  Show|Hide Add To Launch List Pane.",
              "\">\"  Show|Hide Open (File|App) Pane.",
              "\"L\"  Show|Hide Launch List Pane.",
              "\"C\"  Show|Hide Code And Command Pane.",
              "\"P\"  Show|Hide Preferences Pane.",
              "\"?\"  Show|Hide Help.",
              "",
              "\"W\"  Show/Hide Add Web URL (location) Pane.",
              "Small round button next to \"W\" button shows the \"QuickLauncher\" window just in "
              "case anybody want it.",
              "",
              "\"M\"  Minimize application window In Tray. To bring it back just click on tray "
              "icon.",
              "\"X\"  Exit button.",
              "",
              "You will type Command in the Text Box (in between left most round button and "
              "\"+\" button) and press \"Enter\" on your keyboard to run the Command. For more "
              "information on Command, Command Code and Launch Name please check Help. Also "
              "please have a look on \"Code and Command\" Pane.",
              "",
              "Worth to mention, you don't have to type the complete Launch Name in a Command, "
              "Pexolar auto fills Launch Name part of the Command, that might help a little.",
              "",
              "Hope You Enjoy.",
              "",
              "Tolvane",
              Feedback})},
  };
}

// On a desktop with a notification area.
class MessageKeys : public ProgramTest {
protected:
  // Reports a notification area as available, so the welcome text names the tray. TearDown sets
  // the value to -1 after each test, so no test here leaves 1 or 0 in place.
  void SetUp() override {
    p.start.WindowsUserName = "tester";
    tk::TrayIcon::SetAvailableForTest(1);
  }
  void TearDown() override { tk::TrayIcon::SetAvailableForTest(-1); }
};

// The minimise line is the only line of the welcome text that depends on the desktop. With a tray
// (1) it says to click the tray icon; without one (0) it points to the taskbar or dock. The check
// looks for the line among the CRLF-separated lines rather than comparing the whole text.
TEST_F(MessageKeys, TheWelcomeSaysWhereTheMinimisedBarIsOnThisDesktop) {
  const std::pair<int, const char *> cases[] = {
      {1, "\"M\"  Minimize application window In Tray. To bring it back just click on tray icon."},
      {0, "\"M\"  Minimize application window. To bring it back click on Pexolar in the taskbar "
          "or dock, or start Pexolar again."},
  };
  for (const auto &[trayAvailable, line] : cases) {
    SCOPED_TRACE(line);
    tk::TrayIcon::SetAvailableForTest(trayAvailable);
    // The list of shown windows is cleared for each case, so index 0 is always this case's
    // welcome.
    messages.shown.clear();
    p.message.MessageKey = "MessageFisrtStart";
    messages.Answer(MessageReply::OK);
    MessageProcess(p);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.split("\r\n").contains(line));
  }
}

// Every case uses the same program state. ExistingItemName supplies the name in
// MessagePathAlreadyListed, and MessageSubject supplies the name for the keys that show one. A
// fatal key must throw Ended from MessageEnd and carry the fatal caption; any other key returns
// from MessageProcess with the slot cleared. Every window shows OK and Cancel captions, whichever
// of them is enabled.
TEST_F(MessageKeys, EveryKeyShowsItsTextCaptionTitleAndButtons) {
  for (const KeyCase &c : AllKeys()) {
    SCOPED_TRACE((c.key + " " + c.subject).toStdString());
    messages.shown.clear();
    p.message.MessageKey = c.key;
    p.message.ExistingItemName = "Old Editor";
    p.message.MessageSubject = c.subject;
    // Cancel is used only where OK starts disabled, which here means MessageGetUserName alone;
    // every other case is answered with OK.
    messages.Answer(c.okEnabled ? MessageReply::OK : MessageReply::Cancel);
    if (c.fatal) {
      EXPECT_THROW(MessageEnd(p), platform::Ended);
    } else {
      MessageProcess(p);
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    const ShownMessage &m = messages.shown[0];
    EXPECT_EQ(m.text, c.text);
    EXPECT_EQ(m.caption, c.fatal ? "Sorry For This Bad News" : "New Message");
    EXPECT_EQ(m.title, c.title);
    EXPECT_EQ(m.okCaption, "OK");
    EXPECT_EQ(m.cancelCaption, "Cancel");
    EXPECT_EQ(m.okEnabled, c.okEnabled);
    EXPECT_EQ(m.cancelEnabled, c.cancelEnabled);
    EXPECT_EQ(m.nameBoxesShown, c.nameBoxes);
    // MessageEnd leaves by throwing, so the slot is checked only for keys that are not fatal.
    if (!c.fatal) {
      EXPECT_EQ(p.message.MessageKey, "");
    }
  }
}

// Each function handles only its own kind of key: MessageProcess passes over a fatal key and
// MessageEnd passes over a plain one. Neither shows a window, the key stays in the slot, and
// MessageEnd returns normally instead of throwing.
TEST_F(MessageKeys, AFatalKeyIsNoMessageForMessageProcessAndTheOtherWayRound) {
  for (const QString key : {"MessageSmallScreen", "MessageDriveNotReady"}) {
    SCOPED_TRACE(key.toStdString());
    p.message.MessageKey = key;
    if (key == "MessageSmallScreen") {
      MessageProcess(p);
    } else {
      MessageEnd(p); // shows nothing and the caller goes on
    }
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(p.message.MessageKey, key);
  }
}

// Keys are matched exactly, case included, so the lower-case drive key counts as unknown. The
// empty key and the key left behind when the bug mail could not open also show nothing. Both
// functions leave every such key in the slot, and MessageFatal stays 0.
TEST_F(MessageKeys, AnUnknownKeyShowsNothingAndStaysInTheSlot) {
  for (const QString key : {"MessageNoSuchThing", "", "messagedrivenotready",
                            "ProgramStartError:Pexolar:Bug:ActionContactTolva"}) {
    SCOPED_TRACE(key.toStdString());
    p.message.MessageKey = key;
    MessageProcess(p);
    EXPECT_EQ(p.message.MessageKey, key);
    MessageEnd(p);
    EXPECT_EQ(p.message.MessageKey, key);
  }
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(p.message.MessageFatal, 0);
}

// The title is the nick name when one is held, and otherwise the Windows user name, which SetUp
// sets to "tester". The messages are shown one after another, so back() is always this case's
// window.
TEST_F(MessageKeys, TheTitleIsTheNickNameWhenThereIsOne) {
  struct Case {
    QString nick, expected;
  } cases[] = {{"", "tester"}, {"Zed", "Zed"}};
  for (const Case &c : cases) {
    p.family.UserNickName = c.nick;
    p.message.MessageKey = "MessageDriveNotReady";
    messages.Answer(MessageReply::OK);
    MessageProcess(p);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().title, c.expected);
  }
}

} // namespace
