/*
 * Keeps the registered record types in one list in the application's state, where `Register` adds
 * an entry and `Find` searches by code.
 */
#include "core/packing/custom_types.h"

#include <algorithm>

#include "engine/system/app_state.h"

namespace holdout {
namespace {

struct Registered {
  std::vector<CustomTypes::Entry> entries;
};

}  // namespace

bool CustomTypes::Register(std::uint8_t code, const std::type_info& type, Serialize serialize,
                           Deserialize deserialize) {
  std::vector<Entry>& entries = AppState<Registered>().entries;
  const auto isTaken = [&](const Entry& entry) {
    // Compares the `type_info` objects themselves, not their addresses, since one type may have
    // several.
    return entry.code == code || *entry.type == type;
  };
  if (std::ranges::any_of(entries, isTaken)) return false;
  entries.push_back({code, &type, serialize, deserialize});
  return true;
}

const CustomTypes::Entry* CustomTypes::Find(std::uint8_t code) {
  const Registered* registered = FindAppState<Registered>();
  if (registered == nullptr) return nullptr;
  const auto found = std::ranges::find(registered->entries, code, &Entry::code);
  // Points into the vector, so it holds only until the next successful `Register`, which may move
  // the entries.
  return found != registered->entries.end() ? &*found : nullptr;
}

}  // namespace holdout
