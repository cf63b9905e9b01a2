#pragma once
// List boxes and combo boxes (drop-down lists). The items live in the control, so lists in a
// window that is never shown work as well. ListIndex is a plain integer: it does not follow an
// item when others are inserted before it. Writing a different ListIndex (also -1) runs Click;
// writing the same value runs nothing. A sorted list places each added item after the items
// that compare less than or equal to it by tk::CompareIgnoringCase.
//
// Index errors the program would get from the runtime (a ListIndex outside -1..ListCount-1, a
// RemoveItem or AddItem index out of range) throw std::out_of_range; List(i) out of range is "".

#include "toolkit/control.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace tk {

class ListView;

// What every list shows: items, a selection, Click.
class ListControl : public Control {
public:
  ~ListControl() override;

  int ListCount() const { return static_cast<int>(items_.size()); }
  QString List(int index) const;

  int ListIndex() const { return listIndex_; }
  void setListIndex(int index);

  // The selected item's text, "" when none.
  QString Text() const;

protected:
  enum class Look { List, DropDown };
  explicit ListControl(Look look);

  // The editing operations; lists the program fills itself make them public.
  void setList(int index, const QString &text);
  void AddItem(const QString &item);
  void AddItem(const QString &item, int index);
  int NewIndex() const { return newIndex_; }
  void RemoveItem(int index);
  void Clear();
  bool Sorted() const { return sorted_; }
  void setSorted(bool sorted);

  // What the control shows while ListIndex is -1; not an item.
  QString Prompt() const { return prompt_; }
  void setPrompt(const QString &prompt);

  // Replaces all items at once (file-system lists); ListIndex stays where it still names an
  // item, else it becomes -1; nothing runs.
  void ReplaceItems(const QStringList &items);
  // The selection changed (by code or by the user): runs Click; a drive list runs Change.
  virtual void SelectionChanged();
  // A selection the user made: sets ListIndex and runs SelectionChanged when it differs.
  void UserSelected(int index);
  void MouseClicked() override;
  void Showing() override;

private:
  std::unique_ptr<ListView> view_;
  QStringList items_;
  int listIndex_ = -1;
  int newIndex_ = -1;
  bool sorted_ = false;
  QString prompt_;
};

// A list box: all items in a scrolling list; a click selects (Click), a double-click runs
// DblClick.
class ListBox : public ListControl {
public:
  ListBox();
  ListBox(Container &parent, int left, int top, int width, int height);

  using ListControl::AddItem;
  using ListControl::Clear;
  using ListControl::NewIndex;
  using ListControl::RemoveItem;
  using ListControl::setList;
  using ListControl::setSorted;
  using ListControl::Sorted;
};

// A drop-down list (the combo style the program uses): the selected item shows in the box and
// the user picks from the drop-down. Keys reach KeyPress first; a swallowed key picks nothing.
// While nothing is selected the box shows its Prompt.
class ComboBox : public ListControl {
public:
  ComboBox();
  ComboBox(Container &parent, int left, int top, int width, int height);

  using ListControl::Prompt;
  using ListControl::setPrompt;

  using ListControl::AddItem;
  using ListControl::Clear;
  using ListControl::NewIndex;
  using ListControl::RemoveItem;
  using ListControl::ReplaceItems;
  using ListControl::setList;
  using ListControl::setSorted;
  using ListControl::Sorted;
};

} // namespace tk
