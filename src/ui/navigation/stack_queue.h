#pragma once

#include <algorithm>
#include <list>
#include <optional>
#include <utility>

namespace gc::KorvaxNavigation {

/// A double-ended list: its front is a stack's top, its back a queue's tail.
template <class T>
class StackQueue {
 public:
  void Push(T item) { _linkedList.push_front(std::move(item)); }
  void Enqueue(T item) { _linkedList.push_back(std::move(item)); }

  /// Takes the front item.
  std::optional<T> Pop() {
    std::optional<T> item = PeekStack();
    if (item) _linkedList.pop_front();
    return item;
  }

  /// Takes the back item, the one enqueued last.
  std::optional<T> Dequeue() {
    std::optional<T> item = PeekQueue();
    if (item) _linkedList.pop_back();
    return item;
  }

  std::optional<T> PeekStack() const {
    return _linkedList.empty() ? std::nullopt : std::optional(_linkedList.front());
  }
  std::optional<T> PeekQueue() const {
    return _linkedList.empty() ? std::nullopt : std::optional(_linkedList.back());
  }

  int Count() const { return static_cast<int>(_linkedList.size()); }
  void Clear() { _linkedList.clear(); }
  bool CheckIfExists(const T& item) const {
    return std::ranges::find(_linkedList, item) != _linkedList.end();
  }

  auto begin() const { return _linkedList.begin(); }
  auto end() const { return _linkedList.end(); }

 private:
  std::list<T> _linkedList;
};

}  // namespace gc::KorvaxNavigation
