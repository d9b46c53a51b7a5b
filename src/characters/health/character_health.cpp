/*
 * Turns hits and time outside the safe zone into lost health, and the loss that empties it into
 * one death. Hitted scales the damage, finds the attacker and lets the shield take its part before
 * ChangeHpAmount gets the rest; AddKillZoneTime calls ChangeHpAmount directly, so the zone ignores
 * both the shield and the bots' factor. Kill is reached from there alone and sets isDead, which
 * then turns further changes away. RefreshBar divides by initialHealth, so OnCreate must have run
 * first.
 */
#include "characters/health/character_health.h"

#include "characters/animation/animation_parameters.h"
#include "characters/character.h"
#include "characters/character_skeleton.h"
#include "characters/disguise/box_equipper.h"
#include "characters/health/character_shield.h"
#include "characters/widgets/character_screen_follower.h"
#include "characters/widgets/match_hud.h"
#include "combat/damage/damage_component.h"
#include "combat/damage/i_ownable.h"
#include "combat/feats/achievements_controller.h"
#include "combat/projectiles/i_bullet.h"
#include "combat/weapons/weapon.h"
#include "core/debug/custom_debug.h"
#include "core/pools/object_pool_helper.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "gui/hud/health_and_shield_hud_element.h"
#include "gui/widgets/gui_slider_bar.h"
#include "match/camera/camera_zone_effect.h"
#include "match/game_manager.h"
#include "match/location/location.h"
#include "match/location/location_manager.h"
#include "match/world/breakables/explosive_health_controller.h"
#include "match/zone/kill_zone_controller.h"
#include "progression/upgrades/upgrade_manager.h"

namespace holdout {

namespace {

// A character counts with the weapon held at the moment of the hit; any other sender needs a
// bullet component, or the result is None.
WeaponType WeaponOf(BaseBehaviour* sender) {
  if (sender == nullptr) return WeaponType::None;
  if (auto* attacker = dynamic_cast<Character*>(sender)) {
    return attacker->CurrentWeapon().GetWeaponType();
  }
  const IBullet* bullet = sender->GetComponent<IBullet>();
  return bullet != nullptr ? bullet->GetWeaponType() : WeaponType::None;
}

}  // namespace

void CharacterHealth::Describe(Fields<CharacterHealth>& fields) {
  BaseHealthController::Describe(fields);
  fields.Add("character", &CharacterHealth::character).Required();
  fields.Add("healthBarPrefab", &CharacterHealth::healthBarPrefab).Required();
  fields.Add("enemyHealthBarPrefab", &CharacterHealth::enemyHealthBarPrefab);
  fields.Add("worldHealthBar", &CharacterHealth::worldHealthBar);
  fields.Add("aiDamageFactor", &CharacterHealth::aiDamageFactor);
  fields.Add("hpToShowNotificationOnHit", &CharacterHealth::hpToShowNotificationOnHit);
}

void CharacterHealth::OnCreate() {
  BaseHealthController::OnCreate();
  initialHealth = health;
  characterShield = GetComponent<CharacterShield>();
  boxEquipper = GetComponent<BoxEquipper>();
}

void CharacterHealth::OnEnable() {
  Location* location = LocationManager::CurrentLocation();
  killZoneController = location != nullptr ? location->GetKillZoneController() : nullptr;
}

void CharacterHealth::OnDisable() {
  if (isDead) characterShield->SetEnabled(false);
}

void CharacterHealth::OnQuantaViewInitialized(Character& owner) {
  const bool isEnemy = owner.IsAI() && enemyHealthBarPrefab;
  healthBar = Instantiate(isEnemy ? *enemyHealthBarPrefab : *healthBarPrefab,
                          &owner.GetCharacterScreenFollower()->HpRoot());
  owner.OnDeadStateChanged.Subscribe(this, &CharacterHealth::RefreshBar);
  UpgradeManager::Instance().ApplyUpgrades(*this, owner.Type());
  RefreshBar();
}

void CharacterHealth::SetInitialHealth(float newInitialHealth) {
  // Being full is judged against the old maximum, so this must precede the assignment: going from
  // 100 to 150, a health of 100 becomes 150 while 60 is left as it is.
  if (health >= initialHealth) health = newInitialHealth;
  initialHealth = newInitialHealth;
  SetMaxHealth(newInitialHealth);
  RefreshBar();
}

void CharacterHealth::Hitted(float damage, BaseBehaviour* sender) {
  // ChangeHpAmount repeats this test, but by then the shield, the disguise and the flinch would
  // already have been affected.
  if (character->IsGodMode() || isDead) return;
  if (character->IsAI()) damage *= aiDamageFactor;

  if (sender != nullptr && !sender->IsAlive()) sender = nullptr;
  // Read from the sender and not from its owner: a bullet knows its own weapon type, while the
  // shooter may have switched since.
  const WeaponType weaponType = WeaponOf(sender);
  BaseBehaviour* attacker = OwnerOf(sender);
  // Kept, not cleared, or the after-death camera could never go on to the killer.
  hittedByTarget = attacker != nullptr ? &attacker->Object() : nullptr;
  const Vec3 direction =
      attacker != nullptr ? Normalized(Position() - attacker->Position()) : kZero;

  boxEquipper->Reset();
  if (damage > 0) Flinch();
  // With 30 shield, 50 damage returns 20 and health changes by -20. With 80 shield nothing is
  // left, so health is only redrawn and ReactToLoss is skipped.
  ChangeHpAmount(-characterShield->ChangeShieldAmount(-damage), direction, weaponType, attacker);
}

void CharacterHealth::Flinch() {
  character->CurrentAnimator().SetTrigger(AnimationParameters::FLINCH);
  if (CharacterSkeleton* body = character->Skeleton()) body->Flash();
}

void CharacterHealth::ChangeHpAmount(float changeAmount) {
  ChangeHpAmount(changeAmount, kZero, WeaponType::None, nullptr);
}

void CharacterHealth::ChangeHpAmount(float changeAmount, Vec3 hitDirection, WeaponType weaponType,
                                     BaseBehaviour* sender) {
  // The dead stay full: a further hit as they die would drop them into the low-health overlay.
  if (character->IsGodMode() || isDead) return;
  health += changeAmount;
  if (health <= 0) {
    // Kill refills health, so going on from here would treat the dead as survivors and could send
    // them into battle through ReactToLoss.
    Kill(hitDirection, weaponType, sender);
    return;
  }
  if (changeAmount < 0) ReactToLoss(hitDirection);
  health = std::min(health, initialHealth);
  RefreshBar();
}

void CharacterHealth::ReactToLoss(Vec3 hitDirection) {
  // A zero direction means no known attacker, as with zone damage, which may therefore redden the
  // screen but not start a battle.
  if (hitDirection != kZero) character->ToBatte();
  if (character->IsLocalPlayer() && health <= initialHealth * hpToShowNotificationOnHit) {
    GameManager::Instance().ZoneEffect().SetEffectIsEnabled(true);
  }
}

void CharacterHealth::Kill(Vec3 hitDirection, WeaponType weaponType, BaseBehaviour* sender) {
  // Set before Die runs, so that damage dealt while dying is refused and cannot count a second
  // kill.
  isDead = true;
  health = initialHealth;

  // Hitted passes an attacker already resolved, but other callers of ChangeHpAmount may pass a
  // projectile.
  BaseBehaviour* owner = OwnerOf(sender);
  if (owner != nullptr) CustomDebug::Log("owner: {}", owner->Name());
  auto* killer = dynamic_cast<Character*>(owner);
  const bool isKillerIsAlly = killer != nullptr && killer->IsLocalPlayer();
  if (killer == nullptr) {
    // The owner is missing or is no character, so the explosives are asked who stands behind it;
    // the frag count is not raised on this path.
    killer = ExplosiveHealthController::CharacterBehind(owner);
  } else if (killer != character) {  // Dying by one's own blast added a kill to one's result.
    killer->SetFragsCount(killer->FragsCount() + 1);
  }

  ShakeOffProjectiles();
  character->Die(hitDirection, weaponType, killer, isKillerIsAlly);
  AchievementsController::Instance().AddOnKillInfo(killer, *character,
                                                   DamageComponent::CurrentBlastId(), weaponType);
}

void CharacterHealth::ShakeOffProjectiles() {
  for (DamageComponent* projectile : GetComponentsInChildren<DamageComponent>()) {
    projectile->Object().SetParent(nullptr);
    ObjectPoolHelper::ReturnToPool(projectile->Object());
  }
}

bool CharacterHealth::ShouldHit() const {
  return killZoneController && killZoneController->IsEnabled() &&
         !killZoneController->IsPositionInZone(Position());
}

void CharacterHealth::OnUpdate() {
  const bool outside = ShouldHit();
  if (outside) AddKillZoneTime(CustomDeltaTime());
  ShowOutsideZone(outside);
}

void CharacterHealth::AddKillZoneTime(float deltaTime) {
  killZoneAffectedTime += deltaTime;
  const float period = killZoneController->DamageFrequency();
  // With a period of 1 second, 0.9 plus 0.2 pays for one hit and keeps 0.1. One update pays at
  // most once, so after a long frame the rest is carried over.
  if (killZoneAffectedTime <= period) return;
  killZoneAffectedTime -= period;
  ChangeHpAmount(-killZoneController->Damage());
}

void CharacterHealth::ShowOutsideZone(bool outside) {
  if (std::exchange(isShownOutsideZone, outside) == outside) return;
  if (!isDead) character->ShowInZoneVfx(outside);
  if (!character->IsLocalPlayer()) return;
  if (outside) {
    ShowHud(HUDElementType::DangerZone);
  } else {
    HideHud(HUDElementType::DangerZone);
  }
}

void CharacterHealth::RefreshBar() {
  const float share = health / initialHealth;
  if (healthBar) {
    // Health reads full after death, so it cannot hide the bar without the IsDead test.
    healthBar->Object().SetActive(!character->IsDead() && health > 0);
    // Rounded up, so that a character alive with 0.4 points does not read 0.
    healthBar->SetProgress(share, std::ceil(health));
  }
  if (worldHealthBar) worldHealthBar->SetHealthProgress(share, health);
}

}  // namespace holdout
