/*
 * Keeps the texts in a vector and makes every change through Tell, which counts it and then calls
 * each observer once the vector already holds the new state. Single-entry changes carry their
 * index; Clear and ReplaceAll carry -1, so an observer must take the whole list again.
 */
#include "core/lists/list_observed.h"

#include <stdexcept>

const QString &ObservedList::At(int index) const {
  if (index < 0 || index >= Count())
    throw std::out_of_range("list index");
  return items_[static_cast<std::size_t>(index)];
}

void ObservedList::RemoveAt(int index) {
  if (index < 0 || index >= Count())
    throw std::out_of_range("list index");
  items_.erase(items_.begin() + index);
  Tell({ListChange::Removed, index});
}

void ObservedList::Clear() {
  items_.clear();
  Tell({ListChange::Cleared, -1});
}

void ObservedList::Observe(Observer observer) { observers_.push_back(std::move(observer)); }

void ObservedList::InsertAt(int index, QString text) {
  // An index equal to Count is allowed here, which is how PathList::Append adds at the end.
  if (index < 0 || index > Count())
    throw std::out_of_range("list index");
  items_.insert(items_.begin() + index, std::move(text));
  Tell({ListChange::Inserted, index});
}

void ObservedList::ReplaceAll(std::vector<QString> items) {
  items_ = std::move(items);
  Tell({ListChange::Replaced, -1});
}

void ObservedList::Tell(const ListChange &change) {
  // Counted before the observers run, so an observer that reads Changes already sees this change.
  ++changes_;
  for (const Observer &observer : observers_)
    observer(change);
}
