/*
 * Checks how a tk window's text is drawn and returns what is wrong as readable strings, with an
 * empty list meaning nothing was found. Walk collects each captioned control into a DrawnCaption
 * that pairs the size the text needs with the room it gets, and CaptionsCutOff reports the pairs
 * that do not fit. ContentsCutOff measures drop-down entries, text boxes and list rows against
 * their visible width. DrawnOver uses TextArea and Covers, which map a control's text and painted
 * area into window coordinates through InWindow, to find text that another control paints over or
 * that crosses a frame's edge. LinesWrapped lists a box's lines that break.
 */
#include "tests/support/caption_fit.h"

#include "tests/support/shown_controls.h"

#include "toolkit/toolkit.h"

#include "toolkit/detail/alignment.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QWidget>

#include <cmath>

namespace {

// Measures the caption on one line in the widget's font; with TextShowMnemonic a mnemonic
// ampersand is drawn as an underline, so it adds no width.
QSize TextSize(const QWidget &widget, const QString &caption) {
  return QFontMetrics(widget.font()).size(Qt::TextShowMnemonic, caption);
}

// The needed size is the caption word-wrapped inside the area, so a long caption grows taller
// rather than wider. A bordered label (non-zero BorderStyle) loses one pixel on each side: a 100 x
// 20 label has 98 x 18.
DrawnCaption OfLabel(const tk::Label &label) {
  const QWidget &widget = *label.widget();
  QRect area = widget.rect();
  if (label.BorderStyle() != 0)
    area.adjust(1, 1, -1, -1);
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
  const QSize needed =
      QFontMetrics(widget.font()).boundingRect(area, flags, label.Caption()).size();
  return {QStringLiteral("label"), label.Caption(), needed, area.size()};
}

// The caption needs FrameCaptionLeft, plus its own width, plus FrameCaptionPadding. For example,
// with a 200-pixel frame the room is 198 wide.
DrawnCaption OfFrame(const tk::Frame &frame) {
  const QWidget &widget = *frame.widget();
  const QSize text = TextSize(widget, frame.Caption());
  // The etched edge takes the last two columns.
  return {QStringLiteral("frame"), frame.Caption(),
          QSize(FrameCaptionLeft + text.width() + FrameCaptionPadding, text.height()),
          widget.size() - QSize(2, 0)};
}

// A check box or option button: the caption beside the mark, as the desktop's style lays it out.
DrawnCaption OfMarked(const QString &kind, const tk::Control &control, const QString &caption,
                      QStyle::SubElement contents) {
  const QWidget &widget = *control.widget();
  QStyleOptionButton option;
  option.initFrom(&widget);
  option.text = caption;
  // The style's contents rectangle already leaves out the mark, so the room is only what is left
  // beside it.
  const QRect room = widget.style()->subElementRect(contents, &option, &widget);
  return {kind, caption, TextSize(widget, caption), room.size()};
}

// Goes depth-first through the children in order, and the first matching cast decides a control's
// kind. Only non-empty captions are recorded, and a frame only when it has a border. Any control
// that is also a Container is walked afterwards, so a frame's own children are checked too.
void Walk(const tk::Container &container, std::vector<DrawnCaption> &found) {
  for (const tk::Control *control : container.Children()) {
    if (const auto *label = dynamic_cast<const tk::Label *>(control)) {
      if (!label->Caption().isEmpty())
        found.push_back(OfLabel(*label));
    } else if (const auto *frame = dynamic_cast<const tk::Frame *>(control)) {
      if (!frame->Caption().isEmpty() && frame->BorderStyle() != 0)
        found.push_back(OfFrame(*frame));
    } else if (const auto *check = dynamic_cast<const tk::CheckBox *>(control)) {
      if (!check->Caption().isEmpty())
        found.push_back(OfMarked(QStringLiteral("check box"), *check, check->Caption(),
                                 QStyle::SE_CheckBoxContents));
    } else if (const auto *option = dynamic_cast<const tk::OptionButton *>(control)) {
      if (!option->Caption().isEmpty())
        found.push_back(OfMarked(QStringLiteral("option button"), *option, option->Caption(),
                                 QStyle::SE_RadioButtonContents));
    } else if (const auto *button = dynamic_cast<const tk::CommandButton *>(control)) {
      // A command button's caption is measured on one line against the whole widget, with nothing
      // taken off for its edge.
      if (!button->Caption().isEmpty())
        found.push_back({QStringLiteral("command button"), button->Caption(),
                         TextSize(*button->widget(), button->Caption()), button->widget()->size()});
    }
    if (const auto *inner = dynamic_cast<const tk::Container *>(control))
      Walk(*inner, found);
  }
}

// For example, Cut("box", "abc", 30, 20) gives: box "abc" needs 30, has 20.
QString Cut(const QString &kind, const QString &text, int needed, int room) {
  return QStringLiteral("%1 \"%2\" needs %3, has %4").arg(kind, text).arg(needed).arg(room);
}

// Each entry and the prompt must fit on one line in the edit field's width. For example, with a
// 120-pixel field the room is 118, so an entry 119 pixels wide is reported.
void DropDownCut(const tk::ComboBox &list, QStringList &cut) {
  const auto &combo = *static_cast<const QComboBox *>(list.widget());
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.frame = combo.hasFrame();
  // The field less the pixel the label keeps from either side.
  const int room =
      combo.style()
          ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo)
          .width() -
      2;
  QStringList shown;
  for (int i = 0; i < list.ListCount(); ++i)
    shown << list.List(i);
  if (!list.Prompt().isEmpty())
    shown << list.Prompt();
  const QFontMetrics metrics(combo.font());
  for (const QString &text : shown) {
    const int needed = metrics.horizontalAdvance(text);
    if (needed > room)
      cut << Cut(QStringLiteral("drop-down entry"), text, needed, room);
  }
}

// A single-line box compares its text's width with the style's contents width, after the frame
// width and four pixels are taken off. A multi-line box that does not scroll is laid out paragraph
// by paragraph at the viewport width less the margins. If the total height is greater than the
// viewport, the box is reported, quoting at most its first 40 characters.
void BoxCut(const tk::TextBox &box, QStringList &cut) {
  if (const auto *line = box.widget()->findChild<const QLineEdit *>()) {
    QStyleOptionFrame option;
    option.initFrom(line);
    option.rect = line->rect();
    // Without a frame width on the option, the style would not take the frame off the contents
    // rectangle.
    option.lineWidth = line->hasFrame()
                           ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line)
                           : 0;
    // The contents less the two pixels the box keeps from either side of its text.
    const int room =
        line->style()->subElementRect(QStyle::SE_LineEditContents, &option, line).width() - 4;
    const int needed = QFontMetrics(line->font()).horizontalAdvance(line->text());
    if (needed > room)
      cut << Cut(QStringLiteral("box"), line->text(), needed, room);
  } else if (const auto *plain = box.widget()->findChild<const QPlainTextEdit *>()) {
    if ((box.ScrollBars() & 2) != 0)
      return; // it scrolls to every line
    const qreal margin = plain->document()->documentMargin();
    const qreal width = plain->viewport()->width() - 2 * margin;
    qreal height = 2 * margin;
    for (const QString &paragraph : plain->toPlainText().split(QLatin1Char('\n'))) {
      QTextLayout layout(paragraph, plain->font());
      layout.setTextOption(plain->document()->defaultTextOption());
      layout.beginLayout();
      for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(width);
        // Every broken line adds one full line spacing, so the height is the two margins plus the
        // lines times the spacing. For example, with a margin of 4, a spacing of 16 and 3 lines,
        // the height is 56.
        height += QFontMetricsF(plain->font()).lineSpacing();
      }
      layout.endLayout();
    }
    if (height > plain->viewport()->height())
      cut << Cut(QStringLiteral("box"), plain->toPlainText().left(40),
                 static_cast<int>(std::ceil(height)), plain->viewport()->height());
  }
}

// Where a control draws its text, in the window; empty when it draws none.
QRect TextArea(const tk::Control &control, const QWidget &window) {
  // A label's text is wrapped inside the widget with its own horizontal alignment and aligned to
  // the top. A frame's text is the caption strip on its top edge. A check box's or option button's
  // text is placed left and vertically centred within the style's contents rectangle.
  const QWidget &widget = *control.widget();
  const QFontMetrics metrics(widget.font());
  if (const auto *label = dynamic_cast<const tk::Label *>(&control)) {
    if (label->Caption().isEmpty())
      return {};
    const int flags = static_cast<int>(tk::HorizontalAlignment(label->Alignment()) | Qt::AlignTop) |
                      Qt::TextWordWrap | Qt::TextShowMnemonic;
    return InWindow(widget, metrics.boundingRect(widget.rect(), flags, label->Caption()), window);
  }
  if (const auto *frame = dynamic_cast<const tk::Frame *>(&control)) {
    if (frame->Caption().isEmpty() || frame->BorderStyle() == 0)
      return {};
    const QSize text = metrics.size(Qt::TextShowMnemonic, frame->Caption());
    return InWindow(widget,
                    QRect(FrameCaptionLeft, 0, text.width() + FrameCaptionPadding, text.height()),
                    window);
  }
  // Any control that is none of these keeps an empty caption and gets an empty rectangle back.
  QString caption;
  QStyle::SubElement contents = QStyle::SE_CheckBoxContents;
  if (const auto *check = dynamic_cast<const tk::CheckBox *>(&control)) {
    caption = check->Caption();
  } else if (const auto *option = dynamic_cast<const tk::OptionButton *>(&control)) {
    caption = option->Caption();
    contents = QStyle::SE_RadioButtonContents;
  }
  if (caption.isEmpty())
    return {};
  QStyleOptionButton option;
  option.initFrom(&widget);
  option.text = caption;
  const QRect room = widget.style()->subElementRect(contents, &option, &widget);
  return InWindow(
      widget,
      widget.style()->itemTextRect(metrics, room, Qt::AlignLeft | Qt::AlignVCenter, true, caption),
      window);
}

// What a control paints over whatever lies below it, in the window: a transparent label only its
// text, an image only its picture, a line nothing.
QRect Covers(const tk::Control &control, const QWidget &window) {
  // A label that is not transparent and every other control not named here cover their whole
  // rectangle. For an image, the covered part is the rectangle clipped to the picture's size from
  // the top-left corner: a 40 x 30 picture in a 100 x 100 image covers 40 x 30.
  const QWidget &widget = *control.widget();
  if (const auto *label = dynamic_cast<const tk::Label *>(&control)) {
    if (label->BackStyle() == 0)
      return TextArea(control, window);
  } else if (const auto *image = dynamic_cast<const tk::Image *>(&control)) {
    const QSize picture(image->Picture().width(), image->Picture().height());
    return InWindow(widget, widget.rect() & QRect(QPoint(0, 0), picture), window);
  } else if (dynamic_cast<const tk::Line *>(&control) != nullptr) {
    return {};
  }
  return InWindow(widget, widget.rect(), window);
}

// For example: label "Name" at 10,20 (80 x 13). Any kind not listed here is called "control" and
// shows empty quotes.
QString Describe(const tk::Control &control, const QWidget &window) {
  const QRect at = InWindow(*control.widget(), control.widget()->rect(), window);
  QString kind = QStringLiteral("control");
  QString text;
  if (const auto *label = dynamic_cast<const tk::Label *>(&control)) {
    kind = QStringLiteral("label");
    text = label->Caption();
  } else if (const auto *frame = dynamic_cast<const tk::Frame *>(&control)) {
    kind = QStringLiteral("frame");
    text = frame->Caption();
  } else if (const auto *check = dynamic_cast<const tk::CheckBox *>(&control)) {
    kind = QStringLiteral("check box");
    text = check->Caption();
  } else if (const auto *option = dynamic_cast<const tk::OptionButton *>(&control)) {
    kind = QStringLiteral("option button");
    text = option->Caption();
  } else if (dynamic_cast<const tk::Image *>(&control) != nullptr) {
    kind = QStringLiteral("picture");
  }
  return QStringLiteral("%1 \"%2\" at %3,%4 (%5 x %6)")
      .arg(kind, text)
      .arg(at.x())
      .arg(at.y())
      .arg(at.width())
      .arg(at.height());
}

// The controls of a framed frame lie inside its edge. One that covers what lies below it with a
// ground of its own (a label with its ground, a picture) may sit on the top edge beside the
// caption, as the caption does; a transparent label is judged by its text alone.
void AcrossFrameEdge(const tk::Frame &frame, const QWidget &window, QStringList &over) {
  // A frame without a border has no edge to cross.
  if (frame.BorderStyle() == 0)
    return;
  const QWidget &widget = *frame.widget();
  // With a caption, the top edge runs through the middle of the caption, at half the font height;
  // without one it runs at 0. The inside starts two pixels below that line: a font 14 pixels high
  // puts the line at 7 and the inside's top at 9.
  const int lineY = frame.Caption().isEmpty() ? 0 : QFontMetrics(widget.font()).height() / 2;
  const QRect inside = InWindow(widget, widget.rect().adjusted(2, lineY + 2, -2, -2), window);
  for (const tk::Control *control : frame.Children()) {
    const QWidget &child = *control->widget();
    if (!child.isVisibleTo(&window))
      continue;
    QRect room = inside;
    const auto *label = dynamic_cast<const tk::Label *>(control);
    const bool transparent = label != nullptr && label->BackStyle() == 0;
    // Only the top of the room is raised, so a control with its own ground may sit on the top edge
    // but must stay within the sides and the bottom.
    if (!transparent)
      room.setTop(InWindow(widget, widget.rect(), window).top());
    const QRect drawn = Covers(*control, window);
    // A control that draws nothing, such as a line or a transparent label without text, is never
    // reported.
    if (!drawn.isEmpty() && !room.contains(drawn))
      over << Describe(*control, window) + QStringLiteral(" crosses the edge of ") +
                  Describe(frame, window);
  }
}

// Starts from the control's parent, so a control is never its own ancestor.
bool IsAncestor(const tk::Control &ancestor, const tk::Control &control) {
  for (const tk::Container *up = control.Parent(); up != nullptr; up = up->Parent())
    if (up == &ancestor)
      return true;
  return false;
}

} // namespace

// Controls are checked in the order ShownControls gives them. Any widget that is a QListWidget is
// checked row by row against its viewport width, but only when sideways scrolling is always off.
QStringList ContentsCutOff(const tk::Container &window) {
  QStringList cut;
  for (const tk::Control *control : ShownControls(window)) {
    if (const auto *combo = dynamic_cast<const tk::ComboBox *>(control)) {
      DropDownCut(*combo, cut);
    } else if (const auto *box = dynamic_cast<const tk::TextBox *>(control)) {
      BoxCut(*box, cut);
    } else if (const auto *list = qobject_cast<const QListWidget *>(control->widget())) {
      if (list->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        continue; // it scrolls sideways to a long row
      const QFontMetrics metrics(list->font());
      for (int row = 0; row < list->count(); ++row) {
        const int needed = metrics.horizontalAdvance(list->item(row)->text());
        if (needed > list->viewport()->width())
          cut << Cut(QStringLiteral("list entry"), list->item(row)->text(), needed,
                     list->viewport()->width());
      }
    }
  }
  return cut;
}

// Each control that draws text is tested against the area every other shown control covers.
QStringList DrawnOver(const tk::Container &window) {
  const QWidget &top = *window.widget();
  const std::vector<const tk::Control *> shown = ShownControls(window);
  QStringList over;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const QRect text = TextArea(*shown[i], top);
    for (std::size_t j = 0; j < shown.size() && !text.isEmpty(); ++j) {
      const tk::Control &other = *shown[j];
      // The grounds it lies on are its containers; two texts that meet are told once.
      if (j == i || IsAncestor(other, *shown[i]) || (j < i && !TextArea(other, top).isEmpty()))
        continue;
      if (Covers(other, top).intersects(text))
        over << Describe(*shown[i], top) +
                    (j > i ? QStringLiteral(" lies under ") : QStringLiteral(" lies on ")) +
                    Describe(other, top);
    }
    // A frame is also checked for children that cross its edge.
    if (const auto *frame = dynamic_cast<const tk::Frame *>(shown[i]))
      AcrossFrameEdge(*frame, top, over);
  }
  return over;
}

std::vector<DrawnCaption> DrawnCaptions(const tk::Container &window) {
  std::vector<DrawnCaption> found;
  // The captions come in Walk's order: depth-first, with each container before its children.
  Walk(window, found);
  return found;
}

// Each caption that does not fit is reported with both sizes, for example: check box "Save" needs
// 40 x 13, has 35 x 13.
QStringList CaptionsCutOff(const tk::Container &window) {
  QStringList cut;
  for (const DrawnCaption &c : DrawnCaptions(window)) {
    if (!c.Fits())
      cut << QStringLiteral("%1 \"%2\" needs %3 x %4, has %5 x %6")
                 .arg(c.kind, c.caption)
                 .arg(c.needed.width())
                 .arg(c.needed.height())
                 .arg(c.room.width())
                 .arg(c.room.height());
  }
  return cut;
}

// Returns the lines of a multi-line box, without their line breaks, that break into more than one
// line at the viewport width less both margins. A box without a QPlainTextEdit gives an empty
// list.
QStringList LinesWrapped(const tk::TextBox &box) {
  const auto *editor = box.widget()->findChild<const QPlainTextEdit *>();
  if (editor == nullptr)
    return {};
  const qreal margin = editor->document()->documentMargin();
  const qreal room = editor->viewport()->width() - 2 * margin;
  QStringList wrapped;
  for (const QString &line : editor->toPlainText().split(QLatin1Char('\n'))) {
    // Broken into lines as the box breaks its own text.
    QTextLayout layout(line, editor->font());
    layout.setTextOption(editor->document()->defaultTextOption());
    layout.beginLayout();
    int lines = 0;
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
      l.setLineWidth(room);
      ++lines;
    }
    layout.endLayout();
    if (lines > 1)
      wrapped << line;
  }
  return wrapped;
}
