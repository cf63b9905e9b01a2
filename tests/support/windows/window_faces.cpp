/*
 * Brings each named face of the program's windows up on a FaceStage and hands the window to a look
 * while it shows. A face starts the program, drives the bar, panes and boxes through the test
 * driver or their handlers until the state it names, then calls look. A message face first queues
 * an answer that types names into the message's name boxes and calls look, then makes the program
 * show the message; the help window and the agreement window are unloaded once look returns. The
 * table is built on the first call and kept for the rest of the process.
 */
#include "tests/support/windows/window_faces.h"

#include "core/messages/frm_agreement.h"
#include "core/messages/frm_message.h"
#include "core/messages/messages.h"
#include "tests/support/toolkit_driver.h"
#include "windows/choose/frm_choose.h"
#include "windows/help/frm_help.h"
#include "windows/help/help_topics.h"
#include "windows/quick/frm_quick.h"

namespace {

// The Add Item pane with an item of the type picked or typed and its Launch Name typed.
void ShowAddItem(FaceStage &s, const FaceLook &look, int type) {
  s.Start();
  s.bar.PictureMenu_Click(frmBrowse::PaneAddItem);
  frmBrowse &pane = s.w.Browse();
  // Writing true runs the option's Click even when it is already chosen, so the pane turns to this
  // type before anything is entered into it.
  pane.OptionBrowse[type].setValue(true);
  // A program or a file is picked by its name from the browsed folder, C:\Apps. A mail or web
  // address is typed into the path box.
  switch (type) {
  case AddTypeProgram:
    pane.FileWork.setFileName(QStringLiteral("Editor.exe"));
    break;
  case AddTypeFile:
    pane.FileWork.setFileName(QStringLiteral("notes.txt"));
    break;
  case AddTypeEmail:
    tk::test::Type(pane.TextAddPath, QStringLiteral("ann@example.org"));
    break;
  case AddTypeWebURL:
    tk::test::Type(pane.TextAddPath, QStringLiteral("http://www.example.org"));
    break;
  default: // a folder is the folder shown
    break;
  }
  // The name is typed last and key by key, so every keystroke runs the box's events as the user's
  // would.
  tk::test::Type(pane.TextAddName, QStringLiteral("Mine"));
  look(pane);
}

// The pane of the pane window that the bar's button opens, after more was done to it.
void ShowChoosePane(FaceStage &s, const FaceLook &look, int pane,
                    const std::function<void(frmChoose &)> &more = {}) {
  s.Start();
  // The bar's square button is clicked through its window, as a user would click it. The faces
  // below pass 2, 3 and 4 as the index into PictureMenu.
  tk::test::Click(s.bar.PictureMenu[pane]);
  frmChoose &window = s.w.Choose();
  // more is empty by default, and then the pane is looked at as it opened.
  if (more)
    more(window);
  look(window);
}

void ShowHelp(FaceStage &s, const FaceLook &look, int topic = -1) {
  s.Start();
  s.w.Help.Show();
  frmHelp &window = *s.w.Help.Window();
  // The default of -1, or any negative topic, leaves the start page. Otherwise the topic is
  // clicked as its link would be.
  if (topic >= 0)
    window.LabelHelpTopic_Click(topic);
  look(window);
  // The window is unloaded after look, so it does not stay loaded into the next face.
  s.w.Help.Unload();
}

// Shows the message that show() brings up and hands it to look while it is up, after typing into
// its name boxes; the window manager then closes it.
void ShowMessage(FaceStage &s, const FaceLook &look, const std::function<void()> &show,
                 const QStringList &names = {}) {
  s.Start();
  // The answer is queued before show() runs, because the message comes up inside show(). While the
  // message is up, its callback types each name into the name box of the same index, then calls
  // look, and the Close reply then shuts it. names and look are taken by reference, which holds
  // because the message opens and closes within this call.
  s.messages.Answer({MessageReply::Close, {}, [&](frmMessage &window) {
                       for (int i = 0; i < names.size(); ++i)
                         tk::test::Type(window.TextName[i], names[i]);
                       look(window);
                     }});
  show();
}

void ShowKey(FaceStage &s, const FaceLook &look, const char *key, const QStringList &names = {}) {
  ShowMessage(
      s, look,
      [&] {
        // The key names the message that MessageProcess brings up.
        s.p.message.MessageKey = QString::fromLatin1(key);
        MessageProcess(s.p);
      },
      names);
}

} // namespace

FaceStage::FaceStage(int t) {
  // The program is placed on drive C, and then five files under C:\Apps are added for the browsing
  // panes to list.
  RunFromDriveC(folders);
  for (const char *file :
       {"C:\\Apps\\Calculator.exe", "C:\\Apps\\Editor.exe", "C:\\Apps\\Player.exe",
        "C:\\Apps\\notes.txt", "C:\\Apps\\Tools\\Zip.exe"})
    folders.PutFile(QString::fromLatin1(file));
  // The browsing panes open at C:\Apps.
  p.settings.BrowseLastFolder = QStringLiteral("C:\\Apps");
  p.start.WindowsUserName = QStringLiteral("tester");
  // One item goes into each group named here, and two into the program group.
  AddItem(GroupFile, QStringLiteral("Notes"), QStringLiteral("C:\\Apps\\notes.txt"));
  AddItem(GroupFolder, QStringLiteral("Apps"), QStringLiteral("C:\\Apps"));
  AddItem(GroupProgram, QStringLiteral("Editor"), QStringLiteral("C:\\Apps\\Editor.exe"));
  AddItem(GroupProgram, QStringLiteral("Player"), QStringLiteral("C:\\Apps\\Player.exe"));
  AddItem(GroupEmail, QStringLiteral("Ann"), QStringLiteral("ann@example.org"));
  AddItem(GroupWebURL, QStringLiteral("Example"), QStringLiteral("http://www.example.org"));
  // The base constructor has already built theme 0. Building theme t afterwards makes t the theme
  // in place when Start loads the windows.
  ThemeCreate(p, t);
}

void FaceStage::Start() {
  ProgramOnFakes::Start();
  // Fake timers tick only when fired, so one Fire gives the poll its single pass.
  bar.TimerMouseOver.Fire();
}

std::ostream &operator<<(std::ostream &out, const WindowFace &face) { return out << face.name; }

const std::vector<WindowFace> &WindowFaces() {
  // This is a function-local static, so the table is built once, on the first call, with its
  // entries in the order they are listed.
  static const std::vector<WindowFace> faces = {
      {"MainBar",
       [](FaceStage &s, const FaceLook &look) {
         s.Start();
         // The box is emptied before typing, so it holds just "p-Ed" whatever start-up left in it.
         s.bar.TextMain.setText(QString());
         tk::test::Type(s.bar.TextMain, QStringLiteral("p-Ed"));
         look(s.bar);
       }},
      {"MainBarWithWebPane",
       [](FaceStage &s, const FaceLook &look) {
         s.Start();
         s.bar.PictureWeb_Click();
         tk::test::Type(s.bar.TextWebUrl, QStringLiteral("example.org"));
         tk::test::Type(s.bar.TextWebName, QStringLiteral("Example"));
         look(s.bar);
       }},
      {"AddItemPaneAsItOpens",
       [](FaceStage &s, const FaceLook &look) {
         s.Start();
         s.bar.PictureMenu_Click(frmBrowse::PaneAddItem);
         look(s.w.Browse());
       }},
      {"AddItemClickMeUnderTheMouse",
       [](FaceStage &s, const FaceLook &look) {
         s.Start();
         s.bar.PictureMenu_Click(frmBrowse::PaneAddItem);
         // The handler is called directly instead of moving the mouse, so the hover face shows
         // wherever the cursor is.
         s.w.Browse().LabelAddCancel_MouseMove();
         look(s.w.Browse());
       }},
      {"AddItemProgram", [](FaceStage &s, const FaceLook &look) { ShowAddItem(s, look, 0); }},
      {"AddItemFile", [](FaceStage &s, const FaceLook &look) { ShowAddItem(s, look, 1); }},
      {"AddItemFolder", [](FaceStage &s, const FaceLook &look) { ShowAddItem(s, look, 2); }},
      {"AddItemEmail", [](FaceStage &s, const FaceLook &look) { ShowAddItem(s, look, 3); }},
      {"AddItemWebURL", [](FaceStage &s, const FaceLook &look) { ShowAddItem(s, look, 4); }},
      {"OpenPaneWithAFileSelected",
       [](FaceStage &s, const FaceLook &look) {
         s.Start();
         s.bar.PictureMenu_Click(frmBrowse::PaneOpen);
         s.w.Browse().FileWork.setFileName(QStringLiteral("notes.txt"));
         look(s.w.Browse());
       }},
      {"LaunchListPane", [](FaceStage &s, const FaceLook &look) { ShowChoosePane(s, look, 2); }},
      {"LaunchListRenaming",
       [](FaceStage &s, const FaceLook &look) {
         ShowChoosePane(s, look, 2, [](frmChoose &c) {
           // ShownGroup is the list the pane opened on, and the rename, remove and clear buttons
           // used here are taken at that index.
           const int g = c.ShownGroup;
           tk::test::Click(c.ImageListRename[g]);
           tk::test::Type(c.TextListRename[g], QStringLiteral("Renamed"));
         });
       }},
      {"LaunchListAskingToRemove",
       [](FaceStage &s, const FaceLook &look) {
         ShowChoosePane(s, look, 2,
                        [](frmChoose &c) { tk::test::Click(c.ImageListRemove[c.ShownGroup]); });
       }},
      {"LaunchListAskingToDeleteAll",
       [](FaceStage &s, const FaceLook &look) {
         ShowChoosePane(s, look, 2,
                        [](frmChoose &c) { tk::test::Click(c.ImageListClear[c.ShownGroup]); });
       }},
      {"PreferencesPane", [](FaceStage &s, const FaceLook &look) { ShowChoosePane(s, look, 4); }},
      {"PreferencesWithAChangeToSave",
       [](FaceStage &s, const FaceLook &look) {
         ShowChoosePane(s, look, 4, [](frmChoose &c) {
           tk::test::Click(c.CheckOptionMain[OptionBitStartMinimized]);
         });
       }},
      {"PreferencesOnARemovableDrive",
       [](FaceStage &s, const FaceLook &look) {
         // The flag is set before Start, so it already holds while the program starts and the pane
         // opens.
         s.p.start.RunningFromRemovable = -1;
         ShowChoosePane(s, look, 4);
       }},
      {"CodeAndCommandPane",
       [](FaceStage &s, const FaceLook &look) { ShowChoosePane(s, look, 3); }},
      {"CodeAndCommandExplainingACode",
       [](FaceStage &s, const FaceLook &look) {
         ShowChoosePane(s, look, 3, [](frmChoose &c) {
           // Each list's index changes from none to its first entry, so each list's Click runs.
           c.ComboCode1st.setListIndex(0);
           c.ComboCode2nd.setListIndex(0);
         });
       }},
      {"QuickLauncher",
       [](FaceStage &s, const FaceLook &look) {
         s.Start();
         s.bar.PictureShowQuick_Click();
         frmQuick &quick = s.w.Quick();
         quick.ImageQuickChoice_Click(GroupProgram);
         // As the theme leaves it when the user picks it while a page shows.
         ThemeCreate(s.p, s.p.theme.ThemeIndex);
         look(quick);
       }},
      {"HelpStartPage", [](FaceStage &s, const FaceLook &look) { ShowHelp(s, look); }},
      {"HelpTopic", [](FaceStage &s, const FaceLook &look) { ShowHelp(s, look, 1); }},
      {"HelpLinkAndTopicUnderTheMouse",
       [](FaceStage &s, const FaceLook &look) {
         ShowHelp(s, [&](tk::Form &window) {
           // FaceLook takes a tk::Form. The cast relies on ShowHelp passing its frmHelp window.
           auto &help = static_cast<frmHelp &>(window);
           help.LabelHelpOnline_MouseMove();
           help.LabelHelpTopic_MouseMove(1);
           look(help);
         });
       }},
      {"HelpAbout", [](FaceStage &s, const FaceLook &look) { ShowHelp(s, look, HelpTopicAbout); }},
      {"AgreementWindow",
       [](FaceStage &s, const FaceLook &look) {
         // This face is built on its own stack object without Start, and it is unloaded after
         // look.
         frmAgreement agreement(s.p);
         agreement.Show();
         look(agreement);
         agreement.Unload();
       }},
      {"Message",
       [](FaceStage &s, const FaceLook &look) { ShowKey(s, look, "MessageDriveNotReady"); }},
      {"MessageTitledWithALongNickName",
       [](FaceStage &s, const FaceLook &look) {
         s.p.family.UserNickName = QStringLiteral("Bartholomewsonnington");
         ShowKey(s, look, "MessageShortcutCreated");
       }},
      {"FatalMessage",
       [](FaceStage &s, const FaceLook &look) {
         ShowMessage(s, look, [&] {
           s.p.message.MessageKey = QStringLiteral("MessageMediaCDRom");
           // MessageEnd ends the program by throwing platform::Ended. Catching it lets show return
           // normally to ShowMessage.
           try {
             MessageEnd(s.p);
           } catch (const platform::Ended &) {
             // the reply ends the program
           }
         });
       }},
      {"BugOffer",
       [](FaceStage &s, const FaceLook &look) {
         ShowMessage(s, look, [&] {
           s.p.message.MessageKey = QStringLiteral("Pexolar:Bug:frmBrowse:PictureAddOK:Click");
           MessageBug(s.p);
         });
       }},
      {"FirstStartNamePrompt",
       [](FaceStage &s, const FaceLook &look) {
         // The three names go into the message's name boxes 0, 1 and 2 in turn.
         ShowKey(s, look, "MessageGetUserName", {"Ann", "Lee", "Annie"});
       }},
      {"ChangeNamePrompt",
       [](FaceStage &s, const FaceLook &look) {
         ShowKey(s, look, "MessageChangeUserName", {"Bob", "Ray", "Bobby"});
       }},
  };
  // The reference is to the static, so it stays valid for the rest of the run.
  return faces;
}
