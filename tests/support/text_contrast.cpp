/*
 * Checks whether the texts a window draws stand out from their background in a picture of the
 * window. Measure walks the visible controls and works out where each kind draws its text or mark.
 * It clips that area to the window and the picture, takes the most common colour there as the
 * ground, and takes the pixel with the highest contrast to it as the ink. TextsHardToRead grabs
 * the window and reports every text that is not Readable.
 */
#include "tests/support/text_contrast.h"

#include "tests/support/shown_controls.h"

#include "toolkit/detail/alignment.h"
#include "toolkit/toolkit.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Boxes, lists and drop-downs need the higher ratio; labels, frame captions and check and option
// marks need the lower one.
constexpr double BoxContrast = 4.5;
constexpr double CaptionContrast = 3.0;
// The sunken edge a one-line box draws inside its rectangle.
constexpr int BoxEdge = 2;

// Each channel's share of the relative luminance, linearised from sRGB.
const std::array<double, 256> &Linear() {
  // The table is built once, on first use: v=0 gives 0 and v=255 gives 1.
  static const std::array<double, 256> table = [] {
    std::array<double, 256> linear{};
    for (std::size_t v = 0; v < linear.size(); ++v) {
      const double s = static_cast<double>(v) / 255.0;
      linear[v] = s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    }
    return linear;
  }();
  return table;
}

// The weights add up to 1, so pure white gives 1 and pure black gives 0.
double Luminance(QRgb c) {
  const auto &linear = Linear();
  return 0.2126 * linear[static_cast<std::size_t>(qRed(c))] +
         0.7152 * linear[static_cast<std::size_t>(qGreen(c))] +
         0.0722 * linear[static_cast<std::size_t>(qBlue(c))];
}

// Measures texts drawn by the controls of one window on the window's picture.
class Measure {
public:
  Measure(const QWidget &window, const QImage &shown) : window_(window), shown_(shown) {}

  void Walk(const tk::Container &window) {
    for (const tk::Control *control : ShownControls(window))
      Control(*control, *control->widget());
  }

  std::vector<ShownText> found;

private:
  void Control(const tk::Control &control, const QWidget &widget) {
    // The first matching type wins. Any control that is not a label, frame, check box, option
    // button or text box goes to Lists, which handles only list widgets and drop-downs.
    if (const auto *label = dynamic_cast<const tk::Label *>(&control)) {
      Label(*label, widget);
    } else if (const auto *frame = dynamic_cast<const tk::Frame *>(&control)) {
      // Only a bordered frame's caption is measured, in a strip one line high that starts at
      // FrameCaptionLeft and is as wide as the text plus FrameCaptionPadding.
      if (!frame->Caption().isEmpty() && frame->BorderStyle() != 0) {
        const QFontMetrics metrics(widget.font());
        const int width = metrics.size(Qt::TextShowMnemonic, frame->Caption()).width();
        Text("frame", frame->Caption(), widget,
             QRect(FrameCaptionLeft, 0, width + FrameCaptionPadding, metrics.height()),
             CaptionContrast);
      }
    } else if (const auto *check = dynamic_cast<const tk::CheckBox *>(&control)) {
      Marked("check box", "check mark", check->Caption(), widget, QStyle::SE_CheckBoxContents,
             QStyle::SE_CheckBoxIndicator);
    } else if (const auto *option = dynamic_cast<const tk::OptionButton *>(&control)) {
      Marked("option button", "option mark", option->Caption(), widget,
             QStyle::SE_RadioButtonContents, QStyle::SE_RadioButtonIndicator);
    } else if (dynamic_cast<const tk::TextBox *>(&control) != nullptr) {
      Box(widget);
    } else {
      Lists(widget);
    }
  }

  void Label(const tk::Label &label, const QWidget &widget) {
    if (label.Caption().isEmpty())
      return;
    QRect area = widget.rect();
    // A border takes one pixel from each side.
    if (label.BorderStyle() != 0)
      area.adjust(1, 1, -1, -1);
    // Only where the caption is drawn: the rest of the box may lie under other controls.
    const int flags = tk::HorizontalAlignment(label.Alignment()) | Qt::AlignTop | Qt::TextWordWrap |
                      Qt::TextShowMnemonic;
    // The text wraps at the label's width with the label's alignment, starting at the top. It may
    // run past the area, so it is clipped to it.
    const QRect drawn = QFontMetrics(widget.font()).boundingRect(area, flags, label.Caption());
    Text("label", label.Caption(), widget, drawn & area, CaptionContrast);
  }

  void Marked(const char *kind, const char *mark, const QString &caption, const QWidget &widget,
              QStyle::SubElement contents, QStyle::SubElement indicator) {
    QStyleOptionButton option;
    option.initFrom(&widget);
    option.text = caption;
    const QStyle &style = *widget.style();
    // The mark's ground is taken over the whole control, not over the indicator rectangle.
    const QRgb ground = GroundIn(shown_, Area(widget, widget.rect()));
    // The mark is recorded with no text, even when the caption is empty.
    Found(mark, QString(), Area(widget, style.subElementRect(indicator, &option, &widget)),
          CaptionContrast, ground);
    if (caption.isEmpty())
      return;
    const QRect room = style.subElementRect(contents, &option, &widget);
    // itemTextRect places the caption in the contents room as the style would, left-aligned and
    // vertically centred.
    const QRect drawn = style.itemTextRect(QFontMetrics(widget.font()), room,
                                           Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                                           widget.isEnabled(), caption);
    Text(kind, caption, widget, drawn & room, CaptionContrast);
  }

  void Box(const QWidget &widget) {
    if (const auto *line = widget.findChild<const QLineEdit *>()) {
      // Only a box with text is measured, and only inside its sunken edge.
      if (!line->text().isEmpty())
        Text("box", line->text(), *line,
             line->rect().adjusted(BoxEdge, BoxEdge, -BoxEdge, -BoxEdge), BoxContrast);
    } else if (const auto *plain = widget.findChild<const QPlainTextEdit *>()) {
      // A multi-line box is measured by its first line, over the whole viewport.
      if (!plain->toPlainText().isEmpty())
        Text("box", plain->toPlainText().section(QLatin1Char('\n'), 0, 0), *plain->viewport(),
             plain->viewport()->rect(), BoxContrast);
    }
  }

  void Lists(const QWidget &widget) {
    if (const auto *list = qobject_cast<const QListWidget *>(&widget)) {
      const QWidget &rows = *list->viewport();
      for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem *item = list->item(row);
        // Rows scrolled out of the viewport clip to nothing and are skipped.
        const QRect shown = list->visualItemRect(item) & rows.rect();
        if (!item->text().isEmpty() && !shown.isEmpty())
          Text("list", item->text(), rows, shown, BoxContrast);
      }
    } else if (const auto *combo = qobject_cast<const QComboBox *>(&widget)) {
      const QString text =
          combo->currentIndex() >= 0 ? combo->currentText() : combo->placeholderText();
      if (text.isEmpty())
        return;
      QStyleOptionComboBox option;
      option.initFrom(combo);
      option.currentText = text;
      option.frame = combo->hasFrame();
      // Only the edit field is measured, without the arrow.
      const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, combo);
      Text("drop-down", text, widget, field, BoxContrast);
    }
  }

  // The part of rect (in the widget) that shows in the window and its picture, in the window's
  // pixels.
  QRect Area(const QWidget &widget, const QRect &rect) const {
    // Clipping to the picture keeps every later pixel read inside the image.
    return InWindow(widget, rect, window_) & shown_.rect();
  }

  void Text(const char *kind, const QString &text, const QWidget &widget, const QRect &rect,
            double needed) {
    const QRect area = Area(widget, rect);
    if (!area.isEmpty())
      Found(kind, text, area, needed, GroundIn(shown_, area));
  }

  void Found(const char *kind, const QString &text, const QRect &area, double needed, QRgb ground) {
    if (!area.isEmpty())
      found.push_back(
          {QString::fromLatin1(kind), text, ground, InkIn(shown_, area, ground), needed});
  }

  const QWidget &window_;
  const QImage &shown_;
};

} // namespace

// Example: white on black is (1+0.05)/(0+0.05) = 21, and equal colours give 1. The order of a and
// b does not matter.
double ContrastRatio(QRgb a, QRgb b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb GroundIn(const QImage &picture, const QRect &area) {
  // The ground is the colour shared by the most pixels in the area. When counts are equal,
  // whichever colour QHash visits first wins; an empty area gives 0.
  QHash<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      ++counts[picture.pixel(x, y)];
  QRgb ground = 0;
  int most = 0;
  for (auto c = counts.cbegin(); c != counts.cend(); ++c) {
    if (c.value() > most) {
      most = c.value();
      ground = c.key();
    }
  }
  return ground;
}

QRgb InkIn(const QImage &picture, const QRect &area, QRgb ground) {
  QRgb ink = ground;
  // Starting at 1 and requiring strictly more means a pixel becomes ink only if its luminance
  // differs from the ground's. If no pixel differs, the ground itself is returned; on ties, the
  // first such pixel in row order is kept.
  double farthest = 1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb pixel = picture.pixel(x, y);
      const double contrast = ContrastRatio(ground, pixel);
      if (contrast > farthest) {
        farthest = contrast;
        ink = pixel;
      }
    }
  }
  return ink;
}

std::vector<ShownText> ShownTexts(const tk::Container &window, const QImage &shown) {
  // Converting to RGB32 makes pixel() read every point as opaque red, green and blue.
  const QImage pixels = shown.convertToFormat(QImage::Format_RGB32);
  Measure measure(*window.widget(), pixels);
  measure.Walk(window);
  return measure.found;
}

QStringList TextsHardToRead(const tk::Form &window) {
  QStringList hard;
  // grab renders the window as it is now into a picture.
  for (const ShownText &t : ShownTexts(window, window.widget()->grab().toImage())) {
    // Example line: label "OK" 2.32:1 in #aaaaaa on #ffffff, needs 3:1.
    if (!t.Readable())
      hard << QStringLiteral("%1 \"%2\" %3:1 in %4 on %5, needs %6:1")
                  .arg(t.kind, t.text)
                  .arg(t.Contrast(), 0, 'f', 2)
                  .arg(QColor(t.ink).name(), QColor(t.ground).name())
                  .arg(t.needed);
  }
  return hard;
}
