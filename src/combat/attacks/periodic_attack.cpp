/*
 * Turns a request to attack into a volley of bullets, fired in one call or paced by a routine.
 * TryAttackToPosition checks the cooldown, the magazine and the trigger; Shoot then starts the
 * cooldown, launches the volley, takes the ammo and hides the weapon. OnUpdate runs the cooldown
 * down, asks for the weapon to be shown again and carries the target along with the shooter. For
 * each bullet, CreateBullet works out a target and a start, pops a pooled object, sets it up and
 * lets it fly. Both kinds of volley finish in EndVolley.
 */
#include "combat/attacks/periodic_attack.h"

#include "characters/animation/animation_parameters.h"
#include "characters/character.h"
#include "characters/effects/vfx.h"
#include "combat/backpack/backpack_ammo.h"
#include "combat/backpack/backpack_weapon.h"
#include "combat/backpack/backpack_weapon_slot.h"
#include "combat/damage/battlefield.h"
#include "combat/damage/i_ownable.h"
#include "combat/magazines/i_magazine_case.h"
#include "combat/projectiles/i_bullet.h"
#include "combat/supplies/character_supply_handler.h"
#include "combat/traps/detonator.h"
#include "combat/weapons/i_weapon.h"
#include "combat/weapons/taptic_settings.h"
#include "combat/weapons/weapon_element.h"
#include "core/pools/pool_manager.h"
#include "core/utility/layer_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/physics/physics.h"
#include "engine/system/random.h"
#include "gui/hud/backpack_slot_hud.h"
#include "match/camera/camera_shake.h"
#include "match/camera/transform_follower.h"
#include "platform/device/zr_vibration_manager.h"

namespace holdout {
namespace {

/// How far before a wall a bullet starts when the muzzle pokes through it.
constexpr float kMinShootingOffset = 0.1f;

/// A weapon hidden between shots stays hidden while its holder drinks or bandages: the cast shows
/// it again when it ends.
bool IsHolderCasting(const IWeapon& weapon) {
  const Character* holder = weapon.GetCharacter();
  if (holder == nullptr) return false;
  const Ref<CharacterSupplyHandler>& supplies = holder->Info().characterSupplyHandler;
  return supplies && supplies->SupplyIsActivating();
}

// The pool is looked up on first use and then kept in `cache`, which is a member of the caller.
ObjectPool& PoolOf(const BaseBehaviour& prefab, Ref<ObjectPool>& cache) {
  if (!cache) cache = PoolManager::Instance().PoolForObject(prefab.Object());
  return *cache;
}

// Gives null for a weapon without a holder, so a caller that hasn't checked the holder must check
// the result.
BackpackWeapon* WeaponsOf(const Character* holder) {
  return holder != nullptr ? holder->Info().GetBackpackWeapon() : nullptr;
}

}  // namespace

void PeriodicAttack::Describe(Fields<PeriodicAttack>& fields) {
  fields.Add("delayBetweenAttacks", &PeriodicAttack::delayBetweenAttacks);
  fields.Add("delayBetweenBullets", &PeriodicAttack::delayBetweenBullets);
  fields.Add("bulletsPerAttack", &PeriodicAttack::bulletsPerAttack);
  fields.Add("allyBulletPrefab", &PeriodicAttack::allyBulletPrefab);
  fields.Add("enemyBulletPrefab", &PeriodicAttack::enemyBulletPrefab);
  fields.Add("vfxPrefab", &PeriodicAttack::vfxPrefab);
  fields.Add("vfxSleevePrefab", &PeriodicAttack::vfxSleevePrefab);
  fields.Add("tapticSettings", &PeriodicAttack::tapticSettings);
}

void PeriodicAttack::OnCreate() { boundWeapon = GetComponent<IWeapon>(); }

void PeriodicAttack::OnEnable() {
  // Putting the weapon away cuts a volley short, and it has travelled since.
  isShooting = false;
  lastFramePosition = Position();
}

void PeriodicAttack::OnUpdate() {
  // An attack is also unavailable during a reload or with an empty magazine, so this branch can
  // run with the cooldown already at zero, where the clamp holds it. With a ready magazine the
  // weapon is shown in the very frame in which the cooldown runs out, as the branch is not entered
  // after that.
  if (!IsAttackAvailable()) {
    currentDelayBetweenAttacks = std::max(currentDelayBetweenAttacks - CustomDeltaTime(), 0.0f);
    if (currentDelayBetweenAttacks == 0 && !IsHolderCasting(*boundWeapon)) {
      boundWeapon->TryToSetVisibility(true);
    }
  }
  // The rest of a volley keeps its direction while the shooter runs.
  targetPosition += Position() - lastFramePosition;
  lastFramePosition = Position();
}

// Counted from the start of the volley. With 1 second between attacks and 5 bullets 0.1 apart this
// gives 1.5; the last bullet leaves after 0.4, which leaves 1.1 seconds of rest.
float PeriodicAttack::DelayBetweenAttacks() const {
  return delayBetweenAttacks + delayBetweenBullets * bulletsPerAttack;
}

bool PeriodicAttack::IsAttackAvailable() const {
  if (currentDelayBetweenAttacks > 0) return false;
  const IMagazineCase* magazine = boundWeapon->GetMagazineCase();
  // A weapon without a magazine is limited by its cooldown alone.
  return magazine == nullptr || (!magazine->IsReloading() && !magazine->IsNeedReload());
}

void PeriodicAttack::TryAttackToPosition(Vec3 position, bool isMyBullet) {
  targetPosition = position;
  if (IMagazineCase* magazine = boundWeapon->GetMagazineCase()) {
    if (magazine->CurrentAmmoAmount() > 0) {
      // An attack breaks off a reload while rounds are left. This has to come before the check
      // below, which refuses a magazine that is still reloading.
      magazine->CancelReload();
    } else {
      CheckNoAmmo();
    }
  }
  if (IsAttackAvailable() && boundWeapon->IsAttackActivated()) Shoot(isMyBullet);
}

// Responds on the slot's view for the local player alone, and just when the reserve for this
// weapon type is used up too. An empty magazine that can still be refilled gives no response.
void PeriodicAttack::CheckNoAmmo() const {
  const Character* holder = boundWeapon->GetCharacter();
  const BackpackAmmo* reserve = boundWeapon->GetBackpackAmmo();
  if (holder == nullptr || !holder->IsLocalPlayer() || reserve == nullptr) return;
  if (reserve->GetTotalAmmoAmount(boundWeapon->GetWeaponType()) > 0) return;

  const auto slot = WeaponsOf(holder)->SelectedSlot();
  if (slot == nullptr) return;
  if (BackpackSlotHUD* view = slot->GetBackpackSlotHUD()) view->ApplyNoAmmoResponce();
}

void PeriodicAttack::Shoot(bool isMyBullet) {
  isShooting = true;
  canShoot = false;
  // Set before the first bullet and long enough to span the whole volley, so a paced volley cannot
  // overlap the next one unless Reload clears the cooldown.
  currentDelayBetweenAttacks = DelayBetweenAttacks();
  if (Approximately(delayBetweenBullets, 0)) {
    FireAtOnce(isMyBullet);
  } else {
    StartRoutine(FireInTurn(isMyBullet));
  }
  // Paid once, here. The routine doesn't look at the magazine again, so a paced volley goes on
  // even when this takes the last round and starts a reload.
  DecreaseAmmo();
  boundWeapon->TryToSetVisibility(false);

  const Character* holder = boundWeapon->GetCharacter();
  if (holder != nullptr && !holder->IsAI()) WeaponsOf(holder)->SetIsShouldDelayBeforeTake(true);
}

// All the bullets leave from the same element and share one effect. The move to the next element
// belongs to the paced volley.
void PeriodicAttack::FireAtOnce(bool isMyBullet) {
  for (int number = 0; number < bulletsPerAttack; ++number) CreateBullet(number, isMyBullet);
  EndVolley();
  SpawnVFX();
}

Routine PeriodicAttack::FireInTurn(bool isMyBullet) {
  for (int number = 0; number < bulletsPerAttack; ++number) {
    // The wait comes before each bullet but the first, so 5 bullets take 4 waits.
    if (number > 0) co_await Seconds(delayBetweenBullets);
    CreateBullet(number, isMyBullet);
    SpawnVFX();
    // Moved on after the effect, so that a bullet and its flash use the same element. The index
    // wraps and is kept between volleys: with 2 elements, 3 bullets use 0, 1, 0 and the next
    // volley begins at 1.
    activeWeaponElement = (activeWeaponElement + 1) % boundWeapon->Elements().size();
  }
  EndVolley();
  StopVFX();
}

void PeriodicAttack::EndVolley() {
  // Cleared before the slot is selected, so that whatever the selection runs finds the volley
  // finished.
  isShooting = false;
  if (BackpackWeapon* weapons = WeaponsOf(boundWeapon->GetCharacter())) {
    weapons->SelectPreselectedSlot();
  }
}

void PeriodicAttack::DecreaseAmmo() {
  IMagazineCase* magazine = boundWeapon->GetMagazineCase();
  if (magazine == nullptr) return;
  magazine->DecreaseAmmoByValue(1);
  if (magazine->IsNeedReload()) magazine->StartReload();
}

void PeriodicAttack::CreateBullet(int number, bool isMyBullet) {
  if (Character* holder = boundWeapon->GetCharacter()) holder->ToBatte();
  if (IMagazineCase* magazine = boundWeapon->GetMagazineCase()) magazine->SetTimeSinceLastShoot(0);

  // The offset is in the space of the shooting anchor and differs by element, which lets several
  // barrels share one anchor.
  const Vec3 muzzle =
      boundWeapon->ShootingAnchor().TransformPoint(ActiveElement().ShootingOffset());
  const Vec3 target = BulletTarget(muzzle, number);
  const Vec3 start = BulletStart(muzzle, target);

  const Ref<IBullet> bullet = PopBullet(isMyBullet).GetComponent<IBullet>();
  bullet->SetWeaponType(boundWeapon->GetWeaponType());
  // The owner and the weapon type must be set by now, since the flight starts here.
  bullet->FlyTo(start, target, *boundWeapon);
  Recoil(number, target - start);
}

SceneObject& PeriodicAttack::PopBullet(bool isMyBullet) {
  ObjectPool& pool = isMyBullet ? AllyBulletsPoolObject() : EnemyBulletsPoolObject();
  SceneObject& bullet = *Ref(pool.Pop());
  bullet.SetParent(BulletsRoot());
  // One that has been stuck in something may have come back with its host's scale.
  bullet.SetLocalScale(kOne);

  Character* holder = boundWeapon->GetCharacter();
  if (auto* ownable = bullet.GetComponent<IOwnable>()) {
    // Without a holder the weapon itself becomes the owner. The cast is needed because IWeapon is
    // an interface and the owner has to be a behaviour.
    ownable->SetOwner(holder != nullptr ? holder : dynamic_cast<BaseBehaviour*>(boundWeapon.Get()));
  }
  if (auto* detonator = bullet.GetComponent<Detonator>()) {
    detonator->Initialize(holder != nullptr && holder->IsLocalPlayer());
  }
  return bullet;
}

// Returns the bullet's turn away from the aim in degrees, at most half the dispersion to either
// side. Uneven spread is random; an even one is a fan laid out by bullet number.
float PeriodicAttack::SpreadAngle(int number, Vec3 aim) const {
  const BulletFlySettings& settings = boundWeapon->GetBulletFlySettings();
  const float half = settings.horizontalAngleDispersion / 2;
  if (!settings.isEvenDispersion) {
    return settings.isCommonDispersion && number != 0 ? 0 : Random::Range(-half, half);
  }
  // A single bullet has no fan to fill, and the division below would be by zero.
  if (bulletsPerAttack < 2) return 0;

  // A paced fan sweeps against the way the shooter is strafing.
  const bool isReversed = (boundWeapon->Velocity().x > 0) != (aim.z < 0);
  // With a dispersion of 30 and 4 bullets the angles are -15, -5, 5 and 15. Reversing gives the
  // same directions in the opposite order, so it matters just when the bullets are paced.
  const float angle = Lerp(-half, half, static_cast<float>(number) / (bulletsPerAttack - 1));
  return isReversed ? -angle : angle;
}

// The aim is measured from the attack position but laid off from the muzzle, so the bullet flies
// parallel to the aim instead of converging on the target. An aim of (3, 0, 4) has length 5 and
// without spread moves the flattened muzzle by (3, 0, 4); a spread of 90 degrees would make that
// (-4, 0, 3).
Vec3 PeriodicAttack::BulletTarget(Vec3 muzzle, int number) const {
  const Vec3 aim = targetPosition - boundWeapon->AttackPosition();
  const float heading = std::atan2(aim.z, aim.x) + SpreadAngle(number, aim) * kDegToRad;
  return Flat(muzzle) + Vec3(std::cos(heading), 0, std::sin(heading)) * Length(aim);
}

// Searches from the body, at muzzle height, over the distance between body and muzzle. If that
// distance is 0.8 and a wall is met at 0.5, the bullet starts 0.4 along the ray; with nothing in
// the way it starts at the muzzle.
Vec3 PeriodicAttack::BulletStart(Vec3 muzzle, Vec3 target) const {
  const Vec3 body = Flat(boundWeapon->AttackPosition()) + kUp * muzzle.y;
  const Vec3 direction = Normalized(target - muzzle);
  const std::optional<RaycastHit> obstacle =
      Physics::Raycast(body, direction, Distance(body, muzzle), ~LayerManager::IgnoreRaycastMask());
  return obstacle ? obstacle->point - direction * kMinShootingOffset : muzzle;
}

void PeriodicAttack::Recoil(int number, Vec3 direction) const {
  const Character* holder = boundWeapon->GetCharacter();
  if (holder == nullptr) return;

  const TransformFollower* camera = holder->GetTransformFollower();
  if (holder->IsLocalPlayer() && camera != nullptr) {
    if (auto* shake = camera->GetComponent<CameraShake>()) {
      shake->ShakeInDirection(direction, CameraShake::ShakeType::Shooting);
    }
  }
  // An even fan plays the shot animation once, on its first bullet, while other volleys trigger it
  // on each one. The camera shake above is not limited this way.
  if (number == 0 || !boundWeapon->GetBulletFlySettings().isEvenDispersion) {
    holder->CurrentAnimator().SetTrigger(AnimationParameters::SHOT);
  }
}

WeaponElement& PeriodicAttack::ActiveElement() const {
  return *boundWeapon->Elements().at(activeWeaponElement);
}

// ShowOn skips an element whose effect is still playing, so quick shots from one barrel do not
// stack effects.
void PeriodicAttack::SpawnVFX() {
  const WeaponElement& element = ActiveElement();
  muzzleEffects.ShowOn(element, vfxPrefab, element.VFXAnchor());
  sleeveEffects.ShowOn(element, vfxSleevePrefab, element.VFXSleeveAnchor());
}

void PeriodicAttack::StopVFX() {
  muzzleEffects.StopAll();
  sleeveEffects.StopAll();
}

ObjectPool& PeriodicAttack::AllyBulletsPoolObject() {
  return PoolOf(*allyBulletPrefab, allyBulletsPoolObject);
}

ObjectPool& PeriodicAttack::EnemyBulletsPoolObject() {
  return PoolOf(*enemyBulletPrefab, enemyBulletsPoolObject);
}

void PeriodicAttack::PlayTaptic() const {
  if (tapticSettings) ZrVibrationManager::PlayVibration(tapticSettings->shootingVibrationType);
}

}  // namespace holdout
