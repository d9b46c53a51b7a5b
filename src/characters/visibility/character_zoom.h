#pragma once

#include "characters/character_component.h"

namespace holdout {

/// Brings the camera closer while the player is indoors.
class CharacterZoom final : public CharacterComponent {
 private:
  void CustomOnTriggerEnter(BaseBehaviour& other, Collider* collider) override;
  void CustomOnTriggerExit(BaseBehaviour& other, Collider* collider) override;

  void Count(const BaseBehaviour& other, int change);

  int triggerCount = 0;
  bool isZoomed = false;
};

}  // namespace holdout
