#include "tests/support/caption_fit.h"

#include "toolkit/toolkit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QWidget>

namespace {

// Where the frame draws its caption: 8 pixels in from its left edge, with 2 pixels either side.
constexpr int FrameCaptionLeft = 8;
constexpr int FrameCaptionPadding = 4;

QSize TextSize(const QWidget &widget, const QString &caption) {
  return QFontMetrics(widget.font()).size(Qt::TextShowMnemonic, caption);
}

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
  const QRect room = widget.style()->subElementRect(contents, &option, &widget);
  return {kind, caption, TextSize(widget, caption), room.size()};
}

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
      if (!button->Caption().isEmpty())
        found.push_back({QStringLiteral("command button"), button->Caption(),
                         TextSize(*button->widget(), button->Caption()), button->widget()->size()});
    }
    if (const auto *inner = dynamic_cast<const tk::Container *>(control))
      Walk(*inner, found);
  }
}

} // namespace

std::vector<DrawnCaption> DrawnCaptions(const tk::Container &window) {
  std::vector<DrawnCaption> found;
  Walk(window, found);
  return found;
}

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
