#pragma once
// A control array: controls of one kind addressed by index, with gaps allowed (LabelNoUse 0, 1,
// 3 ...). Load creates the element at an index; operator[] on an index that holds no control
// throws std::out_of_range, as the runtime's "control array element does not exist" would.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace tk {

template <class T> class ControlArray {
public:
  // Creates the element at index with the control's constructor arguments (container and
  // geometry) and returns it. Loading an index twice throws std::logic_error.
  template <class... Args> T &Load(int index, Args &&...args) {
    if (items_.count(index) != 0) {
      throw std::logic_error("control array element " + std::to_string(index) + " already loaded");
    }
    auto &slot = items_[index];
    slot = std::make_unique<T>(std::forward<Args>(args)...);
    return *slot;
  }

  void Unload(int index) { items_.erase(index); }

  T &operator[](int index) { return *find(index); }
  const T &operator[](int index) const { return *find(index); }

  bool Exists(int index) const { return items_.count(index) != 0; }
  int Count() const { return static_cast<int>(items_.size()); }
  // The lowest and highest loaded index; 0 and -1 while empty.
  int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
  int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }

  // Calls f(index, control) for every loaded element in index order.
  template <class F> void ForEach(F &&f) {
    for (auto &[index, control] : items_) {
      f(index, *control);
    }
  }

private:
  T *find(int index) const {
    const auto it = items_.find(index);
    if (it == items_.end()) {
      throw std::out_of_range("control array element " + std::to_string(index) + " does not exist");
    }
    return it->second.get();
  }

  std::map<int, std::unique_ptr<T>> items_;
};

} // namespace tk
