// The growable list: an ordered sequence of values or pointers that never owns what its pointers point to. A list
// that never receives an element allocates nothing, and neither removing nor clearing gives storage back.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "zvt/base/Exception.h"

namespace zvt {

template <typename T>
class ArrayList {
public:
  ArrayList() = default;
  explicit ArrayList(int initialCapacity) { insureCapacity(initialCapacity); }

  int size() const { return static_cast<int>(elements_.size()); }
  bool empty() const { return elements_.empty(); }

  void add(T element) { elements_.push_back(std::move(element)); }

  /// Inserts before `position`; the size itself appends.
  void insert(int position, T element) {
    if (position < 0 || position > size()) fail("ArrayList.insert(): invalid parameter");
    elements_.insert(elements_.begin() + position, std::move(element));
  }

  T get(int position) const {
    checkElement(position, "ArrayList.get(): invalid parameter");
    return elements_[at(position)];
  }

  void put(int position, T element) {
    checkElement(position, "ArrayList.put(): invalid parameter");
    elements_[at(position)] = std::move(element);
  }

  /// Takes the element out and moves the later ones down.
  T remove(int position) {
    checkElement(position, "ArrayList.remove(): invalid parameter");
    T element = std::move(elements_[at(position)]);
    elements_.erase(elements_.begin() + position);
    return element;
  }

  /// Removes the first occurrence; an element that is not in the list fails as a bad position does.
  void removeElement(const T& element) { remove(indexOf(element)); }

  T last() const {
    if (elements_.empty()) fail("ArrayList.last(): ArrayList is empty");
    return elements_.back();
  }

  /// The first position that holds an equal element (pointers by address), or -1.
  int indexOf(const T& element) const {
    const auto found = std::find(elements_.begin(), elements_.end(), element);
    return found == elements_.end() ? -1 : static_cast<int>(found - elements_.begin());
  }

  void clear() { elements_.clear(); }

  /// Makes room for `count` elements; zero or less does nothing.
  void insureCapacity(int count) {
    if (count > 0) elements_.reserve(static_cast<std::size_t>(count));
  }

  auto begin() const { return elements_.begin(); }
  auto end() const { return elements_.end(); }

private:
  static std::size_t at(int position) { return static_cast<std::size_t>(position); }

  [[noreturn]] static void fail(const char* message) { throw Exception(Result::OutOfRange, message); }

  void checkElement(int position, const char* message) const {
    if (position < 0 || position >= size()) fail(message);
  }

  std::vector<T> elements_;
};

/// Deletes every element that is not null and empties the list, which stays usable.
template <typename T>
void deleteArrayListContents(ArrayList<T*>& list) {
  for (T* element : list) delete element;
  list.clear();
}

}  // namespace zvt
