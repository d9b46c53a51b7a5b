/*
 * Turns a holder's input into world positions and passes them to the attack, magazine and aim
 * components found in OnCreate. TakeWeapon has to come first, because it sets the character from
 * which positions, velocity and the shooting anchor are worked out. After that, Attack resolves
 * the input to a point and TryAttack drives the magazine and the attack handler, while
 * SetAimingActivated and UpdateAim run the aim display on a path of their own.
 */
#include "combat/weapons/weapon.h"

#include "characters/animation/animation_parameters.h"
#include "characters/character.h"
#include "combat/attacks/periodic_attack.h"
#include "combat/attacks/periodic_sector_attack.h"
#include "combat/weapons/weapon_element.h"
#include "core/entities/entity_container.h"
#include "core/rendering/silhouette_renderer.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/system/app_state.h"
#include "engine/system/time.h"
#include "match/camera/transform_follower.h"

namespace holdout {
namespace {

constexpr const char* kShootingAnchorSuffix = "_shooting";

/// One view of the characters serves every weapon.
struct AimTargets {
  EntityContainer<Character> characters;
};

// An element without an effect anchor, or an anchor without particles below it, is simply passed
// over.
void StopMuzzleFlash(const WeaponElement& element) {
  const SceneObject* anchor = element.VFXAnchor();
  if (anchor == nullptr) return;
  if (auto* flash = anchor->GetComponentInChildren<ParticleSystem>()) flash->Stop();
}

}  // namespace

void Weapon::Describe(Fields<Weapon>& fields) {
  fields.Add("attackType", &Weapon::attackType);
  fields.Add("type", &Weapon::type);
  fields.Add("weaponPower", &Weapon::weaponPower);
  fields.Add("elements", &Weapon::elements);
  fields.Add("weaponMesh", &Weapon::weaponMesh);
  fields.Add("ammoType", &Weapon::ammoType);
  fields.Add("zoom", &Weapon::zoom);
  fields.Add("isAttackOnRelease", &Weapon::isAttackOnRelease);
  fields.Add("bulletFlySettings", &Weapon::bulletFlySettings);
  fields.Add("damageSettings", &Weapon::damageSettings);
  fields.Add("shootingOffset", &Weapon::shootingOffset);
  fields.Add("silhouetteRenderer", &Weapon::silhouetteRenderer);
  fields.Add("isWeaponHidedBetweenShoots", &Weapon::isWeaponHidedBetweenShoots);
  fields.Add("areElementsReversed", &Weapon::areElementsReversed);
}

// Packs both states into one value: reloading adds 1 and activated adds 2, so both together give
// 3, which has no enumerator of its own but fits the underlying byte.
Weapon::FrameStateFlags Weapon::SetFrameStateFlags(bool isActivated, bool isReloading) {
  const auto bit = [](bool isSet, FrameStateFlags flag) {
    return isSet ? static_cast<int>(flag) : 0;
  };
  return static_cast<FrameStateFlags>(bit(isActivated, FrameStateFlags::IsActivated) |
                                      bit(isReloading, FrameStateFlags::IsReloading));
}

void Weapon::OnCreate() {
  attackHandler = GetComponent<IAttackHandler>();
  magazineCase = GetComponent<IMagazineCase>();
  aimHandler = GetComponent<IAimHandler>();
}

void Weapon::OnUpdate() {
  if (aimHandler) aimHandler->CustomUpdate(Time::Delta());
}

// The anchor hangs under the holder and not under the weapon, so it would outlive the weapon if it
// were not destroyed here.
void Weapon::OnDestroy() { Destroy(shootingAnchor.Get()); }

BackpackAmmo* Weapon::GetBackpackAmmo() const {
  return character ? character->Info().GetBackpackAmmo() : nullptr;
}

// Needs a holder, since the anchor is created under the character's weapon anchors. Later calls
// return the same object.
SceneObject& Weapon::ShootingAnchor() {
  if (!shootingAnchor) {
    shootingAnchor =
        SceneObject::Create(Name() + kShootingAnchorSuffix, &character->WeaponsAnchors());
    shootingAnchor->SetLocalPosition(shootingOffset);
  }
  return *shootingAnchor;
}

Vec3 Weapon::Velocity() const { return character->Velocity(); }

Vec3 Weapon::AttackPosition() const { return character->Position(); }

void Weapon::TryToSetVisibility(bool visibility) {
  if (isWeaponHidedBetweenShoots) weaponMesh->Object().SetActive(visibility);
}

// The new value is stored before the event goes out, so a subscriber that asks IsLocked sees it.
// Setting the same value again raises nothing.
void Weapon::SetIsLocked(bool value) {
  if (isLocked == value) return;
  isLocked = value;
  OnLockedStatusChanged(*this);
}

void Weapon::TakeWeapon(Character& holder, std::span<const Ref<SceneObject>> weaponAnchors,
                        bool isTaken) {
  // The holder is set before anything else because the calls below receive this weapon and may ask
  // it for its character.
  character = holder;
  if (aimHandler) aimHandler->SetAimActive(false, *this);
  TransformFollower* camera = holder.GetTransformFollower();
  if (isTaken && holder.IsLocalPlayer() && camera != nullptr) camera->ChangeInitialZoom(zoom);

  for (std::size_t i = 0; i < elements.size(); ++i) {
    SceneObject* hand = nullptr;
    if (i < weaponAnchors.size()) {
      // With two anchors and reversed elements, element 0 goes to anchor 1 and element 1 to anchor
      // 0. An element with no anchor left keeps a null hand and goes back under the weapon.
      hand = weaponAnchors[areElementsReversed ? weaponAnchors.size() - 1 - i : i];
    }
    elements[i]->TakeWeapon(*this, hand, isTaken);
    StopMuzzleFlash(*elements[i]);
  }

  // A change of hands cancels permission left over from an earlier animation; EnableShooting has
  // to grant it again.
  enableShooting = false;
  if (magazineCase) magazineCase->UpdateWeaponLockStatus();
}

void Weapon::FillMagazine() {
  if (magazineCase) magazineCase->SetCurrentAmmoAmount(magazineCase->MaxAmmoAmount());
}

bool Weapon::IsCanBeUsed() const { return !magazineCase || !magazineCase->IsNoAmmo(); }

// The activated flag is up just for the length of TryAttack, so IsAttackActivated answers true to
// code called from within it and false afterwards. The last argument is true for any holder that
// is not an AI, not just for the local player.
void Weapon::Attack(bool attacked, const InputData& inputData) {
  if (!attackHandler || !character) return;
  isAttackActivated = attacked;
  TryAttack(GetInteractionPosition(inputData), !character->IsAI());
  isAttackActivated = false;
}

// Starting a reload does not end the call: the handler still receives the position in the same
// pass. Attack has already checked the handler and the character, so neither is tested here.
void Weapon::TryAttack(Vec3 position, bool isMyBullet) {
  if (magazineCase && magazineCase->IsNeedReload()) magazineCase->StartReload();
  if (isAttackActivated) {
    // The bat is the one weapon for an ambush.
    if (type != WeaponType::Batt) character->Reveal();
    attackHandler->TryAttackToPosition(position, isMyBullet);
  } else {
    attackHandler->SetTargetPosition(position);
  }
  character->CurrentAnimator().SetBool(AnimationParameters::SHOOTING, true);
}

// A normalized offset is a share of the range, while any other offset is a world point that is
// pulled back into range. With a range of 10, a normalized offset of length 0.5 lands 5 away; on
// level ground, a point 14 away is brought in to 10 and one 6 away stays at 6.
Vec3 Weapon::GetInteractionPosition(const InputData& inputData) const {
  const Vec3 holder = AttackPosition();
  const float range = bulletFlySettings.distance;
  if (inputData.normalized) return holder + Flat(inputData.offset) * range;
  const float reach = std::min(Distance(inputData.offset, holder), range);
  return holder + Normalized(Flat(inputData.offset) - holder) * reach;
}

// Takes its reach from the input but its direction from the holder's facing, so the displayed aim
// turns with the body, whereas GetInteractionPosition follows the input's own direction.
Vec3 Weapon::GetAimPosition(const InputData& inputData) const {
  const Vec3 holder = AttackPosition();
  const float range = bulletFlySettings.distance;
  const float reach = inputData.normalized ? Length(inputData.offset) * range
                                           : std::min(Distance(inputData.offset, holder), range);
  return holder + character->Object().Forward() * reach;
}

bool Weapon::IsPointToCharacter() const {
  const Vec3 muzzle = Flat(AttackPosition() + character->Rotation() * shootingOffset);
  const Vec3 facing = character->Object().Forward();
  const BulletFlySettings& fly = bulletFlySettings;
  // The limit applies to either side of the facing. With the default share of 0.5, a spread of 30
  // gives 15 degrees; a spread of 4 gives 2, so the default minimum of 5 takes over.
  const float widestAngle = std::max(
      fly.minAngleForAutoAttack, fly.horizontalAngleDispersion * fly.relativeAngleForAutoAttack);

  for (const Character* other : AppState<AimTargets>().characters.Entities()) {
    if (other == nullptr || other == character || other->IsDead()) continue;
    const Vec3 toOther = other->Position() - muzzle;
    if (Length(toOther) < fly.distance && Angle(facing, toOther) < widestAngle) return true;
  }
  return false;
}

bool Weapon::ShowsAim() const { return aimHandler && character && character->IsLocalPlayer(); }

void Weapon::SetAimingActivated(bool activated) {
  if (ShowsAim()) aimHandler->SetAimActive(activated, *this);
}

void Weapon::UpdateAim(const InputData& inputData) {
  if (ShowsAim()) aimHandler->UpdateAim(*this, GetAimPosition(inputData));
}

void Weapon::DisableShooting() {
  enableShooting = false;
  // A dynamic_cast of a null pointer yields null, so a missing handler and a handler of another
  // kind are both skipped here, as they are in Throw.
  if (auto* swing = dynamic_cast<PeriodicSectorAttack*>(AttackHandler())) swing->TryToSpawnVFX();
}

void Weapon::Throw() {
  if (auto* attack = dynamic_cast<PeriodicAttack*>(AttackHandler())) attack->SetCanShoot(true);
}

}  // namespace holdout
