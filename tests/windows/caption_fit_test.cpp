// Every text of every window fits where it is drawn, in the font the program really draws it
// with, and nothing is drawn over it.
//
// Each face of each window (tests/support/windows/window_faces.h) comes up; the walk then measures
// every label, frame, check box, option button and command button the window holds, the entries
// of its lists and drop-downs and the text of its boxes, and looks for texts that other controls
// cover and controls that cross their frame's edge. Sizes do not change with the theme: the first
// one stands for all.

#include "core/messages/frm_message.h"
#include "core/messages/messages.h"
#include "tests/support/caption_fit.h"
#include "tests/support/qt_printers.h"
#include "tests/support/windows/window_faces.h"
#include "windows/choose/frm_choose.h"

#include <gmock/gmock.h>

namespace {

using ::testing::IsEmpty;

class CaptionFit : public ::testing::TestWithParam<WindowFace> {};

TEST_P(CaptionFit, EveryTextOfTheWindowFitsAndNothingLiesOverIt) {
  FaceStage stage(0);
  int looked = 0;
  GetParam().show(stage, [&](tk::Form &window) {
    ++looked;
    EXPECT_THAT(CaptionsCutOff(window), IsEmpty());
    EXPECT_THAT(ContentsCutOff(window), IsEmpty());
    EXPECT_THAT(DrawnOver(window), IsEmpty());
  });
  EXPECT_GT(looked, 0) << "the face did not show";
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, CaptionFit, ::testing::ValuesIn(WindowFaces()),
                         [](const ::testing::TestParamInfo<WindowFace> &face) {
                           return std::string(face.param.name);
                         });

// Each line of the bug offer is laid out to show whole, its closing ":" included.
TEST(CaptionFitOfTheBugOffer, NoLineOfTheOfferWraps) {
  FaceStage stage(0);
  stage.Start();
  stage.messages.Answer({MessageReply::Close, {}, [](frmMessage &window) {
                           EXPECT_THAT(LinesWrapped(window.TextMessage), IsEmpty());
                         }});
  stage.p.message.MessageKey = "Pexolar:Bug:frmBrowse:PictureAddOK:Click";
  MessageBug(stage.p);
  EXPECT_EQ(stage.messages.shown.size(), 1u);
}

// Every pair of code characters the Code And Command pane explains: the meanings, the example and
// the explanation show whole, or their box scrolls to them.
TEST(CaptionFitOfTheCodeAndCommandPane, EveryExplanationFits) {
  FaceStage stage(0);
  stage.Start();
  stage.bar.PictureMenu_Click(3);
  frmChoose &pane = stage.w.Choose();
  for (int first = 0; first < pane.ComboCode1st.ListCount(); ++first) {
    for (int second = 0; second < pane.ComboCode2nd.ListCount(); ++second) {
      pane.ComboCode1st.setListIndex(first);
      pane.ComboCode2nd.setListIndex(second);
      SCOPED_TRACE((pane.ComboCode1st.Text() + pane.ComboCode2nd.Text()).toStdString());
      EXPECT_THAT(CaptionsCutOff(pane.PictureCode), IsEmpty());
      EXPECT_THAT(ContentsCutOff(pane), IsEmpty());
    }
  }
}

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
