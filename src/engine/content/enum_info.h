#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace holdout {

/// The enumerators of one `enum class`, by rising value.
class EnumInfo {
 public:
  struct Entry {
    std::string name;
    std::int64_t value;
  };

  /// The values that are tried for a name: -8 to 255, tens up to 2000, and the powers of two.
  static constexpr int kCandidateCount = 264 + 175 + 23;
  static constexpr int Candidate(int index) {
    if (index < 264) return index - 8;
    if (index < 264 + 175) return 260 + (index - 264) * 10;
    return 256 << (index - 264 - 175);
  }

  /// `spelling` is how the compiler prints a template whose arguments are all the candidates.
  explicit EnumInfo(std::string_view spelling);

  const std::vector<Entry>& Entries() const { return entries; }
  std::optional<std::int64_t> Find(std::string_view name) const;
  /// The number itself for a value without a name.
  std::string NameOf(std::int64_t value) const;

 private:
  std::vector<Entry> entries;
};

template <auto... Values>
const char* SpellValues() {
  return __PRETTY_FUNCTION__;
}

template <class E, int... Index>
const char* SpellCandidates(std::integer_sequence<int, Index...>) {
  return SpellValues<static_cast<E>(EnumInfo::Candidate(Index))...>();
}

/// Enumerations need no list of names: the compiler spells them for us.
template <class E>
const EnumInfo& EnumInfoOf() {
  static const EnumInfo info(
      SpellCandidates<E>(std::make_integer_sequence<int, EnumInfo::kCandidateCount>()));
  return info;
}

template <class E>
std::string EnumName(E value) {
  return EnumInfoOf<E>().NameOf(static_cast<std::int64_t>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<std::int64_t> value = EnumInfoOf<E>().Find(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumInfo::Entry& entry : EnumInfoOf<E>().Entries()) {
    values.push_back(static_cast<E>(entry.value));
  }
  return values;
}

}  // namespace holdout
