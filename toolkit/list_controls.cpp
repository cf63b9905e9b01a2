/*
 * ListControl holds the items and the selection index itself and mirrors each change into a
 * ListView, which draws either a list or a drop-down. A pick made by the user arrives through the
 * view's callback and goes to UserSelected, while a write from the program goes to setListIndex;
 * both end in SelectionChanged, which runs Click. Inserting and removing items keeps listIndex_ as
 * a plain number and only points the view at it again.
 */
#include "toolkit/list_controls.h"

#include "toolkit/detail/list_view.h"
#include "toolkit/text_compare.h"

#include <QWidget>

#include <stdexcept>
#include <string>

namespace tk {

namespace {

[[noreturn]] void BadIndex(const char *what, int index) {
  throw std::out_of_range(std::string(what) + " " + std::to_string(index) + " out of range");
}

ListView::Kind KindOf(bool dropDown) {
  return dropDown ? ListView::Kind::DropDown : ListView::Kind::List;
}

} // namespace

ListControl::ListControl(Look look)
    : Control(ListView::MakeWidget(KindOf(look == Look::DropDown)), true) {
  // The first callback gets each row the user chose and runs UserSelected under Guarded; the
  // second is given a handler that does nothing.
  view_ = std::make_unique<ListView>(
      *widget(), [this](int row) { Guarded([&] { UserSelected(row); }); }, [this](int) {});
  // When the view takes mouse input on an inner widget, that widget is watched as well as the
  // control's own.
  if (&view_->mouseWidget() != widget()) {
    Watch(view_->mouseWidget(), true);
  }
  setBackColor(SystemWindowBackground);
  setForeColor(SystemWindowText);
}

ListControl::~ListControl() = default;

QString ListControl::List(int index) const {
  return index >= 0 && index < ListCount() ? items_[index] : QString();
}

void ListControl::setList(int index, const QString &text) {
  if (index < 0 || index >= ListCount()) {
    BadIndex("List index", index);
  }
  items_[index] = text;
  view_->setText(index, text);
}

void ListControl::setListIndex(int index) {
  if (index < -1 || index >= ListCount()) {
    BadIndex("ListIndex", index);
  }
  if (index == listIndex_) {
    return;
  }
  listIndex_ = index;
  view_->setCurrent(index);
  SelectionChanged();
}

QString ListControl::Text() const { return List(listIndex_); }

void ListControl::AddItem(const QString &item) {
  int at = ListCount();
  if (sorted_) {
    // After every item that sorts before or equal to it.
    at = 0;
    // For example, adding "b" to a, B, c stops at c, giving index 2, because B compares equal
    // ignoring case and the new item goes after it.
    while (at < ListCount() && CompareIgnoringCase(items_[at], item) <= 0) {
      ++at;
    }
  }
  AddItem(item, at);
}

void ListControl::AddItem(const QString &item, int index) {
  if (index < 0 || index > ListCount()) {
    BadIndex("AddItem index", index);
  }
  items_.insert(index, item);
  newIndex_ = index;
  view_->insert(index, item);
  // ListIndex is a plain number: the selection now names whatever item stands there.
  view_->setCurrent(listIndex_);
}

void ListControl::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) {
    BadIndex("RemoveItem index", index);
  }
  items_.removeAt(index);
  view_->remove(index);
  // Removing the selected item, or leaving the index past the end, clears the selection without
  // running Click. An index above the removed row keeps its number and so now names the item that
  // followed.
  if (listIndex_ == index || listIndex_ >= ListCount()) {
    listIndex_ = -1;
  }
  view_->setCurrent(listIndex_);
}

void ListControl::Clear() {
  items_.clear();
  listIndex_ = -1;
  newIndex_ = -1;
  view_->setItems(items_);
  view_->setCurrent(-1);
}

void ListControl::setSorted(bool sorted) { sorted_ = sorted; }

void ListControl::setPrompt(const QString &prompt) {
  prompt_ = prompt;
  view_->setPrompt(prompt);
}

void ListControl::ReplaceItems(const QStringList &items) {
  items_ = items;
  if (listIndex_ >= ListCount()) {
    listIndex_ = -1;
  }
  view_->setItems(items_);
  view_->setCurrent(listIndex_);
}

void ListControl::SelectionChanged() {
  if (Click) {
    Click();
  }
}

void ListControl::UserSelected(int index) {
  // Rows out of range and the row already selected are ignored, so picking the same row again runs
  // no Click.
  if (index < -1 || index >= ListCount() || index == listIndex_) {
    return;
  }
  listIndex_ = index;
  SelectionChanged();
}

// A list's Click means "the selection changed", which SelectionChanged reports.
void ListControl::MouseClicked() {}

// When the control appears, the view is given the stored items and index.
void ListControl::Showing() { view_->Showing(items_, listIndex_); }

ListBox::ListBox() : ListControl(Look::List) {}

ListBox::ListBox(Container &parent, int left, int top, int width, int height) : ListBox() {
  Create(parent, left, top, width, height);
}

ComboBox::ComboBox() : ListControl(Look::DropDown) {}

ComboBox::ComboBox(Container &parent, int left, int top, int width, int height) : ComboBox() {
  Create(parent, left, top, width, height);
}

} // namespace tk
