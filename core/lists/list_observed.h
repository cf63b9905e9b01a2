#pragma once
// A list of texts that a window can mirror: every change is reported to the observers as it
// happens, so a list control above can follow the list entry by entry.

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

struct ListChange {
  // Replaced: many entries came at once (a long list read from its file); the list is to be
  // taken whole again.
  enum Kind { Inserted, Removed, Cleared, Replaced };
  Kind kind = Inserted;
  int index = -1; // the entry inserted or removed; -1 for Cleared and Replaced
};

class ObservedList {
public:
  using Observer = std::function<void(const ListChange &)>;

  int Count() const { return static_cast<int>(items_.size()); }
  // Throws std::out_of_range for an index outside the list.
  const QString &At(int index) const;
  void RemoveAt(int index); // throws std::out_of_range
  void Clear();

  // The observer is told of every later change, after the change is made.
  void Observe(Observer observer);
  // How many changes the list has had: a list whose number is the one its file was last read or
  // written at holds what its file holds.
  std::uint64_t Changes() const { return changes_; }

protected:
  void InsertAt(int index, QString text); // throws std::out_of_range
  void ReplaceAll(std::vector<QString> items);
  const std::vector<QString> &Items() const { return items_; }

private:
  void Tell(const ListChange &change);

  std::vector<QString> items_;
  std::uint64_t changes_ = 0;
  std::vector<Observer> observers_;
};
