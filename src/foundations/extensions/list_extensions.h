#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/random.h"

namespace gc {
namespace JXToolbox::Extensions::ListExtensions {

template <class T>
using Predicate = std::type_identity_t<std::function<bool(const T&)>>;

template <class T>
void Shuffle(std::vector<T>& list) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count - 1; ++i)
    std::iter_swap(list.begin() + i, list.begin() + Random::Range(i, count));
}

/// Draws among the indices from `startIndex` up to, not including, `endIndex`, until an element satisfies
/// `predicate`. Fails when none of them can.
template <class T>
T GetRandomElement(const std::vector<T>& list, int startIndex, int endIndex,
                   const Predicate<T>& predicate = {}) {
  if (startIndex < 0 || startIndex >= endIndex || endIndex > std::ssize(list)) {
    Fail("cannot draw from the indices [{}, {}) of a list of {}", startIndex, endIndex, list.size());
  }
  if (predicate && std::none_of(list.begin() + startIndex, list.begin() + endIndex, predicate)) {
    Fail("no element of the list satisfies the predicate");
  }
  while (true) {
    const T& element = list[Random::Range(startIndex, endIndex)];
    if (!predicate || predicate(element)) return element;
  }
}

template <class T>
T GetRandomElement(const std::vector<T>& list, const Predicate<T>& predicate = {}) {
  return GetRandomElement(list, 0, static_cast<int>(list.size()), predicate);
}

/// Up to `count` elements in draw order, each with its index among those that were left when it was drawn.
template <class T>
std::vector<std::pair<int, T>> GetIndexedRandomElements(std::vector<T> list, int count) {
  std::vector<std::pair<int, T>> drawn;
  while (std::ssize(drawn) < count && !list.empty()) {
    const int index = Random::Range(0, static_cast<int>(list.size()));
    drawn.emplace_back(index, std::move(list[index]));
    list.erase(list.begin() + index);
  }
  return drawn;
}

/// Up to `count` elements from distinct positions, in draw order.
template <class T>
std::vector<T> GetRandomElements(const std::vector<T>& list, int count) {
  std::vector<T> elements;
  for (auto& drawn : GetIndexedRandomElements(list, count)) elements.push_back(std::move(drawn.second));
  return elements;
}

/// Despite its name, `count` is the index at which the subset ends. Fails for an index outside the list.
template <class T>
std::vector<T> Subset(const std::vector<T>& list, int startIndex, int count) {
  std::vector<T> subset;
  for (int i = startIndex; i < count; ++i) subset.push_back(list.at(i));
  return subset;
}

template <class T>
std::optional<T> TryGetValue(const std::vector<T>& list, int index) {
  if (index < 0 || index >= std::ssize(list)) return std::nullopt;
  return list[index];
}

/// The first index of that very object, not of an equal one; else -1. Pointers and handles count as what they
/// point at.
template <class T>
int IndexOf(const std::vector<T>& list, const std::type_identity_t<T>& object) {
  for (int i = 0; i < std::ssize(list); ++i) {
    if constexpr (std::is_pointer_v<T> || requires { object.operator->(); }) {
      if (list[i] == object) return i;
    } else {
      if (&list[i] == &object) return i;
    }
  }
  return -1;
}

template <class Sequence, class Function>
Sequence& ForEach(Sequence& sequence, Function action) {
  for (auto&& element : sequence) action(element);
  return sequence;
}

template <class List, class Function>
List& Invoke(List& list, Function action) {
  return ForEach(list, std::move(action));
}

}  // namespace JXToolbox::Extensions::ListExtensions

namespace ListExtensions = JXToolbox::Extensions::ListExtensions;

}  // namespace gc
