// Every text of every window reads against its ground in every theme, measured on what the window
// really shows.
//
// Each face of each window (tests/support/windows/window_faces.h) comes up on a program started
// in one of the seven themes; the walk then measures every label, caption, box, list, drop-down
// and check or option mark the window shows.

#include "core/state/theme.h"
#include "tests/support/qt_printers.h"
#include "tests/support/text_contrast.h"
#include "tests/support/windows/window_faces.h"
#include "toolkit/toolkit.h"

#include <QWidget>

#include <gmock/gmock.h>

#include <string>
#include <tuple>

namespace {

using ::testing::IsEmpty;

class TextContrast : public ::testing::TestWithParam<std::tuple<int, WindowFace>> {};

TEST_P(TextContrast, EveryTextOfTheWindowReadsAgainstItsGround) {
  const auto &[t, face] = GetParam();
  FaceStage stage(t);
  int looked = 0;
  face.show(stage, [&](tk::Form &window) {
    ++looked;
    EXPECT_THAT(TextsHardToRead(window), IsEmpty());
  });
  EXPECT_GT(looked, 0) << "the face did not show";
}

INSTANTIATE_TEST_SUITE_P(EveryWindowInEveryTheme, TextContrast,
                         ::testing::Combine(::testing::Range(0, ThemeCount),
                                            ::testing::ValuesIn(WindowFaces())),
                         [](const ::testing::TestParamInfo<std::tuple<int, WindowFace>> &shown) {
                           return "Color" + std::to_string(std::get<0>(shown.param) + 1) + "_" +
                                  std::get<1>(shown.param).name;
                         });

// The walk itself: it reaches controls in containers inside containers, measures a transparent
// label on the ground behind it, and tells text that reads from text that does not, for each
// kind of control.
TEST(ContrastWalk, MeasuresEveryKindOnWhatTheWindowShows) {
  constexpr tk::Color Navy = tk::RGB(30, 30, 160), White = tk::RGB(255, 255, 255);
  const auto colour = [](tk::Control &control, tk::Color back, tk::Color fore) {
    control.setBackColor(back);
    control.setForeColor(fore);
  };
  tk::Form form;
  form.Move(1200, 1200, 4800, 3600);
  form.setBackColor(White);
  tk::PictureBox back(form, 0, 0, 4800, 3600);
  back.setBackColor(Navy);
  tk::Frame frame(back, 120, 120, 2400, 960);
  colour(frame, Navy, White);
  frame.setCaption(QStringLiteral("Options"));
  tk::Label dim(frame, 120, 360, 1800, 240);
  dim.setBackStyle(0);
  colour(dim, White, tk::RGB(20, 20, 120)); // its white is not drawn: it lies on the navy
  dim.setCaption(QStringLiteral("Hard to see"));
  tk::CheckBox check(back, 120, 1200, 2400, 255);
  colour(check, Navy, White);
  check.setCaption(QStringLiteral("Start"));
  tk::TextBox box(back, 120, 1560, 2400, 288);
  colour(box, tk::RGB(0, 0, 0), tk::RGB(80, 80, 80));
  box.setText(QStringLiteral("C:\\Apps"));
  tk::ComboBox combo(back, 120, 1920, 2400, 288);
  colour(combo, Navy, White);
  combo.AddItem(QStringLiteral("Desktop"));
  combo.setListIndex(0);
  tk::ListBox list(back, 120, 2280, 2400, 720);
  colour(list, Navy, tk::RGB(60, 60, 60));
  list.AddItem(QStringLiteral("Calculator.exe"));
  form.Show();

  QStringList measured;
  for (const ShownText &t : ShownTexts(form, form.widget()->grab().toImage()))
    measured << t.kind + (t.Readable() ? " reads" : " hard");
  EXPECT_EQ(measured, QStringList({"frame reads", "label hard", "check mark reads",
                                   "check box reads", "box hard", "drop-down reads", "list hard"}));
  EXPECT_EQ(TextsHardToRead(form).size(), 3);
}

} // namespace
