#pragma once

#include <optional>
#include <vector>

#include "core/debug/custom_debug.h"
#include "engine/content/table.h"

namespace holdout {

template <class T>
class Fields;

/// An authored pair outside any dictionary: `{ "pairKey": ..., "pairValue": ... }`.
template <class K, class V>
struct SerializablePair {
  static void Describe(Fields<SerializablePair>& fields) {
    fields.Add("pairKey", &SerializablePair::pairKey);
    fields.Add("pairValue", &SerializablePair::pairValue);
  }

  K pairKey{};
  V pairValue{};

  const K& PairKey() const { return pairKey; }
  const V& PairValue() const { return pairValue; }
};

/// An authored lookup table, written in content like a `Table`. Of a repeated key the last value
/// counts. The lookup is built at first use and does not see later changes to `rows`.
template <class K, class V>
class SerializableDictionary {
 public:
  using Key = K;
  using Value = V;

  /// The authored pairs.
  std::vector<std::pair<K, V>> rows;

  /// Repeated keys count each time.
  int Count() const { return static_cast<int>(rows.size()); }

  /// Each key once, in authored order.
  const Table<K, V>& CachedDictionary() const {
    if (cachedDictionary) return *cachedDictionary;
    Table<K, V>& table = cachedDictionary.emplace();
    for (const auto& [key, value] : rows) {
      if (table.Contains(key)) CustomDebug::LogError("Duplicate keys in serializable dicitonary");
      table[key] = value;
    }
    return table;
  }
  auto begin() const { return CachedDictionary().begin(); }
  auto end() const { return CachedDictionary().end(); }

  std::vector<K> Keys() const {
    std::vector<K> keys;
    for (const auto& row : CachedDictionary()) keys.push_back(row.first);
    return keys;
  }

  /// Null for a missing key.
  const V* TryGetValue(const K& key) const { return CachedDictionary().Find(key); }
  /// An empty `V` for a missing key.
  V ValueOrDefault(const K& key) const {
    const V* value = TryGetValue(key);
    return value != nullptr ? *value : V{};
  }

  /// Of the last pair with that key.
  std::optional<int> TryGetIndexOfKey(const K& key) const {
    for (int index = Count() - 1; index >= 0; --index) {
      if (rows[index].first == key) return index;
    }
    return std::nullopt;
  }

 private:
  mutable std::optional<Table<K, V>> cachedDictionary;
};

}  // namespace holdout
