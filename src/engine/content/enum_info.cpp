/*
 * Recovers enumerator names from the compiler's spelling of a template that has the candidate
 * values as arguments. The constructor walks that text in step with Candidate, and the lookups
 * then search the stored entries.
 */
#include "engine/content/enum_info.h"

#include <algorithm>

namespace holdout {

EnumInfo::EnumInfo(std::string_view spelling) {
  // "... [with auto ...Values = {(Size)-8, ..., Size::Small, Size::Large, (Size)2, ...}]"
  std::string_view rest = spelling.substr(spelling.find("= {") + 3);
  rest = rest.substr(0, rest.rfind('}'));
  for (int index = 0; index < kCandidateCount; ++index) {
    const std::string_view spelt = rest.substr(0, rest.find(", "));
    rest.remove_prefix(std::min(rest.size(), spelt.size() + 2));
    // A cast marks a value without an enumerator; the index still advances, as position alone ties
    // text to value.
    if (spelt.starts_with('(')) continue;

    const std::string_view name = spelt.substr(spelt.rfind(':') + 1);
    const std::int64_t value = Candidate(index);
    const auto known = std::ranges::find(entries, name, &Entry::name);
    if (known == entries.end()) {
      entries.push_back({std::string(name), value});
    } else if (known->value < 0 && value == known->value + 256) {
      // In a one-byte enumeration, the negative candidates wrap round.
      known->value = value;
    }
  }
  // Candidates are not in rising order: 256 comes after 2000.
  std::ranges::stable_sort(entries, {}, &Entry::value);
}

std::optional<std::int64_t> EnumInfo::Find(std::string_view name) const {
  const auto found = std::ranges::find(entries, name, &Entry::name);
  return found != entries.end() ? std::optional(found->value) : std::nullopt;
}

std::string EnumInfo::NameOf(std::int64_t value) const {
  const auto found = std::ranges::find(entries, value, &Entry::value);
  return found != entries.end() ? found->name : std::to_string(value);
}

}  // namespace holdout
