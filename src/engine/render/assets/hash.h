#pragma once

#include <functional>
#include <string_view>

namespace holdout {

/// Mixes the bytes of values, which must have no padding, into `hash`.
template <class... Values>
void MixInto(size_t& hash, const Values&... values) {
  const auto mix = [&](const auto& value) {
    const std::string_view bytes(reinterpret_cast<const char*>(&value), sizeof value);
    hash = hash * 1099511628211u ^ std::hash<std::string_view>()(bytes);
  };
  (mix(values), ...);
}

}  // namespace holdout
