#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

namespace holdout {

/// A small lookup table that keeps its authored order. In content it is an object whose keys are
/// texts, enumerators or numbers; with other keys, a list of `[key, value]`.
template <class K, class V>
class Table {
 public:
  using Key = K;
  using Value = V;
  using Row = std::pair<K, V>;

  std::vector<Row> rows;

  V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
  const V* Find(const K& key) const {
    for (const Row& row : rows) {
      if (row.first == key) return &row.second;
    }
    return nullptr;
  }
  bool Contains(const K& key) const { return Find(key) != nullptr; }
  const V& At(const K& key) const {
    if (const V* value = Find(key)) return *value;
    throw std::out_of_range("The table has no such key");
  }
  /// Adds a row at the end when the key is new.
  V& operator[](const K& key) {
    if (V* value = Find(key)) return *value;
    return rows.emplace_back(key, V{}).second;
  }
  bool Remove(const K& key) {
    return std::erase_if(rows, [&](const Row& row) { return row.first == key; }) > 0;
  }

  auto begin() { return rows.begin(); }
  auto end() { return rows.end(); }
  auto begin() const { return rows.begin(); }
  auto end() const { return rows.end(); }
  std::size_t size() const { return rows.size(); }
  bool empty() const { return rows.empty(); }
  void clear() { rows.clear(); }
};

}  // namespace holdout
