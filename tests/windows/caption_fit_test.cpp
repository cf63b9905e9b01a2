// Every caption of every window fits its box, in the font the program really draws it with.
//
// Each row brings one window into one of its faces (the bar at its web width, a message of each
// kind, ...); the walk then measures every label, frame, check box, option button and command
// button the window holds. A window that gets its content, or a new face of a window whose
// captions change at run time, adds its row here.

#include "core/messages/frm_agreement.h"
#include "core/messages/frm_message.h"
#include "core/messages/messages.h"
#include "tests/support/caption_fit.h"
#include "tests/support/qt_printers.h"
#include "tests/support/toolkit_driver.h"
#include "tests/windows/main/main_bar_fixture.h"
#include "windows/browse/action_set_browse.h"
#include "windows/browse/frm_browse.h"
#include "windows/choose/frm_choose.h"
#include "windows/help/frm_help.h"
#include "windows/quick/frm_quick.h"

#include <gmock/gmock.h>

#include <functional>
#include <ostream>

namespace {

using ::testing::IsEmpty;

// What a row works with: the program after start-up with its real windows.
struct Scene {
  Program &p;
  ProgramWindows &w;
  MessageRecorder &messages;

  static void Check(const tk::Container &window) { EXPECT_THAT(CaptionsCutOff(window), IsEmpty()); }
  // Shows a message through show() and checks its window while it is up.
  void CheckMessage(const std::function<void()> &show,
                    const std::function<void(frmMessage &)> &more = {}) const {
    // Closed by the window manager: every message takes that answer.
    messages.Answer({MessageReply::Close, {}, [&](frmMessage &window) {
                       Check(window);
                       if (more)
                         more(window);
                     }});
    show();
    EXPECT_EQ(messages.shown.size(), 1u) << "the message did not show";
  }
  void ShowKey(const QString &key) const {
    p.message.MessageKey = key;
    MessageProcess(p);
  }
};

struct WindowFace {
  const char *name;
  std::function<void(Scene &)> show;
};

const WindowFace Faces[] = {
    {"MainBarAtWebWidth",
     [](Scene &s) {
       s.w.Main.PictureWeb_Click();
       s.w.Main.TextWebUrl.setText("example.org"); // brings up the Launch Name label
       Scene::Check(s.w.Main);
     }},
    {"AddItemPane",
     [](Scene &s) {
       ActionSetBrowse(s.p, s.w, 0);
       Scene::Check(s.w.Browse());
     }},
    {"OpenPane",
     [](Scene &s) {
       ActionSetBrowse(s.p, s.w, 1);
       Scene::Check(s.w.Browse());
     }},
    {"LaunchListPane",
     [](Scene &s) {
       tk::test::Click(s.w.Main.PictureMenu[2]);
       Scene::Check(s.w.Choose());
     }},
    {"PreferencesPane",
     [](Scene &s) {
       tk::test::Click(s.w.Main.PictureMenu[4]);
       Scene::Check(s.w.Choose());
     }},
    {"CodeAndCommandPane",
     [](Scene &s) {
       tk::test::Click(s.w.Main.PictureMenu[3]);
       Scene::Check(s.w.Choose());
     }},
    {"QuickLauncher",
     [](Scene &s) {
       s.w.Main.PictureShowQuick_Click();
       Scene::Check(s.w.Quick());
     }},
    {"HelpWindow",
     [](Scene &s) {
       s.w.Help.Show();
       Scene::Check(*s.w.Help.Window());
       s.w.Help.Unload();
     }},
    {"AgreementWindow",
     [](Scene &s) {
       frmAgreement agreement(s.p);
       agreement.Load();
       Scene::Check(agreement);
     }},
    {"Message", [](Scene &s) { s.CheckMessage([&] { s.ShowKey("MessageDriveNotReady"); }); }},
    {"MessageTitledWithALongNickName",
     [](Scene &s) {
       s.p.family.UserNickName = "Bartholomewsonnington";
       s.CheckMessage([&] { s.ShowKey("MessageShortcutCreated"); });
     }},
    {"FatalMessage",
     [](Scene &s) {
       s.CheckMessage([&] {
         s.p.message.MessageKey = "MessageMediaCDRom";
         EXPECT_THROW(MessageEnd(s.p), platform::Ended);
       });
     }},
    // Each line of the offer is laid out to show whole, its closing ":" included.
    {"BugOffer",
     [](Scene &s) {
       s.CheckMessage(
           [&] {
             s.p.message.MessageKey = "Pexolar:Bug:frmBrowse:PictureAddOK:Click";
             MessageBug(s.p);
           },
           [](frmMessage &window) { EXPECT_THAT(LinesWrapped(window.TextMessage), IsEmpty()); });
     }},
    {"FirstStartNamePrompt",
     [](Scene &s) { s.CheckMessage([&] { s.ShowKey("MessageGetUserName"); }); }},
    {"ChangeNamePrompt",
     [](Scene &s) { s.CheckMessage([&] { s.ShowKey("MessageChangeUserName"); }); }},
};

std::ostream &operator<<(std::ostream &out, const WindowFace &face) { return out << face.name; }

class CaptionFit : public MainBarTest, public ::testing::WithParamInterface<WindowFace> {};

TEST_P(CaptionFit, EveryCaptionOfTheWindowFitsItsBox) {
  p.start.WindowsUserName = "tester";
  Start();
  Scene scene{p, w, messages};
  GetParam().show(scene);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, CaptionFit, ::testing::ValuesIn(Faces),
                         [](const ::testing::TestParamInfo<WindowFace> &face) {
                           return std::string(face.param.name);
                         });

// The walk itself: it reaches controls in containers inside containers, and tells a caption that
// fits from one that does not, for each kind.
TEST(CaptionWalk, MeasuresEveryKindOfCaptionAtAnyDepth) {
  tk::Form form;
  tk::PictureBox back(form, 0, 0, 6000, 3000);
  tk::Frame frame(back, 120, 120, 600, 2400);
  frame.setCaption("Type Launch Name Here :");
  tk::Label label(frame, 120, 240, 480, 192);
  label.setCaption("Your Name Please");
  tk::Label untitled(frame, 120, 600, 480, 192);
  tk::CheckBox check(back, 1200, 120, 600, 255);
  check.setCaption("Start With Windows");
  tk::OptionButton option(back, 1200, 600, 4000, 255);
  option.setCaption("Program");
  tk::CommandButton button(form, 1200, 1200, 120, 252);
  button.setCaption("OK");

  QStringList measured;
  for (const DrawnCaption &c : DrawnCaptions(form))
    measured << c.kind + (c.Fits() ? " fits" : " cut");
  EXPECT_EQ(measured, QStringList({"frame cut", "label cut", "check box cut", "option button fits",
                                   "command button cut"}));
}

} // namespace
