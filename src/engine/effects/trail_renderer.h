#pragma once

#include <vector>

#include "engine/effects/ribbon_renderer.h"

namespace holdout {

/// Draws a band from its object back along the way it came.
class TrailRenderer final : public RibbonRenderer {
 public:
  static void Describe(Fields<TrailRenderer>& fields);

  /// Forgets the way so far: call it after moving the object somewhere else.
  void Clear();

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

  void OnLateUpdate() override;

 private:
  struct Mark {
    Vec3 position = kZero;
    float time = 0;
  };

  void OnDisable() override;

  float time = 0.3f;  ///< Seconds that the way stays visible.
  float minDistance = 0.1f;

  std::vector<Mark> marks;  ///< Oldest first.
};

}  // namespace holdout
