#pragma once

#include "engine/math/math.h"
#include "engine/scene/ref.h"

namespace holdout {

class AutoAttackHandler;
class Backpack;
class BackpackAmmo;
class BackpackCoin;
class BackpackDailyKey;
class BackpackSupply;
class BackpackWeapon;
class Character;
class CharacterAirController;
class CharacterAnimatorMotion;
class CharacterController;
class CharacterDance;
class CharacterForcedDance;
class CharacterOutline;
class CharacterSupplyHandler;
class SceneObject;

/// A character's parts, looked up once, and the questions that bots and the HUD ask every frame.
struct CharacterInfo {
  static constexpr float K_CH_RAYCAST_Z_EXNTENT = 0.1f;

  CharacterInfo() = default;
  CharacterInfo(Character& character, Backpack& backpack);

  Vec3 CenterPosition() const;
  /// Half the size of the body as seen from the front.
  Vec3 Extents() const { return extents; }
  void SetExtents(Vec3 value) { extents = value; }
  Vec3 Velocity() const;

  BackpackWeapon* GetBackpackWeapon() const;
  BackpackAmmo* GetBackpackAmmo() const;
  BackpackSupply* GetBackpackSupply() const;
  BackpackCoin* GetBackpackCoin() const;
  BackpackDailyKey* GetBackpackDailyKey() const;

  /// Always null: the bush set knows who is in it.
  SceneObject* CurrentBush() const { return nullptr; }
  /// Whether bots can see the player. False for every bot.
  bool IsVisible() const;
  bool IsAttacking() const;
  bool IsMoving() const;
  /// True until it has landed, even for a character that has never flown.
  bool InAir() const;
  bool IsOnPlaner() const;
  /// Forced to dance, and so unable to attack.
  bool IsLocked() const;
  bool IsDancing() const;

  Ref<SceneObject> transform;
  Ref<CharacterController> characterController;
  Ref<Backpack> backpack;
  Ref<CharacterOutline> characterOutline;
  Ref<AutoAttackHandler> autoAttackHandler;
  Ref<CharacterAnimatorMotion> motionAnimator;
  Ref<CharacterSupplyHandler> characterSupplyHandler;
  Ref<CharacterAirController> characterAirController;
  Ref<CharacterForcedDance> characterForcedDance;
  Ref<CharacterDance> characterDance;
  Vec3 extents = kZero;
};

}  // namespace holdout
