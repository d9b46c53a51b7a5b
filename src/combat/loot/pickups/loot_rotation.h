#pragma once

#include "core/behaviour/base_behaviour.h"

namespace holdout {

/// Keeps its object turning about its own vertical axis.
class LootRotation final : public BaseBehaviour {
 public:
  static void Describe(Fields<LootRotation>& fields);

  /// Whether its loot has touched down after a throw. It turns in the air too.
  bool IsRotating() const { return isRotating; }
  void SetIsRotating(bool value) { isRotating = value; }

 private:
  void OnUpdate() override;

  float rotationSpeed = 0;  ///< Radians a second.

  bool isRotating = false;
};

}  // namespace holdout
