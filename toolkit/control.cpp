#include "toolkit/control.h"

#include "platform/failure_log.h"
#include "platform/platform.h"
#include "toolkit/detail/event_bridge.h"
#include "toolkit/form.h"
#include "toolkit/screen_font.h"
#include "toolkit/twips.h"

#include <QWidget>
#include <QtDebug>

#include <algorithm>
#include <exception>
#include <utility>

namespace tk {

namespace {

// The program's windows were drawn with this face (see screen_font.h for what draws it here).
const QString DefaultFontName = QString::fromLatin1(LayoutFontName);
constexpr double DefaultFontSize = 8.0;

Qt::CursorShape CursorOf(int shape) {
  switch (shape) {
  case vbCrosshair:
    return Qt::CrossCursor;
  case vbIbeam:
    return Qt::IBeamCursor;
  case vbHourglass:
    return Qt::WaitCursor;
  case vbNoDrop:
    return Qt::ForbiddenCursor;
  case vbArrowHourglass:
    return Qt::BusyCursor;
  case vbSizeAll:
    return Qt::SizeAllCursor;
  default:
    return Qt::ArrowCursor;
  }
}

} // namespace

Control::Control(QWidget *widget, bool native)
    : widget_(widget), backColor_(SystemButtonFace), foreColor_(SystemButtonText),
      fontName_(DefaultFontName), fontSize_(DefaultFontSize) {
  bridge_ = new EventBridge(*this, *widget);
  bridge_->Watch(*widget, native);
  widget->setFocusPolicy(Qt::NoFocus);
}

Control::~Control() {
  if (parent_ != nullptr) {
    auto &siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  delete widget_.data();
}

void Control::Watch(QWidget &inner, bool native) { bridge_->Watch(inner, native); }

void Control::Create(Container &parent, int left, int top, int width, int height) {
  if (parent_ != nullptr) {
    auto &siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = &parent;
  parent.children_.push_back(this);
  widget_->setParent(parent.widget());
  left_ = left;
  top_ = top;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  ApplyGeometry();
  widget_->setVisible(visible_);
}

void Control::ApplyGeometry() {
  const int offset = parent_ != nullptr ? parent_->InnerOffset() : 0;
  widget_->setGeometry(ToPixels(left_) + offset, ToPixels(top_) + offset, ToPixels(width_),
                       ToPixels(height_));
}

void Control::setLeft(int twips) { Move(twips, top_); }
void Control::setTop(int twips) { Move(left_, twips); }
void Control::setWidth(int twips) { Move(left_, top_, twips, height_); }
void Control::setHeight(int twips) { Move(left_, top_, width_, twips); }

void Control::Move(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  if (width >= 0) {
    width_ = width;
  }
  if (height >= 0) {
    height_ = height;
  }
  ApplyGeometry();
}

void Control::FollowMove(int x, int y) {
  if (ToPixels(left_) != x) {
    left_ = ToTwips(x);
  }
  if (ToPixels(top_) != y) {
    top_ = ToTwips(y);
  }
}

void Control::setVisible(bool visible) {
  visible_ = visible;
  // A control not yet placed in a container would show as a window of its own.
  if (parent_ != nullptr) {
    widget_->setVisible(visible);
  }
}

void Control::setEnabled(bool enabled) {
  enabled_ = enabled;
  widget_->setEnabled(enabled);
}

void Control::setToolTipText(const QString &text) {
  toolTip_ = text;
  widget_->setToolTip(text);
}

void Control::setBackColor(Color color) {
  if (color != backColor_) {
    backColor_ = color;
    StyleChanged(ColorPart);
  }
}

void Control::setForeColor(Color color) {
  if (color != foreColor_) {
    foreColor_ = color;
    StyleChanged(ColorPart);
  }
}

void Control::setFontName(const QString &name) {
  if (name != fontName_) {
    fontName_ = name;
    StyleChanged(FontPart);
  }
}

void Control::setFontSize(double points) {
  if (points != fontSize_) {
    fontSize_ = points;
    StyleChanged(FontPart);
  }
}

void Control::setFontBold(bool bold) {
  if (bold != fontBold_) {
    fontBold_ = bold;
    StyleChanged(FontPart);
  }
}

void Control::setFontUnderline(bool underline) {
  if (underline != fontUnderline_) {
    fontUnderline_ = underline;
    StyleChanged(FontPart);
  }
}

void Control::setMousePointer(int shape) {
  mousePointer_ = shape;
  if (shape == vbDefault) {
    widget_->unsetCursor();
  } else {
    widget_->setCursor(CursorOf(shape));
  }
}

void Control::setTabStop(bool stop) {
  tabStop_ = stop;
  // A text box takes the focus in its editor.
  QWidget *target = widget_->focusProxy() != nullptr ? widget_->focusProxy() : widget_.data();
  if (target->focusPolicy() != Qt::NoFocus) {
    target->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

void Control::StyleChanged(int parts) {
  styleDue_ |= parts;
  if (widget_->testAttribute(Qt::WA_WState_Polished)) {
    ApplyDueStyle();
  }
}

void Control::ApplyDueStyle() {
  const int due = std::exchange(styleDue_, 0);
  if ((due & FontPart) != 0) {
    ApplyFont();
  }
  if ((due & ColorPart) != 0) {
    ApplyColors();
  }
}

void Control::ApplyFont() {
  widget_->setFont(ScreenFont(fontName_, fontSize_, fontBold_, fontUnderline_));
}

void Control::ApplyColors() {
  QPalette palette = widget_->palette();
  const QColor back = ToQColor(backColor_);
  const QColor fore = ToQColor(foreColor_);
  for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
    palette.setColor(role, back);
  }
  // Text, a drop-down's prompt and a selection (reversed) are drawn in the control's own two
  // colours, enabled or not: as no picture is greyed, no text is, and a control that takes no
  // input has the look the program gives it.
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                          QPalette::PlaceholderText, QPalette::Highlight}) {
    palette.setColor(role, fore);
  }
  palette.setColor(QPalette::HighlightedText, back);
  widget_->setPalette(palette);
  widget_->update();
}

void Control::SetFocus() {
  Form *form = ParentForm();
  if (form == nullptr || !widget_->isVisibleTo(form->widget()) || !widget_->isEnabled()) {
    return;
  }
  // Asked of the desktop even when the window counts as active: a click in another window of
  // the program may have taken the keyboard a moment ago, before the desktop said so.
  if (form->IsShown()) {
    widget_->window()->activateWindow();
  }
  // In a window that is not active, Qt makes the control the window's focus control, which takes
  // the focus when the window becomes active.
  widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::HasFocus() const {
  const QWidget *focus = widget_->window()->focusWidget();
  return focus != nullptr && (focus == widget_ || widget_->isAncestorOf(focus));
}

HWnd Control::hWnd() const { return widget_.data(); }

QWidget *Control::widget() const { return widget_.data(); }

Form *Control::ParentForm() const {
  const Control *top = this;
  while (top->parent_ != nullptr) {
    top = top->parent_;
  }
  return dynamic_cast<Form *>(const_cast<Control *>(top));
}

void Control::MouseClicked() {
  if (Click) {
    Click();
  }
}

bool Control::KeyTyped(int, const QKeyEvent &) { return false; }

void Control::Guarded(const std::function<void()> &action) {
  try {
    action();
  } catch (const platform::Ended &) {
    throw; // a test's stand-in for ending the program must reach the test
  } catch (...) {
    platform::LogTrappedFailure(QStringLiteral("An event handler failed"));
  }
}

Container::~Container() {
  for (Control *child : children_) {
    child->parent_ = nullptr;
  }
}

void Container::PlaceChildren() {
  for (Control *child : children_) {
    child->ApplyGeometry();
  }
}

} // namespace tk
