#pragma once
// The Qt widget behind a list control: a scrolling list or a drop-down list. It shows the items
// and the selection the control holds and reports what the user picks. While the widget does not
// show, changes only mark it out of date; the control hands it its items when it shows, so lists
// filled in hidden windows cost no Qt work.

#include <QStringList>

#include <functional>

class QWidget;
class QListWidget;
class QComboBox;

namespace tk {

class ListView {
public:
  enum class Kind { List, DropDown };

  static QWidget *MakeWidget(Kind kind);

  // selected: the user chose a row (a click, arrow keys, the drop-down); opened: the user
  // double-clicked a row or pressed Enter on it.
  ListView(QWidget &widget, std::function<void(int)> selected, std::function<void(int)> opened);

  void setItems(const QStringList &items);
  void insert(int row, const QString &item);
  void remove(int row);
  void setText(int row, const QString &item);
  void setCurrent(int row);
  // The widget shows: it takes the control's items and selection if it is out of date.
  void Showing(const QStringList &items, int current);
  // What a drop-down list shows while no row is current.
  void setPrompt(const QString &prompt);
  // The widget that receives the mouse (a list's viewport), else the widget itself.
  QWidget &mouseWidget() const;

private:
  QListWidget *list_ = nullptr;
  // False (and the widget out of date) while it is hidden.
  bool Current();

  QWidget &widget_;
  QComboBox *combo_ = nullptr;
  bool updating_ = false;
  bool outOfDate_ = false;
};

} // namespace tk
