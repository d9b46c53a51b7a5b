#pragma once

#include "engine/scene/component.h"

namespace holdout {

template <class T>
class Fields;

/// A part of the HUD that the names and bars over fighters' heads fade beneath while they pass
/// under it, so that the HUD stays readable and no label looks as if it belonged to a button.
class OverheadCover final : public Component {
 public:
  static void Describe(Fields<OverheadCover>&) {}

  /// Whether a cover on the screen overlaps these pixels.
  static bool Covers(const Rect& screenRect);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace holdout
