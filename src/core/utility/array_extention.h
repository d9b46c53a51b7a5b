#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/system/random.h"

namespace holdout {

/// List helpers that give a default instead of throwing on an empty list.
class ArrayExtention {
 public:
  // These three give an empty `T` for an empty list.

  template <class T>
  static T RandomObject(const std::vector<T>& list) {
    return list.empty() ? T{} : Random::Pick(list);
  }
  template <class T>
  static T FirstObject(const std::vector<T>& list) {
    return list.empty() ? T{} : list.front();
  }
  template <class T>
  static T LastObject(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
  }

  /// What only the first list has, then what only the second has.
  template <class T>
  static std::vector<T> Diff(const std::vector<T>& first, const std::vector<T>& second) {
    std::vector<T> difference;
    const auto addMissing = [&](const std::vector<T>& from, const std::vector<T>& other) {
      for (const T& item : from) {
        if (std::find(other.begin(), other.end(), item) == other.end()) difference.push_back(item);
      }
    };
    addMissing(first, second);
    addMissing(second, first);
    return difference;
  }

  /// A null in the first list matches anything.
  template <class T>
  static bool ArrayEqual(const std::vector<Ref<T>>& first, const std::vector<Ref<T>>& second) {
    return std::ranges::equal(first, second, [](T* a, T* b) { return a == nullptr || a == b; });
  }

  /// Leaves a list that is long enough alone; any other is emptied and given the length.
  template <class T>
  static void EnsureLength(std::vector<T>& list, std::size_t desiredLength, bool ensureAtLeast) {
    const bool fits = ensureAtLeast ? list.size() >= desiredLength : list.size() == desiredLength;
    if (!fits) list.assign(desiredLength, T{});
  }

  template <class T>
  static bool ArrayContains(const std::vector<Ref<T>>& list, const T* value) {
    return value != nullptr && std::find(list.begin(), list.end(), value) != list.end();
  }
};

/// A list used as a queue. Taking from an empty one throws std::out_of_range.
class ListQueueExtension {
 public:
  template <class T>
  static void Enqueue(std::vector<T>& list, std::type_identity_t<T> item) {
    list.push_back(std::move(item));
  }
  template <class T>
  static T Dequeue(std::vector<T>& list) {
    T first = std::move(list.at(0));
    list.erase(list.begin());
    return first;
  }
  template <class T>
  static const T& Peek(const std::vector<T>& list) {
    return list.at(0);
  }
};

}  // namespace holdout
