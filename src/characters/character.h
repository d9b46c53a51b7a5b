#pragma once

#include <memory>
#include <string>
#include <vector>

#include "characters/character_info.h"
#include "characters/character_location_type.h"
#include "characters/character_type.h"
#include "characters/emotes/emote_types.h"
#include "characters/visibility/location_trigger_hider_handler.h"
#include "combat/weapons/weapon_type.h"
#include "core/entities/entity.h"
#include "engine/scene/event.h"
#include "gui/input/input_data.h"

namespace holdout {

class Animator;
class BoxEquipper;
class BushSet;
class CancelCastEventController;
class CharacterAbility;
class CharacterActions;
class CharacterComponentManager;
class CharacterDeathVFX;
class CharacterEmodji;
class CharacterExperience;
class CharacterGraffity;
class CharacterGroundCircle;
class CharacterHealth;
class CharacterInputHandler;
class CharacterMagazine;
class CharacterMotion;
class CharacterNickname;
class CharacterPointsOfInterest;
class CharacterScreenFollower;
class CharacterSkeleton;
class CharacterVFX;
class Glider;
class GroundTimer;
class House;
class Loot;
class RagdollController;
class Shadow;
class SilhouetteRenderer;
class Timer;
class TransformFollower;
class Weapon;
struct CharacterSettings;

/// One fighter of a match, the player's or a bot. It holds who it is, where it is and what it has
/// in its hands; its behaviour lives in the parts beside it on the same object.
///
/// Defined in character.cpp (life and death), character_commands.cpp (weapons, loot, orders) and
/// character_appearance.cpp (visibility, emotes, effects).
class Character final : public Entity, public ILocationTriggerHiderHandler {
 public:
  using LocationType = CharacterLocationType;

  static void Describe(Fields<Character>& fields);

  Character();
  ~Character() override;

  Event<Character&, bool> OnDeadStateChanged;

  // Spawning

  /// Dresses a fresh character and joins it to the running match.
  void Initialize(CharacterType characterType, bool isBot, LocationType locationType);
  /// For a bot put on the ground in mid-match: armed, bruised and after the player.
  void ApplyAdditionalSpawnSettings();
  /// For everyone who is dropped from the sky.
  void ApplyNormalSequense();

  // Who and where

  CharacterType Type() const { return type; }
  bool IsAI() const { return isAI; }
  bool IsLocalPlayer() const { return isLocalPlayer; }
  /// A match has no teams.
  bool IsAlly() const { return false; }
  /// In upper case, as shown.
  std::string GetNickname() const;
  const CharacterInfo& Info() const { return info; }
  const CharacterSettings& GetCharacterSettings() const { return *characterSettings; }

  LocationType GetLocation() const { return currentLocationType; }
  void SetLocation(LocationType value);
  Vec3 CenterPosition() const { return info.CenterPosition(); }
  Vec3 Velocity() const { return info.Velocity(); }
  void ResetPosition(Vec3 position) { Object().SetPosition(position); }
  bool IsInWater() const { return isInWater; }
  void SetIsInWater(bool value) { isInWater = value; }

  // Life and death

  int FragsCount() const { return fragsCount; }
  /// For the player, a count above 0 is a kill to announce and to reward.
  void SetFragsCount(int value);
  /// Damage and healing are ignored.
  bool IsGodMode() const { return isGodMode; }
  void SetIsGodMode(bool value) { isGodMode = value; }
  bool IsVictoryDancing() const { return isVictoryDancing; }
  void ActivateVictoryDance();
  void ShowVictoryVfx();

  bool IsDead() const { return isDead; }
  /// Called once, by the health part. `killer` is null when nobody is credited.
  void Die(Vec3 hitDirection, WeaponType weaponType, Character* killer, bool isKillerIsAlly);
  /// Leaves the match, once: the camera moves on and the player gets a place.
  void SetAfterDeathState();
  void DestroyHUD();

  // Weapon in hand

  /// The bare hands when nothing is held.
  Weapon& CurrentWeapon();
  /// The same without making the bare hands, and so null at times.
  Weapon* HeldWeapon() const { return currentWeapon; }
  /// Null takes the bare hands.
  void SetCurrentWeapon(Weapon* value);
  Weapon& CreateEmptyWeapon();
  /// Swaps the weapon without the animation, outline and magazine of a proper change.
  void ResetWeaponTo(Weapon* weapon);
  void ChooseWeapon(Weapon* weapon, SceneObject* parent, bool active);
  void UpdateAnimatorForWeapon();
  const std::vector<Ref<SceneObject>>& WeaponsHolders() const { return weaponsHolders; }
  SceneObject& WeaponsAnchors() const { return *weaponsAnchors; }

  // Attack and aim

  void Attack(bool attacked, InputData inputData);
  void AttackByHand();
  bool IsAiming() const;
  void SetIsAiming(bool value);
  void SetAimingActivated(bool value);
  void UpdateAim(InputData inputData);
  void UpdateAimState();
  void Throw();
  void EnableShooting();
  void DisableShooting();
  /// True for a moment after each attack with a weapon, which is when others can hear it.
  bool IsShooting() const;
  /// Has fought just now: walks at battle speed and shows in bushes for a while.
  void ToBatte();
  void EnableAutoAtack(bool value);

  // Movement

  void EnableMotion(bool value);
  /// Puts a bot's path finder where the bot now stands. Nothing for the player.
  void WarpLocomotion();
  Vec3 Direction() const;
  float MaxSpeed() const;
  float CurrentSpeed() const;
  bool IsMotionInteracted() const;
  /// Called in pairs with the same factor; overlapping ones multiply.
  void Freeze(float speedFactor);
  void Unfreeze(float speedFactor);

  // The player's controls

  void SetInputEnabled(bool value);
  /// Lets a movement stick that is already held, at `offset`, go on acting.
  void SetStartInteractedState(bool interacted, Vec3 offset);

  // Orders, as bots give them

  void MoveToPosition(bool move, Vec3 point);
  void RotateToPosition(bool rotating, Vec3 point);
  /// Turns, then attacks. Another turn before this one ends calls the attack off.
  void AttackToPosition(Vec3 point);
  void ApplyInteractedAtPositionWithDeviation(bool interacted, Vec3 point, Vec3 deviation);

  // Loot

  void PickUpLoot(Loot& loot);
  /// The player's backpack view bounces when there is no room.
  bool IsPickUpLootAvailable(Loot& loot);
  Vec3 GetLootThrowSpeed() const;

  // The player's displays; nothing for a bot

  void SetTimerVisibility(bool visible);
  void SetTimerProgress(float progress);
  void ReloadMagazine(float progress);
  void UpdateMagazineGUI();

  // Hiding

  /// Whether the player can see this character.
  bool IsVisible() const { return isVisible; }
  void SetIsVisible(bool value);
  void ShowOutline(bool show);
  BushSet* CurrentBushSet() const { return currentBushSet; }
  void SetBushSet(BushSet* bushSet);
  bool IsVisibleInTrees() const;
  bool IsInLeaves() const { return isInLeaves; }
  void SetIsInLeaves(bool value);
  void SetVisibilityIconState(bool state);
  /// Whether roofs open for it: true for the player and for whoever the camera follows.
  bool ShouldSwitchVisibility() const;
  void UpdateVisibility();
  /// An attack gives away a character in a bush or in disguise.
  void Reveal();
  House* CurrentHouse() const { return currentHouse; }
  void OnHiderVisibilityUpdated(LocationTriggerHider& sender,
                                ILocationTriggerHiderHandler* handlerToAdd,
                                ILocationTriggerHiderHandler* handlerToRemove) override;

  // Emotes and effects

  void SpawnEmodji(SpawnImageType spawnImage);
  void SpawnGraffity(SpawnImageType spawnImage);
  void TryToDance(DanceType danceType);
  void ShowWalkingVfx(bool show);
  void ShowInZoneVfx(bool show);

  // Parts

  Animator& CurrentAnimator() const { return *animator; }
  CharacterMotion& GetCharacterMotion() const { return *characterMotion; }
  CharacterActions& GetCharacterActions() const { return *characterActions; }
  CharacterHealth& GetCharacterHealth() const { return *characterHealth; }
  CharacterAirController& GetCharacterAirController() const { return *characterAirController; }
  CharacterExperience& GetCharacterExperience() const { return *characterExperience; }
  BoxEquipper& GetBoxEquipper() const { return *boxEquipper; }
  Backpack& GetBackpack() const { return *backpack; }
  /// Null before `Initialize`.
  CharacterSkeleton* Skeleton() const { return skeleton; }
  /// The match camera. Null before `Initialize`.
  TransformFollower* GetTransformFollower() const { return transformFollower; }
  /// Null for bots.
  CancelCastEventController* GetCancelCastEventController() const { return cancelCast.get(); }
  /// Null once dead.
  CharacterScreenFollower* GetCharacterScreenFollower() const { return characterScreenFollower; }
  /// Null once dead.
  Shadow* GetShadow() const { return shadowInstance; }
  /// Null once it has folded away after the landing.
  Glider* GetGlider() const;
  RagdollController* GetRagdollController();
  SceneObject* CharacterIndicatorsAnchor() const { return characterIndicatorsAnchor; }
  /// It is destroyed with the character's other widgets.
  void SetCharacterIndicatorsAnchor(SceneObject* value) { characterIndicatorsAnchor = value; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  void FindParts();
  void CreateScreenFollower();
  void PutOnSkin();
  void SetUpPlayer();
  void SetUpBot();
  void UpdateLocation(LocationType value);

  void SetIsDead(bool value);
  void Topple(Vec3 hitDirection, WeaponType weaponType, bool isKilledByZone);
  void Disable();
  void Despawn();

  void TakeWeapon(Weapon& weapon);
  void StopLookingAround();
  void ShowHeldWeapon(bool show);

  Ref<SilhouetteRenderer> silhouetteRenderer;
  Ref<Collider> mainCollider;
  Ref<CharacterController> characterController;
  Ref<AutoAttackHandler> autoAttackHandler;
  Ref<SceneObject> meshesAnchor;
  Ref<SceneObject> omniTransformRoot;
  Ref<CharacterActions> characterActions;
  std::vector<Ref<CharacterInputHandler>> inputHandlers;  ///< The movement stick's comes first.
  std::vector<Ref<SceneObject>> weaponsHolders;
  Ref<SceneObject> weaponsAnchors;
  Ref<SceneObject> backpackAnchor;
  Ref<Backpack> backpackPrefab;
  Ref<Animator> animator;
  Ref<CharacterAnimatorMotion> motionAnimator;
  Ref<CharacterMagazine> characterMagazine;
  Ref<GroundTimer> characterTimer;
  Ref<CharacterEmodji> characterEmodji;
  Ref<CharacterGraffity> characterGraffity;
  Ref<CharacterDance> characterDance;
  Ref<CharacterGroundCircle> characterGroundCircle;
  Ref<CharacterScreenFollower> characterScreenFollowerPrefab;
  Ref<CharacterNickname> characterNickname;
  Ref<Shadow> shadow;
  Ref<CharacterDeathVFX> deathVFX;
  float afterDeathDelay = 1;  ///< Seconds that the player gets to watch the fall.
  Ref<CharacterExperience> characterExperience;
  Ref<CharacterPointsOfInterest> characterPointsOfInterest;

  Ref<CharacterHealth> characterHealth;
  Ref<CharacterMotion> characterMotion;
  Ref<BoxEquipper> boxEquipper;
  Ref<CharacterOutline> characterOutline;
  Ref<CharacterVFX> characterVFX;
  Ref<CharacterAirController> characterAirController;
  Ref<CharacterAbility> characterAbility;
  Ref<CharacterComponentManager> componentManager;
  Ref<RagdollController> ragdollController;

  CharacterInfo info;
  std::shared_ptr<CharacterSettings> characterSettings;
  std::unique_ptr<CancelCastEventController> cancelCast;
  std::shared_ptr<Timer> despawnTimer;
  Ref<CharacterSkeleton> skeleton;
  Ref<Backpack> backpack;
  Ref<CharacterScreenFollower> characterScreenFollower;
  Ref<Shadow> shadowInstance;
  Ref<SceneObject> characterIndicatorsAnchor;
  Ref<TransformFollower> transformFollower;
  Ref<Weapon> currentWeapon;
  Ref<Weapon> emptyWeapon;
  Ref<BushSet> currentBushSet;
  Ref<House> currentHouse;

  CharacterType type = CharacterType::None;
  LocationType currentLocationType = LocationType::None;
  int fragsCount = 0;
  float afterDeathTime = 0;
  float shootingUntil = 0;  ///< Game time.
  bool isAI = false;
  bool isLocalPlayer = false;
  bool isDead = false;
  bool isSetDeadState = false;
  bool isGodMode = false;
  bool isVictoryDancing = false;
  bool isVisible = true;
  bool isInLeaves = false;
  bool isInWater = false;
};

}  // namespace holdout
