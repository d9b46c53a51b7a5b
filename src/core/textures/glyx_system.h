#pragma once

#include <optional>
#include <string>

#include "core/singletons/scriptable_singleton.h"

namespace holdout {

template <class T>
class Fields;

/// Chooses the density at which the sprite layer's pictures are taken.
class GlyxSystem final : public ScriptableSingleton<GlyxSystem> {
 public:
  static void Describe(Fields<GlyxSystem>& fields);

  /// "1x", "2x" or "4x".
  static std::string CurrentPlatform();
  /// Decided once, on first use.
  static bool IsRetina();

  /// Empty chooses by the screen.
  std::string platform;
};

}  // namespace holdout
