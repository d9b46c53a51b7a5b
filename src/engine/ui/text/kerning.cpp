/*
 * Reads pair adjustments straight from the bytes of a GPOS table. The constructor walks the
 * lookups once and keeps the offsets of the pair subtables; Between asks those in table order,
 * takes the first answer and remembers it. The bytes are read through Word, which gives 0 past the
 * end, so an empty table has no lookups and kerns nothing.
 */
#include "engine/ui/text/kerning.h"

#include <bit>

namespace holdout {
namespace {

constexpr unsigned kPairLookup = 2;
constexpr unsigned kExtensionLookup = 9;
/// The bit, in a value format, of the one value that we use.
constexpr unsigned kAdvanceBit = 4;

}  // namespace

Kerning::Kerning(std::vector<std::uint8_t> gposTable) : table(std::move(gposTable)) {
  const size_t lookups = Follow(0, 8);
  for (unsigned i = 0; i < Word(lookups); ++i) {
    const size_t lookup = Follow(lookups, 2 + 2 * i);
    for (unsigned j = 0; j < Word(lookup + 4); ++j) {
      const size_t subtable = Follow(lookup, 6 + 2 * j);
      if (Word(lookup) == kPairLookup) subtables.push_back(subtable);
      // An extension subtable only points elsewhere: the type it wraps is at 2, and at 4 a 32-bit
      // offset counted from the subtable itself.
      if (Word(lookup) == kExtensionLookup && Word(subtable + 2) == kPairLookup) {
        subtables.push_back(subtable + (Word(subtable + 4) << 16 | Word(subtable + 6)));
      }
    }
  }
}

int Kerning::Between(unsigned first, unsigned second) {
  // Both indices must fit in 16 bits to share the key. The 0 put in here stays when no subtable
  // knows the pair, so misses are remembered too.
  const auto [entry, isNew] = known.try_emplace(first << 16 | second, 0);
  if (!isNew) return entry->second;
  for (const size_t subtable : subtables) {
    if (const auto found = Adjustment(subtable, first, second)) return entry->second = *found;
  }
  return 0;
}

unsigned Kerning::Word(size_t at) const {
  return at + 1 < table.size() ? table[at] << 8 | table[at + 1] : 0;
}

std::optional<unsigned> Kerning::CoverageIndex(size_t coverage, unsigned glyph) const {
  if (Word(coverage) == 2) {
    const std::optional<size_t> range = FindRange(coverage, glyph);
    // A range stores the index of its first glyph: in 10 to 20 with index 5, glyph 12 gets 5 + 12
    // - 10 = 7.
    return range ? std::optional(Word(*range + 4) + glyph - Word(*range)) : std::nullopt;
  }
  for (unsigned i = 0; i < Word(coverage + 2); ++i) {
    if (Word(coverage + 4 + 2 * i) == glyph) return i;
  }
  return std::nullopt;
}

unsigned Kerning::ClassOf(size_t classes, unsigned glyph) const {
  if (Word(classes) == 2) {
    const std::optional<size_t> range = FindRange(classes, glyph);
    return range ? Word(*range + 4) : 0;
  }
  // A glyph below the first wraps to a huge index, fails the bound and gets class 0.
  const unsigned index = glyph - Word(classes + 2);
  return index < Word(classes + 4) ? Word(classes + 6 + 2 * index) : 0;
}

std::optional<size_t> Kerning::FindRange(size_t list, unsigned glyph) const {
  for (unsigned i = 0; i < Word(list + 2); ++i) {
    const size_t range = list + 4 + 6 * i;
    if (Word(range) <= glyph && glyph <= Word(range + 2)) return range;
  }
  return std::nullopt;
}

std::optional<int> Kerning::Adjustment(size_t subtable, unsigned first, unsigned second) const {
  const std::optional<unsigned> index = CoverageIndex(Follow(subtable, 2), first);
  const unsigned format = Word(subtable + 4);
  if (!index || (format & kAdvanceBit) == 0) return std::nullopt;

  const size_t valuesSize = 2 * (std::popcount(format) + std::popcount(Word(subtable + 6)));
  const auto advanceIn = [&](size_t values) {
    // Values of lower bits come first: with format 5 the advance lies 2 bytes in. The cast
    // restores its sign.
    return static_cast<std::int16_t>(Word(values + 2 * std::popcount(format & (kAdvanceBit - 1))));
  };
  const bool byClass = Word(subtable) == 2;
  if (byClass) {
    const unsigned row = ClassOf(Follow(subtable, 8), first);
    const unsigned column = ClassOf(Follow(subtable, 10), second);
    // Once the first glyph is covered, the matrix answers for any second, even with 0, so later
    // subtables are not asked. Row 2, column 3 of 10 columns with 2-byte records is at 16 + 23 * 2
    // = 62.
    return advanceIn(subtable + 16 + (row * Word(subtable + 14) + column) * valuesSize);
  }
  const size_t pairs = Follow(subtable, 10 + 2 * *index);
  for (unsigned i = 0; i < Word(pairs); ++i) {
    const size_t pair = pairs + 2 + i * (2 + valuesSize);
    if (Word(pair) == second) return advanceIn(pair + 2);
  }
  return std::nullopt;
}

}  // namespace holdout
