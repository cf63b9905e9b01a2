// Every control draws in the two colours the program gives it, whatever the desktop's style
// would shade: the marks of check boxes and option buttons, a drop-down's field and prompt, a
// list's selected row (reversed), and the text of a disabled control.

#include "tests/support/text_contrast.h"
#include "tests/support/toolkit_driver.h"
#include "toolkit/toolkit.h"

#include <QWidget>

#include <gmock/gmock.h>

#include <functional>
#include <ostream>

namespace {

// The ground and ink every control is given; the checks compare the drawn colours with these exact
// values.
constexpr tk::Color Ground = tk::RGB(30, 30, 160);
constexpr tk::Color Ink = tk::RGB(230, 230, 230);

class OwnColours : public tk::Form {
public:
  // Places each control in twips down one column and puts each in a state a desktop style would
  // normally shade: checked, picked, prompting, chosen, with a selected row, or disabled.
  OwnColours()
      : CheckTick(*this, 120, 120, 1800, 255), OptionPick(*this, 120, 480, 1800, 255),
        ComboPrompt(*this, 120, 840, 1800, 288), ComboChosen(*this, 120, 1200, 1800, 288),
        ListNames(*this, 120, 1560, 1800, 720), LabelOff(*this, 120, 2400, 1800, 240),
        TextOff(*this, 120, 2760, 1800, 288) {
    // 2160 twips across leaves the 1800-twip controls at 120 a margin of 240 twips on the right.
    Move(1200, 1200, 2160, 3240);
    setBackColor(Ground);
    for (tk::Control *control :
         std::initializer_list<tk::Control *>{&CheckTick, &OptionPick, &ComboPrompt, &ComboChosen,
                                              &ListNames, &LabelOff, &TextOff}) {
      control->setBackColor(Ground);
      control->setForeColor(Ink);
    }
    CheckTick.setCaption(QStringLiteral("Tick"));
    CheckTick.setValue(tk::vbChecked);
    OptionPick.setCaption(QStringLiteral("Pick"));
    OptionPick.setValue(true);
    ComboPrompt.setPrompt(QStringLiteral("Select Char 1"));
    ComboChosen.AddItem(QStringLiteral("Desktop"));
    ComboChosen.setListIndex(0);
    ListNames.AddItem(QStringLiteral("Calculator.exe"));
    ListNames.AddItem(QStringLiteral("Editor.exe"));
    // Row 1, Editor.exe, becomes the selected row whose colours must appear reversed.
    ListNames.setListIndex(1);
    LabelOff.setCaption(QStringLiteral("Start With Windows"));
    LabelOff.setEnabled(false);
    TextOff.setText(QStringLiteral("C:\\Apps\\Editor.exe"));
    TextOff.setEnabled(false);
  }
  tk::CheckBox CheckTick;
  tk::OptionButton OptionPick;
  tk::ComboBox ComboPrompt;
  tk::ComboBox ComboChosen;
  tk::ListBox ListNames;
  tk::Label LabelOff;
  tk::TextBox TextOff;
};

// What one control must show: the kind and text ShownTexts reports for it, and the ground and ink
// expected behind and in that text.
struct Drawn {
  const char *name;
  const char *kind;
  const char *text;
  tk::Color ground, ink;
};

std::ostream &operator<<(std::ostream &out, const Drawn &d) { return out << d.name; }

class DrawnInOwnColours : public ::testing::TestWithParam<Drawn> {};

// ShownTexts finds the texts in the grabbed window; the case's entry is matched by kind and text,
// and its ground and ink must equal the case's colours exactly.
TEST_P(DrawnInOwnColours, OnItsGroundInItsTextColour) {
  const Drawn &d = GetParam();
  OwnColours window;
  window.Show();
  const auto shown = ShownTexts(window, tk::test::Grab(window));
  const auto found = std::find_if(shown.begin(), shown.end(), [&](const ShownText &t) {
    return t.kind == QLatin1String(d.kind) && t.text == QLatin1String(d.text);
  });
  // ASSERT stops the test before found is dereferenced when nothing matched.
  ASSERT_NE(found, shown.end()) << "not drawn";
  EXPECT_EQ(QColor(found->ground), tk::ToQColor(d.ground));
  EXPECT_EQ(QColor(found->ink), tk::ToQColor(d.ink));
}

// The marks carry empty text. The selected row expects Ink as its ground and Ground as its ink.
INSTANTIATE_TEST_SUITE_P(
    Controls, DrawnInOwnColours,
    ::testing::Values(Drawn{"CheckMark", "check mark", "", Ground, Ink},
                      Drawn{"OptionMark", "option mark", "", Ground, Ink},
                      Drawn{"DropDownPrompt", "drop-down", "Select Char 1", Ground, Ink},
                      Drawn{"DropDownChoice", "drop-down", "Desktop", Ground, Ink},
                      Drawn{"ListRow", "list", "Calculator.exe", Ground, Ink},
                      Drawn{"SelectedListRowReversed", "list", "Editor.exe", Ink, Ground},
                      Drawn{"DisabledLabel", "label", "Start With Windows", Ground, Ink},
                      Drawn{"DisabledBox", "box", "C:\\Apps\\Editor.exe", Ground, Ink}),
    [](const ::testing::TestParamInfo<Drawn> &drawn) { return std::string(drawn.param.name); });

// A label's border is a line in its text colour, so that it shows on a ground of any colour, its
// own included (the theme swatches).
TEST(LabelBorder, IsALineInTheLabelsTextColour) {
  OwnColours window;
  // Border style 1 gives the label a border line.
  window.LabelOff.setBorderStyle(1);
  window.Show();
  const QImage label = tk::test::Grab(window.LabelOff);
  const QSize size = label.size();
  // The top-left and bottom-right pixels of the grab lie on the border and must be Ink, not the
  // Ground the label is filled with.
  for (const QPoint corner : {QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1)})
    EXPECT_EQ(label.pixelColor(corner), tk::ToQColor(Ink)) << corner.x() << "," << corner.y();
}

} // namespace
