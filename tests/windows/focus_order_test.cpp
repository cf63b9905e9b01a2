// Tab and Shift+Tab in the bar and each pane: from a control the keys reach the next one that
// shows, is enabled and takes the focus, and come back round; hidden pages, a pane beyond the
// bar's width and pictures are passed by.

#include "core/messages/frm_agreement.h"
#include "core/messages/frm_message.h"
#include "tests/support/keyboard_focus.h"
#include "tests/support/windows/window_faces.h"
#include "windows/choose/frm_choose.h"
#include "windows/help/frm_help.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A control of the window a face shows.
using Pick = std::function<tk::Control &(FaceStage &, tk::Form &)>;

template <class Window> Window &As(tk::Form &window) { return dynamic_cast<Window &>(window); }

Pick Bar(tk::TextBox frmMain::*box) {
  return [box](FaceStage &, tk::Form &window) -> tk::Control & { return As<frmMain>(window).*box; };
}
template <class Member> Pick Browse(Member frmBrowse::*control) {
  return [control](FaceStage &, tk::Form &window) -> tk::Control & {
    return As<frmBrowse>(window).*control;
  };
}
template <class Member> Pick Choose(Member control) {
  return [control](FaceStage &, tk::Form &window) -> tk::Control & {
    return As<frmChoose>(window).*control;
  };
}
template <class Member> Pick ChooseAt(Member array, int index) {
  return [array, index](FaceStage &, tk::Form &window) -> tk::Control & {
    return (As<frmChoose>(window).*array)[index];
  };
}
// A control of the Launch List pane's shown group.
template <class Member> Pick OfShownGroup(Member array) {
  return [array](FaceStage &, tk::Form &window) -> tk::Control & {
    frmChoose &pane = As<frmChoose>(window);
    return (pane.*array)[pane.ShownGroup];
  };
}
Pick NameBox(int index) {
  return [index](FaceStage &, tk::Form &window) -> tk::Control & {
    return As<frmMessage>(window).TextName[index];
  };
}
const Pick MessageText = [](FaceStage &, tk::Form &window) -> tk::Control & {
  return As<frmMessage>(window).TextMessage;
};
const Pick HelpText = [](FaceStage &, tk::Form &window) -> tk::Control & {
  return As<frmHelp>(window).TextHelp;
};
const Pick AcceptBox = [](FaceStage &, tk::Form &window) -> tk::Control & {
  return As<frmAgreement>(window).CheckAccept;
};

struct FocusStep {
  const char *face;    // the window, as a face of it shows it
  const char *start;   // the control the focus starts in ...
  Pick from;           //
  const char *keys;    // "T" Tab, "S" Shift+Tab, in order
  const char *reached; // ... and the control the keys reach
  Pick to;
};

void PrintTo(const FocusStep &c, std::ostream *out) {
  *out << c.face << ": " << c.start << " " << c.keys << " -> " << c.reached;
}

const FocusStep Steps[] = {
    // The bar at its normal width: the command box alone; the web pane beyond it is out of reach.
    {"MainBar", "TextMain", Bar(&frmMain::TextMain), "T", "TextMain", Bar(&frmMain::TextMain)},
    {"MainBar", "TextMain", Bar(&frmMain::TextMain), "S", "TextMain", Bar(&frmMain::TextMain)},
    {"MainBarWithWebPane", "TextMain", Bar(&frmMain::TextMain), "T", "TextWebUrl",
     Bar(&frmMain::TextWebUrl)},
    {"MainBarWithWebPane", "TextWebUrl", Bar(&frmMain::TextWebUrl), "T", "TextWebName",
     Bar(&frmMain::TextWebName)},
    {"MainBarWithWebPane", "TextWebName", Bar(&frmMain::TextWebName), "T", "TextMain",
     Bar(&frmMain::TextMain)},
    {"MainBarWithWebPane", "TextMain", Bar(&frmMain::TextMain), "S", "TextWebName",
     Bar(&frmMain::TextWebName)},
    // Add Item: the close button, the drive, folder and file lists, the path and name boxes, the
    // five types.
    {"AddItemProgram", "TextAddName", Browse(&frmBrowse::TextAddName), "T", "OptionBrowse(0)",
     [](FaceStage &, tk::Form &w) -> tk::Control & { return As<frmBrowse>(w).OptionBrowse[0]; }},
    {"AddItemProgram", "FileWork", Browse(&frmBrowse::FileWork), "T", "TextAddPath",
     Browse(&frmBrowse::TextAddPath)},
    {"AddItemProgram", "TextAddPath", Browse(&frmBrowse::TextAddPath), "T", "TextAddName",
     Browse(&frmBrowse::TextAddName)},
    {"AddItemProgram", "TextAddName", Browse(&frmBrowse::TextAddName), "S", "TextAddPath",
     Browse(&frmBrowse::TextAddPath)},
    {"AddItemProgram", "OptionBrowse(4)",
     [](FaceStage &, tk::Form &w) -> tk::Control & { return As<frmBrowse>(w).OptionBrowse[4]; },
     "T", "PictureAddCancel", Browse(&frmBrowse::PictureAddCancel)},
    {"AddItemProgram", "PictureAddCancel", Browse(&frmBrowse::PictureAddCancel), "T", "DriveWork",
     Browse(&frmBrowse::DriveWork)},
    // Open: the three lists and the close button, which Enter presses.
    {"OpenPaneWithAFileSelected", "DriveWork", Browse(&frmBrowse::DriveWork), "T", "DirWork",
     Browse(&frmBrowse::DirWork)},
    {"OpenPaneWithAFileSelected", "FileWork", Browse(&frmBrowse::FileWork), "T", "PictureAddCancel",
     Browse(&frmBrowse::PictureAddCancel)},
    {"OpenPaneWithAFileSelected", "DriveWork", Browse(&frmBrowse::DriveWork), "SS", "FileWork",
     Browse(&frmBrowse::FileWork)},
    // Launch List: the shown group's names and paths; its rename box while renaming.
    {"LaunchListPane", "ComboListItemName", OfShownGroup(&frmChoose::ComboListItemName), "T",
     "ComboListItemPath", OfShownGroup(&frmChoose::ComboListItemPath)},
    {"LaunchListPane", "ComboListItemPath", OfShownGroup(&frmChoose::ComboListItemPath), "T",
     "ComboListItemName", OfShownGroup(&frmChoose::ComboListItemName)},
    {"LaunchListRenaming", "ComboListItemName", OfShownGroup(&frmChoose::ComboListItemName), "T",
     "TextListRename", OfShownGroup(&frmChoose::TextListRename)},
    {"LaunchListRenaming", "ComboListItemName", OfShownGroup(&frmChoose::ComboListItemName), "S",
     "ComboListItemPath", OfShownGroup(&frmChoose::ComboListItemPath)},
    // Code And Command: the two characters with their meanings, the example, the name lists.
    {"CodeAndCommandPane", "ComboCode1st", Choose(&frmChoose::ComboCode1st), "T", "TextCode1st",
     Choose(&frmChoose::TextCode1st)},
    {"CodeAndCommandPane", "TextCommand", Choose(&frmChoose::TextCommand), "T", "ComboNameATask",
     Choose(&frmChoose::ComboNameATask)},
    {"CodeAndCommandPane", "ComboNameEmail", Choose(&frmChoose::ComboNameEmail), "T",
     "ComboCode1st", Choose(&frmChoose::ComboCode1st)},
    {"CodeAndCommandPane", "ComboCode1st", Choose(&frmChoose::ComboCode1st), "S", "ComboNameEmail",
     Choose(&frmChoose::ComboNameEmail)},
    // Preferences: the option boxes top down (the hidden last one passed by), then the choices.
    {"PreferencesPane", "Start With Windows",
     ChooseAt(&frmChoose::CheckOptionMain, OptionBitStartWithWindows), "T", "Always On Top",
     ChooseAt(&frmChoose::CheckOptionMain, OptionBitAlwaysOnTop)},
    {"PreferencesPane", "Add URL Text Box Font Bold",
     ChooseAt(&frmChoose::CheckOptionMain, OptionBitWebFontBold), "T", "RadioOptionFontSize(0)",
     ChooseAt(&frmChoose::RadioOptionFontSize, 0)},
    {"PreferencesPane", "OptionTheme(6)", ChooseAt(&frmChoose::OptionTheme, 6), "T",
     "Start With Windows", ChooseAt(&frmChoose::CheckOptionMain, OptionBitStartWithWindows)},
    {"PreferencesPane", "Start With Windows",
     ChooseAt(&frmChoose::CheckOptionMain, OptionBitStartWithWindows), "S", "OptionTheme(6)",
     ChooseAt(&frmChoose::OptionTheme, 6)},
    // The help window's text, a message's text, the name prompts, the agreement's accept box.
    {"HelpTopic", "TextHelp", HelpText, "T", "TextHelp", HelpText},
    {"Message", "TextMessage", MessageText, "T", "TextMessage", MessageText},
    {"FirstStartNamePrompt", "TextName(0)", NameBox(0), "T", "TextName(1)", NameBox(1)},
    {"FirstStartNamePrompt", "TextName(2)", NameBox(2), "T", "TextMessage", MessageText},
    {"FirstStartNamePrompt", "TextMessage", MessageText, "T", "TextName(0)", NameBox(0)},
    {"FirstStartNamePrompt", "TextName(0)", NameBox(0), "S", "TextMessage", MessageText},
    {"AgreementWindow", "CheckAccept", AcceptBox, "T", "CheckAccept", AcceptBox},
};

class FocusOrder : public ::testing::TestWithParam<FocusStep> {};

TEST_P(FocusOrder, TheKeysReachTheControl) {
  const FocusStep &step = GetParam();
  const auto &faces = WindowFaces();
  const auto face = std::find_if(faces.begin(), faces.end(), [&](const WindowFace &f) {
    return std::string(f.name) == step.face;
  });
  ASSERT_NE(face, faces.end()) << "no face " << step.face;
  FaceStage stage(0);
  bool looked = false;
  face->show(stage, [&](tk::Form &window) {
    looked = true;
    QApplication::processEvents(); // the window comes up and is active
    tk::Control &start = step.from(stage, window);
    start.SetFocus();
    ASSERT_EQ(FocusedControl(window), &start) << step.start << " takes no focus";
    for (const char *key = step.keys; *key != '\0'; ++key)
      PressTab(window, *key == 'S');
    EXPECT_EQ(FocusedControl(window), &step.to(stage, window)) << "not at " << step.reached;
  });
  EXPECT_TRUE(looked);
}

INSTANTIATE_TEST_SUITE_P(BarAndPanes, FocusOrder, ::testing::ValuesIn(Steps));

} // namespace
