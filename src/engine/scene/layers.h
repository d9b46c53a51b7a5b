#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace holdout {

/// One bit for each layer. In content: a list of layer names, or "Everything".
struct LayerMask {
  std::uint32_t bits = 0;

  static constexpr LayerMask Everything() { return {~0u}; }
  static constexpr LayerMask Of(int layer) { return {layer >= 0 ? 1u << layer : 0u}; }

  constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
  constexpr LayerMask operator~() const { return {~bits}; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
  constexpr bool operator==(const LayerMask&) const = default;
};

/// The named layers of content/settings/layers.json.
class Layers {
 public:
  static constexpr int kCount = 32;

  /// -1 for an unknown name.
  static int Find(std::string_view name);
  /// Empty for a number without a name.
  static std::string NameOf(int layer);
  /// Unknown names add nothing.
  static LayerMask Mask(std::initializer_list<std::string_view> names);
};

}  // namespace holdout
