#pragma once

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Character;
class ILootable;

/// Hands the loot beside it to whoever stands in its trigger, as soon as they can take it.
class LocationTriggerLooter final : public BaseBehaviour {
 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void CustomOnTriggerEnter(BaseBehaviour& other, Collider* collider) override;
  void CustomOnTriggerExit(BaseBehaviour& other, Collider* collider) override;

  Ref<ILootable> boundLootable;
  Ref<Character> lootingCharacter;
};

}  // namespace holdout
