// Every letter in every one-line box shows whole: in every theme, in every face of every window,
// at every font size the program offers for the box (the command box's 8, 10 and 12 points, plain
// and bold), measured on what the window really shows.
//
// The box's text is set to letters that reach highest and lowest; the rows the letters ink inside
// the box, as far as the window and the box's edge leave it in sight, must be as many as the same
// letters ink drawn alone with room to spare, and the line stands at the top inside the box's
// edge, as the desktop the program was made for puts it, not centred in a box that may be taller
// than the window around it.

#include "core/state/theme.h"
#include "tests/support/shown_controls.h"
#include "tests/support/windows/window_faces.h"
#include "toolkit/toolkit.h"

#include <QPainter>
#include <QWidget>

#include <gmock/gmock.h>

#include <string>
#include <tuple>

namespace {

using ::testing::IsEmpty;

// Letters with the highest and the lowest reach that every box takes (the name boxes take only
// letters A to Z).
const QString Reaching = QStringLiteral("Agjpqy");

// Where the edge of a framed box ends inside it, in pixels.
constexpr int Edge = 2;

bool Inks(QRgb pixel, QColor ground) {
  const QColor c = QColor::fromRgb(pixel);
  return std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green()) +
             std::abs(c.blue() - ground.blue()) >
         90;
}

// The rows of the area that the letters ink: how many, and the first (relative to the area's
// top; -1 when none).
struct Inked {
  int rows = 0;
  int first = -1;
};

Inked InkedRows(const QImage &image, QRect area, QColor ground) {
  Inked inked;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (Inks(image.pixel(x, y), ground)) {
        if (inked.first < 0)
          inked.first = y - area.top();
        ++inked.rows;
        break;
      }
    }
  }
  return inked;
}

// The letters drawn alone in the font and colours, with room on every side; the first row is
// counted from the top of their line.
Inked InkedRowsAlone(const QFont &font, QColor ink, QColor ground) {
  const QFontMetrics metrics(font);
  QImage image(metrics.horizontalAdvance(Reaching) + 20, metrics.height() * 3,
               QImage::Format_RGB32);
  image.fill(ground);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(ink);
  painter.drawText(10, metrics.height() + metrics.ascent(), Reaching);
  painter.end();
  return InkedRows(image, image.rect().adjusted(0, metrics.height(), 0, 0), ground);
}

// The line stands at the top inside the edge, a pixel of margin above it.
constexpr int LineOffset = 1;

// One line for each one-line box of the window whose letters do not show whole.
QStringList LettersCut(tk::Form &window, const std::function<void(const tk::TextBox &)> &sized) {
  QStringList cut;
  for (const tk::Control *control : ShownControls(window)) {
    const auto *oneLine = dynamic_cast<const tk::TextBox *>(control);
    if (oneLine == nullptr || oneLine->MultiLine())
      continue;
    auto &box = const_cast<tk::TextBox &>(*oneLine);
    box.setText(Reaching);
    if (box.Text() != Reaching)
      continue; // a box that takes no such text
    sized(box);
    QWidget &editor = *box.widget()->focusProxy();
    editor.clearFocus(); // no caret drawn across the line
    const QImage image = window.widget()->grab().toImage();
    const QRect inside = editor.rect().adjusted(Edge, Edge, -Edge, -Edge);
    const QRect seen = InWindow(editor, inside, *window.widget()).intersected(image.rect());
    if (seen.isEmpty())
      continue;

    const QColor ink = tk::ToQColor(box.ForeColor());
    const QColor ground = tk::ToQColor(box.BackColor());
    const Inked shown = InkedRows(image, seen, ground);
    const Inked whole = InkedRowsAlone(editor.font(), ink, ground);
    const QString where = QStringLiteral("box at %1, %2 in %3 pt%4")
                              .arg(box.Left())
                              .arg(box.Top())
                              .arg(box.FontSize())
                              .arg(box.FontBold() ? " bold" : "");
    if (shown.rows != whole.rows)
      cut << where + QStringLiteral(" shows %1 of %2 rows").arg(shown.rows).arg(whole.rows);
    else if (seen.top() == editor.mapTo(window.widget(), inside.topLeft()).y() &&
             shown.first > whole.first + LineOffset)
      cut << where + QStringLiteral(" starts its letters %1 rows down, not at the top")
                         .arg(shown.first - whole.first);
  }
  return cut;
}

class OneLineBoxes : public ::testing::TestWithParam<std::tuple<int, WindowFace>> {};

TEST_P(OneLineBoxes, ShowEveryLetterWhole) {
  const auto &[t, face] = GetParam();
  FaceStage stage(t);
  int looked = 0;
  face.show(stage, [&](tk::Form &window) {
    ++looked;
    EXPECT_THAT(LettersCut(window, [](const tk::TextBox &) {}), IsEmpty());
    if (&window != &stage.bar)
      return;
    for (const int size : {8, 10, 12}) {
      for (const bool bold : {false, true}) {
        EXPECT_THAT(LettersCut(window,
                               [&](const tk::TextBox &box) {
                                 if (&box != &stage.bar.TextMain)
                                   return;
                                 stage.bar.TextMain.setFontSize(size);
                                 stage.bar.TextMain.setFontBold(bold);
                               }),
                    IsEmpty());
      }
    }
  });
  EXPECT_GT(looked, 0) << "the face did not show";
}

INSTANTIATE_TEST_SUITE_P(EveryWindowInEveryTheme, OneLineBoxes,
                         ::testing::Combine(::testing::Range(0, ThemeCount),
                                            ::testing::ValuesIn(WindowFaces())),
                         [](const ::testing::TestParamInfo<std::tuple<int, WindowFace>> &param) {
                           return "Color" + std::to_string(std::get<0>(param.param)) + "_" +
                                  std::get<1>(param.param).name;
                         });

} // namespace
