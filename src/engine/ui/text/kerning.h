#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace holdout {

/// How much closer pairs of letters stand, from the pair adjustments in an OpenType font's GPOS
/// table, which FreeType leaves unread.
class Kerning {
 public:
  Kerning() = default;
  explicit Kerning(std::vector<std::uint8_t> gposTable);

  /// Between two glyph indices, in font units; mostly negative.
  int Between(unsigned first, unsigned second);

 private:
  /// The big-endian 16 bits at an offset; 0 beyond the table.
  unsigned Word(size_t at) const;
  /// Where an offset stored at `base + field` leads.
  size_t Follow(size_t base, size_t field) const { return base + Word(base + field); }
  std::optional<unsigned> CoverageIndex(size_t coverage, unsigned glyph) const;
  unsigned ClassOf(size_t classes, unsigned glyph) const;
  /// The record, in a list of glyph ranges, that holds the glyph.
  std::optional<size_t> FindRange(size_t list, unsigned glyph) const;
  std::optional<int> Adjustment(size_t subtable, unsigned first, unsigned second) const;

  std::vector<std::uint8_t> table;
  std::vector<size_t> subtables;
  std::unordered_map<unsigned, int> known;
};

}  // namespace holdout
