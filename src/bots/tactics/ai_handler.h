#pragma once

#include <functional>
#include <string>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class AiMotion;
class AiPlayerFinder;
class BackpackWeapon;
class Character;
class IMagazineCase;
class KillZoneController;
class KillZoneStage;
class Location;
class NavMeshAgent;
class Tactics;

enum class tacticState {
  none = 0,
  escape = 1,        ///< Running for shelter, or away. The finders rest meanwhile.
  dynamicAwade = 2,  ///< Dodging round the enemy.
  window = 3,
  runninngToSaveZone = 4,
};

/// The hub of a tactics bot, the alternative to `AIController`: each frame it asks every tactic for
/// its wishes and carries them out. Whoever spawns the bot calls `Initialize` and `Die`.
class AiHandler final : public BaseBehaviour {
 public:
  using Callback = std::function<void()>;

  static void Describe(Fields<AiHandler>& fields);

  /// Once the character has been set up. Until then the bot is idle.
  void Initialize();
  bool IsInitialized() const { return navMeshAgent; }
  void Die();
  /// Forgets where it was going.
  void Reset();

  // The errand that a finder has given. The first two are refused while targeting is locked.

  void SetTarget(Vec3 newTarget, Callback onAchieveTarget, const Component& sender);
  void SetAchieveCallback(Callback onAchieveTarget);
  const Callback& AchieveCallback() const { return onAchieveTargetCallback; }
  /// Runs the callback, and keeps it.
  void AchievedTarget() const;
  void ResetAchieveTarget() { onAchieveTargetCallback = nullptr; }
  /// The class of whoever gave the last errand.
  const std::string& LastTargetSetter() const { return lastTargetSetter; }
  /// Holds the bot at a window, if it has a `WindowStay`.
  void SetWindowTarget(Vec3 target, tacticState awadeState, Callback onTargetAchived);
  /// Drops the enemy, and whatever the bot was doing about it.
  void ForgetEnemy();
  void DisableWaiters();
  void ForceReplaceToPosition(Vec3 position);

  bool LockTargeting() const { return lockTargeting; }
  void SetLockTargeting(bool value) { lockTargeting = value; }
  tacticState TacticState() const { return state; }
  void SetTacticState(tacticState value) { state = value; }
  bool IsEscaping() const { return state == tacticState::escape; }
  /// Has reached the circle that the zone narrows to, and now keeps inside that.
  bool InZone() const { return inZone; }
  void SetInZone(bool value) { inZone = value; }
  /// The last place that a tactic sent it to.
  Vec3 WalkTarget() const { return walkTarget; }

  bool CanMove() const;
  bool InAir() const;
  /// The finder keeps an enemy at any distance; this is one that the chase would not drop.
  bool IsEnemyNear() const;
  bool IsAchievedTarget(Vec3 targetPosition) const;
  bool IsAchievedTargetLowPrecision(Vec3 targetPosition) const;
  /// Of the path finder's destination.
  bool IsAchievedTarget() const;
  /// There, or at the end of the way there when the point itself lies off the walkable ground.
  bool IsAsNearAsItGets(Vec3 targetPosition) const;
  /// Walkable, clear of fences and safe from the zone. False without a zone. A thin crate is a
  /// fence of its own, and does not count against the ground beside it when it is `besides`.
  bool TargetAtGround(Vec3 newTargetPosition, const SceneObject* besides = nullptr);
  bool IsWalkable(Vec3 position) const;
  // Both need a zone.
  bool TargetAtZone(Vec3 targetPosition);
  bool TargetAtSafeZone(Vec3 targetPosition);

  /// Null away from a battle map.
  KillZoneController* GetKillZoneController();
  void SetKillZoneController(KillZoneController* value);
  /// Null without a zone, and before its first stage.
  const KillZoneStage* ZoneStage();
  Character& GetCharacter() const { return *character; }
  AiMotion& GetCharacterMotion() const { return *characterMotion; }
  NavMeshAgent& GetNavMeshAgent() const { return *navMeshAgent; }
  BackpackWeapon& GetBackpackWeapon() const { return *backpackWeapon; }
  AiPlayerFinder& GetAiPlayerFinder() const { return *playerFinder; }
  /// Of the weapon in hand; null for one without.
  IMagazineCase* Magazine() const;
  /// A member of the bot's set of tactics, or null.
  template <class T>
  T* FindTactic() const {
    return TacticsRoot().GetComponentInChildren<T>();
  }
  /// One that the set must have.
  template <class T>
  T& Tactic() const {
    return *Ref(FindTactic<T>());
  }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

  SceneObject& TacticsRoot() const;
  void RunTactics();
  void HoldStill();
  void OnLocationChanged(Location& location);
  void OnZoneStageCompletion();

  Ref<Tactics> currentTacticsPrefab;

  Ref<Tactics> currentTactics;
  Ref<Character> character;
  Ref<AiMotion> characterMotion;
  Ref<NavMeshAgent> navMeshAgent;
  Ref<BackpackWeapon> backpackWeapon;
  Ref<AiPlayerFinder> playerFinder;
  Ref<KillZoneController> killZoneController;
  Callback onAchieveTargetCallback;
  std::string lastTargetSetter;
  Vec3 walkTarget = kZero;
  tacticState state = tacticState::none;
  float nextRandomDirectionTime = 0;
  bool lockTargeting = false;
  bool inZone = false;
};

}  // namespace holdout
