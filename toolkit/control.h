#pragma once
// The base of every control and window: geometry in twips, visibility, enabling, tool tip,
// colours and font, focus, and the mouse and key events. See toolkit/toolkit.h for conventions.

#include "toolkit/color.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QKeyEvent;
class QWidget;

namespace tk {

class Container;
class Form;
class EventBridge;

// The identity of a control's or window's native surface; the stacking, rectangle and capture
// services take it. Null means "no window".
using HWnd = QWidget *;

// Mouse-pointer shapes (MousePointer).
enum MousePointerShape : int {
  vbDefault = 0,
  vbArrow = 1,
  vbCrosshair = 2,
  vbIbeam = 3,
  vbHourglass = 11,
  vbNoDrop = 12,
  vbArrowHourglass = 13,
  vbSizeAll = 15,
};

// Text alignment (Alignment).
enum AlignmentValue : int { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

class Control {
public:
  Control(const Control &) = delete;
  Control &operator=(const Control &) = delete;
  virtual ~Control();

  // Places a control made with the default constructor into its container (twips).
  void Create(Container &parent, int left, int top, int width, int height);

  // Geometry in twips, relative to the container's inner area; read back exactly as written.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void setLeft(int twips);
  void setTop(int twips);
  void setWidth(int twips);
  void setHeight(int twips);
  // Width and height below 0 keep the present size.
  void Move(int left, int top, int width = -1, int height = -1);

  // The control's own Visible and Enabled properties (not whether its window shows). A form's
  // Visible is whether it shows.
  virtual bool Visible() const { return visible_; }
  virtual void setVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  QString ToolTipText() const { return toolTip_; }
  void setToolTipText(const QString &text);

  Color BackColor() const { return backColor_; }
  void setBackColor(Color color);
  Color ForeColor() const { return foreColor_; }
  void setForeColor(Color color);

  QString FontName() const { return fontName_; }
  void setFontName(const QString &name);
  double FontSize() const { return fontSize_; }
  void setFontSize(double points);
  bool FontBold() const { return fontBold_; }
  void setFontBold(bool bold);
  bool FontUnderline() const { return fontUnderline_; }
  void setFontUnderline(bool underline);

  int MousePointer() const { return mousePointer_; }
  void setMousePointer(int shape);

  // Whether the control can take the focus with the keyboard (Tab); it still can by SetFocus.
  bool TabStop() const { return tabStop_; }
  void setTabStop(bool stop);

  // Moves the keyboard focus to this control and activates its window. Asked while the window is
  // hidden, the window keeps the control as its focus control and gives it the focus once it
  // shows and is active. Does nothing while the control itself is hidden or disabled.
  void SetFocus();
  // True when this control is its window's focus control (the window need not be active).
  bool HasFocus() const;

  HWnd hWnd() const;
  Container *Parent() const { return parent_; }
  Form *ParentForm() const;

  // Events. X and Y are twips inside the control.
  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void(int Button, int Shift, int X, int Y)> MouseDown;
  std::function<void(int Button, int Shift, int X, int Y)> MouseUp;
  std::function<void(int Button, int Shift, int X, int Y)> MouseMove;
  std::function<void(int &KeyCode, int Shift)> KeyDown;
  std::function<void(int &KeyAscii)> KeyPress;
  // The control took the keyboard focus: by the program, a key, its window becoming active, or
  // a click, in which case it runs once the click's press and release have placed the caret.
  std::function<void()> GotFocus;

  // The Qt widget that draws the control (for the toolkit itself and for test drivers).
  QWidget *widget() const;

protected:
  // Takes ownership of the widget that draws this control. With native true the widget keeps
  // its own mouse handling (caret, selection) after the control's events ran.
  explicit Control(QWidget *widget, bool native = false);
  // Sends an inner widget's mouse and key events to this control too.
  void Watch(QWidget &inner, bool native);
  // Applies the colours to the widget; controls that draw with a Qt button extend it.
  virtual void ApplyColors();
  // The control's widget is about to show (its window shows, or it does in a shown window).
  virtual void Showing() {}
  // Puts the widget where the twips geometry says, inside the container's inner area.
  void ApplyGeometry();
  // A left click ended on the control: runs Click (option buttons and check boxes change their
  // Value first; lists run Click when their selection changes instead).
  virtual void MouseClicked();
  // A key that KeyDown and KeyPress let through; true when the control made its edit itself.
  virtual bool KeyTyped(int keyAscii, const QKeyEvent &event);
  // The desktop moved the widget (a dragged window): Left and Top follow it in whole pixels,
  // keeping the written twips while they still name the same pixel.
  void FollowMove(int x, int y);
  // Runs a handler for an event that came from the desktop: nothing the handler throws may leave
  // into the event loop.
  static void Guarded(const std::function<void()> &action);

private:
  friend class Container;
  friend class EventBridge;

  // Font and colours reach the widget once it is first made ready to show, and after that only
  // when a setter changed them: a Qt font change is costly (a drop-down builds its list for it).
  enum StylePart : int { FontPart = 1, ColorPart = 2 };
  void StyleChanged(int parts);
  void ApplyDueStyle();
  void ApplyFont();

  QPointer<QWidget> widget_;
  Container *parent_ = nullptr;
  bool visible_ = true;
  bool enabled_ = true;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  QString toolTip_;
  Color backColor_;
  Color foreColor_;
  QString fontName_;
  double fontSize_;
  bool fontBold_ = false;
  bool fontUnderline_ = false;
  int mousePointer_ = vbDefault;
  bool tabStop_ = true;
  EventBridge *bridge_ = nullptr;
  int styleDue_ = FontPart | ColorPart;
};

// A control that holds other controls: the form, picture boxes and frames.
class Container : public Control {
public:
  ~Container() override;

  // Pixel offset of the inner area (where children's Left 0, Top 0 lies) inside the widget.
  virtual int InnerOffset() const { return 0; }
  // The controls placed in this container, in the order they were placed.
  const std::vector<Control *> &Children() const { return children_; }

protected:
  using Control::Control;
  // Re-places every child after the inner area moved (a border came or went).
  void PlaceChildren();

private:
  friend class Control;
  std::vector<Control *> children_;
};

} // namespace tk
