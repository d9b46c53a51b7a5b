/*
 * Decides before each frame what a simulated player does, and carries it out as key and mouse
 * input through `Controls`. `Play` looks for an enemy and a goal a few times a second, walks
 * toward the goal on every call, and then uses the single mouse button for either a backpack slot
 * or a shot. Pauses and deadlines are kept as game times that are compared with `Time::Now()`. The
 * helpers read `me`, so `Play` has to set it before it calls them.
 */
#include "playtest/autoplayer.h"

#include "bots/brain/ai_controller.h"
#include "bots/finders/nearest.h"
#include "characters/character.h"
#include "characters/health/character_health.h"
#include "characters/health/character_shield.h"
#include "combat/backpack/backpack_supply.h"
#include "combat/backpack/backpack_weapon.h"
#include "combat/loot/crates/loot_crate.h"
#include "combat/loot/pickups/loot.h"
#include "combat/supplies/character_supply_handler.h"
#include "combat/weapons/weapon.h"
#include "core/utility/layer_manager.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/system/time.h"
#include "gui/hud/backpack_slot_hud.h"
#include "match/game_manager.h"
#include "match/location/location.h"
#include "match/location/location_manager.h"
#include "match/room/local_room.h"
#include "match/zone/kill_zone_controller.h"

namespace holdout {
namespace {

// Seconds.
constexpr float kDecisionInterval = 0.25f;
constexpr float kReactionTime = 0.45f;
constexpr float kBurstTime = 0.5f;
constexpr float kPauseBetweenBursts = 0.2f;
constexpr float kPauseBetweenPresses = 1;
constexpr float kPatience = 8;

// The farthest that the aim strays from the enemy's centre, in world units.
constexpr float kAimError = 0.9f;
constexpr float kLootRange = 13;
constexpr float kZoneMargin = 5;
// A share of the full health.
constexpr float kHealBelow = 0.7f;

const KillZoneController& Zone() {
  return *LocationManager::CurrentLocation()->GetKillZoneController();
}

bool IsSafe(Vec3 point) { return Zone().IsPositionInZone(point, -kZoneMargin); }

// A weapon without a magazine counts as ready. One with an empty magazine counts only while
// `IsCanBeUsed` holds.
bool CanFire(const Weapon& weapon) {
  if (weapon.GetWeaponType() == WeaponType::None || weapon.IsLocked()) return false;
  const IMagazineCase* magazine = weapon.GetMagazineCase();
  return !magazine || magazine->CurrentAmmoAmount() > 0 || weapon.IsCanBeUsed();
}

bool IsArmed(const Character& character) {
  return character.HeldWeapon() && CanFire(*character.HeldWeapon());
}

// Needs a held weapon. A bullet distance below 1.5, zero included, counts as 1.5.
float RangeOf(const Character& character) {
  constexpr float kArmsLength = 1.5f;
  return std::max(character.HeldWeapon()->GetBulletFlySettings().distance, kArmsLength);
}

/// The first corner on the way that is not underfoot.
Vec3 NextCorner(Vec3 from, Vec3 to) {
  constexpr float kUnderfoot = 0.4f;
  constexpr float kSearchRadius = 4;
  const auto start = NavMesh::SamplePosition(from, kSearchRadius);
  const auto end = NavMesh::SamplePosition(to, kSearchRadius);
  // Without a point of the mesh near both ends there is no path to ask for, so the way leads
  // straight to the target.
  if (!start || !end) return to;
  const NavMeshPath path = NavMesh::CalculatePath(*start, *end);
  // Starts past the first corner of the path. A corner 0.3 away is skipped too, or the walker
  // would stop on it.
  for (std::size_t i = 1; i < path.corners.size(); ++i) {
    if (Length(Flat(path.corners[i] - from)) > kUnderfoot) return path.corners[i];
  }
  return to;
}

}  // namespace

void Autoplayer::Play() {
  // Looked up anew on each call, since a match can end or begin between two frames. With nobody to
  // steer, keys and button are let go, so that none stays held.
  me = GameManager::InstanceIfExist() ? AIController::Player() : nullptr;
  if (!me || me->IsDead() || me->Info().InAir() || me->IsVictoryDancing()) return LetGo();

  const float now = Time::Now();
  if (now >= nextDecision) {
    nextDecision = now + kDecisionInterval;
    NoticeEnemy();
    goal = ChooseGoal();
  }
  Walk();

  // Clicks and bursts share the button. Only `Shoot` sets `releaseTime`, so after a slot press it
  // has normally passed already and the next call completes the click.
  if (controls.IsButtonDown() && now >= releaseTime) return controls.ReleaseButton();
  const BackpackSlot* slot =
      now >= nextSlotPress && !controls.IsButtonDown() ? ChooseSlot() : nullptr;
  if (!slot || !slot->GetBackpackSlotHUD()) return Shoot();

  // A supply cannot be used on the move.
  if (slot->GetLootType().lootGenericType == LootGenericType::Supply) {
    // `Walk` has already run for this frame, so the stop takes effect on the next call. Until the
    // motion ends no press is made and `nextSlotPress` stays as it is, so the slot is chosen again
    // on the next call.
    standStillUntil = now + kDecisionInterval;
    if (me->IsMotionInteracted()) return;
  }
  controls.Press(slot->GetBackpackSlotHUD()->Object());
  nextSlotPress = now + kPauseBetweenPresses;
}

void Autoplayer::LetGo() {
  controls.Walk(kZero);
  controls.ReleaseButton();
}

void Autoplayer::NoticeEnemy() {
  const AIPerception eyes(*me);
  Character* nearest = Nearest(GameManager::Instance().Room()->Characters(), me->Position(),
                               kAnyDistance, [&](const Character& other) {
                                 return &other != me && !other.IsDead() && other.IsVisible() &&
                                        !other.Info().InAir() &&
                                        eyes.IsInPlayerVision(other.Position());
                               });
  // A change of target costs the reaction time, and `max` keeps a longer pause that is already
  // running. At time 10 with `nextShot` at 10.2 the next burst may start at 10.45. A burst under
  // way goes on.
  if (nearest != enemy) nextShot = std::max(nextShot, Time::Now() + kReactionTime);
  enemy = nearest;
  // Drawn anew with each decision and laid flat on the ground plane, so the aim wanders sideways
  // but keeps its height.
  const Vec2 error = random.InsideUnitCircle() * kAimError;
  aimError = {error.x, 0, error.y};
}

bool Autoplayer::CanHitEnemy() const {
  if (!enemy || enemy->IsDead() || !IsArmed(*me)) return false;
  const Vec3 offset = enemy->Position() - me->Position();
  // The ray runs from the player's centre, parallel to the line between the two positions, and is
  // no longer than the distance between them, so walls behind the enemy do not count.
  return Length(offset) < RangeOf(*me) &&
         !Physics::Raycast(me->CenterPosition(), offset, Length(offset),
                           LayerManager::DefaultMask());
}

void Autoplayer::Shoot() {
  // If the target is lost during a burst the button stays down here, and `Play` releases it at
  // `releaseTime`.
  if (!CanHitEnemy()) return;
  if (!controls.IsButtonDown()) {
    if (Time::Now() < nextShot) return;
    // A burst begun at time 10 lasts until 10.5, and the next may begin at 10.7.
    releaseTime = Time::Now() + kBurstTime;
    nextShot = releaseTime + kPauseBetweenBursts;
  }
  controls.Aim(enemy->CenterPosition() + aimError);
}

const BackpackSlot* Autoplayer::ChooseSlot() const {
  if (me->IsInWater() || me->Info().characterSupplyHandler->SupplyIsActivating()) return nullptr;
  // A better weapon goes before healing, and healing waits until no enemy is in sight and the zone
  // is no threat.
  if (const BackpackSlot* weapon = ChooseWeapon()) return weapon;
  return !enemy && IsSafe(me->Position()) ? ChooseSupply() : nullptr;
}

const BackpackSlot* Autoplayer::ChooseWeapon() const {
  const BackpackWeaponSlot* best = nullptr;
  // With nothing usable in hand, -1 lets a weapon of power 0 win. Otherwise a slot must be
  // strictly stronger, so two equal weapons are not swapped back and forth.
  int bestPower = IsArmed(*me) ? me->HeldWeapon()->WeaponPower() : -1;
  for (const auto& slot : me->Info().GetBackpackWeapon()->WeaponsSlots()) {
    const Weapon* weapon = slot->GetWeapon();
    if (!weapon || !CanFire(*weapon) || weapon->WeaponPower() <= bestPower) continue;
    best = slot.get();
    bestPower = weapon->WeaponPower();
  }
  return best;
}

const BackpackSlot* Autoplayer::ChooseSupply() const {
  const BackpackSupply& supplies = *me->Info().GetBackpackSupply();
  const CharacterHealth& health = me->GetCharacterHealth();
  // Health goes first. When it is low but there is nothing to restore it, the shield is still
  // considered.
  if (health.CurrentHealth() < health.MaxHealth() * kHealBelow && supplies.GetAnyHealth()) {
    return supplies.GetAnyHealth();
  }
  const bool lacksShield =
      me->GetComponent<CharacterShield>()->CurrentShield() < CharacterShield::SHIELD_MAX / 2;
  return lacksShield ? supplies.GetAnyShield() : nullptr;
}

// The order is the priority: the zone outranks a fight, and a fight outranks loot. An unarmed
// player passes over the enemy and looks for loot, where a weapon may be.
Vec3 Autoplayer::ChooseGoal() {
  if (!IsSafe(me->Position())) return Zone().CurrentZoneStage()->CurrentPosition();
  if (enemy && IsArmed(*me)) return CanHitEnemy() ? DodgingPoint() : enemy->Position();
  if (const std::optional<Vec3> place = FindLoot()) return *place;
  return WanderingPoint();
}

/// Round the enemy, at a distance that suits the weapon.
Vec3 Autoplayer::DodgingPoint() {
  constexpr float kChanceToTurnBack = 0.15f;
  constexpr float kStep = 30;  // Degrees.
  constexpr float kShareOfRange = 0.6f;
  // The side is kept between decisions, so the player circles one way for a while instead of
  // trembling on the spot.
  if (random.Value() < kChanceToTurnBack) dodgingSide = -dodgingSide;
  // With a range of 20 the goal lies 12 from the enemy, 30 degrees round from where the player
  // stands now.
  const Vec3 away = Normalized(me->Position() - enemy->Position());
  return enemy->Position() +
         AngleAxis(kStep * dodgingSide, kUp) * away * RangeOf(*me) * kShareOfRange;
}

std::optional<Vec3> Autoplayer::FindLoot() {
  // A prize not reached in 8 seconds is given up for the life of this object, so an unreachable
  // one cannot hold the player for ever.
  if (prize && Time::Now() > prizeDeadline) abandonedPrizes.push_back(prize->Id());
  const auto isWorthIt = [&](const Entity& each) {
    return IsSafe(each.Position()) && std::ranges::count(abandonedPrizes, each.Id()) == 0;
  };
  Entity* found = Nearest(loot.Entities(), me->Position(), kLootRange, [&](Loot& item) {
    return isWorthIt(item) && item.IsAvailableToBeLooted(me);
  });
  // Loose loot wins over a crate, even when the crate is nearer.
  if (!found) found = Nearest(crates.Entities(), me->Position(), kLootRange, isWorthIt);

  // The deadline moves only when the prize changes; renewing it on each call would keep it from
  // ever passing.
  if (found != prize) prizeDeadline = Time::Now() + kPatience;
  prize = found;
  return found ? std::optional(found->Position()) : std::nullopt;
}

/// Somewhere in the next circle.
Vec3 Autoplayer::WanderingPoint() {
  constexpr float kArrived = 2;
  // A point is kept until it is reached or 8 seconds have passed, so the player does not change
  // course at every decision.
  if (Time::Now() > wanderingDeadline || Distance(me->Position(), wanderingPoint) < kArrived) {
    const KillZoneStage::ZoneStageState stage = Zone().CurrentZoneStage()->State();
    const Vec2 offset = random.InsideUnitCircle() * stage.targetRadius;
    const Vec3 wish = stage.targetPosition + Vec3(offset.x, 0, offset.y);
    // When no walkable ground lies near the wish, the centre of the circle takes its place.
    wanderingPoint = NavMesh::SamplePosition(wish, kLootRange).value_or(stage.targetPosition);
    wanderingDeadline = Time::Now() + kPatience;
  }
  return wanderingPoint;
}

void Autoplayer::Walk() {
  constexpr float kArrived = 0.3f;
  const Vec3 position = me->Position();
  // Stands still while a supply is being used, but an enemy in sight or the closing zone sets the
  // player moving again.
  const bool isHealing =
      !enemy && IsSafe(position) && me->Info().characterSupplyHandler->SupplyIsActivating();
  const bool stands =
      isHealing || Time::Now() < standStillUntil || Length(Flat(goal - position)) < kArrived;
  // Only the direction matters here, as `Controls::Walk` normalizes it.
  controls.Walk(stands ? kZero : NextCorner(position, goal) - position);
}

}  // namespace holdout
