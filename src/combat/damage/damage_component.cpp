/*
 * Turns a projectile's contact, a burnt-out fuse or an outside call into a blast on the health
 * handlers in reach. Blasts go through Explode, which hurts first, then picks the effect by who
 * was hit, and last gives the object back to its pool. While victims are being hit, the
 * component's id stands in shared state for CurrentBlastId to read. OnEnable renews the fuse and
 * the id, so a pooled object starts each use afresh.
 */
#include "combat/damage/damage_component.h"

#include <ranges>

#include "characters/character.h"
#include "characters/effects/vfx.h"
#include "characters/health/character_health.h"
#include "combat/damage/battlefield.h"
#include "combat/damage/i_ownable.h"
#include "core/behaviour/collider_link.h"
#include "core/pools/object_pool_helper.h"
#include "core/utility/layer_manager.h"
#include "engine/content/fields.h"
#include "engine/physics/physics.h"
#include "engine/system/app_state.h"
#include "match/camera/camera_shake_activator.h"

namespace holdout {
namespace {

/// A blast is centred this far behind the object, on the near side of what it hit.
constexpr float kBlastSetback = 0.05f;
constexpr float kMaxRaycastDistance = 2;

// Shared by the damage components. `last` is raised before use, so ids start at 1 and stay apart
// from `kNoBlast`.
struct BlastIds {
  int last = 0;
  int current = DamageComponent::kNoBlast;
};

/// Gives a variable another value until the end of the scope.
template <class T>
class ScopedValue {
 public:
  // Restoring in the destructor covers early returns and exceptions too. Copying is deleted
  // because a copy would restore the variable a second time.
  ScopedValue(T& variable, T value) : variable(variable), saved(std::exchange(variable, value)) {}
  ScopedValue(const ScopedValue&) = delete;
  ~ScopedValue() { variable = saved; }

 private:
  T& variable;
  T saved;
};

// Searches from the back, so of several health handlers the last one listed takes the contact.
// FindTarget searches from the front.
BaseHealthController* LastHealthBehind(const Collider& collider) {
  const auto* link = collider.GetComponent<ColliderLink>();
  if (link == nullptr) return nullptr;
  for (BaseBehaviour* handler : link->EventHandlers() | std::views::reverse) {
    if (auto* health = dynamic_cast<BaseHealthController*>(handler)) return health;
  }
  return nullptr;
}

// False for a null source or one that is not a character, so such a source has no health to spare.
bool IsHealthOf(const BaseHealthController& health, const BaseBehaviour* source) {
  const auto* character = dynamic_cast<const Character*>(source);
  return character != nullptr && &character->GetCharacterHealth() == &health;
}

}  // namespace

void DamageComponent::Describe(Fields<DamageComponent>& fields) {
  fields.Add("destroyAfterDelay", &DamageComponent::destroyAfterDelay);
  fields.Add("isAlwaysVFXExplode", &DamageComponent::isAlwaysVFXExplode);
  fields.Add("isBarrel", &DamageComponent::isBarrel);
  fields.Add("isRailGun", &DamageComponent::isRailGun);
  fields.Add("vfxPrefab", &DamageComponent::vfxPrefab);
  fields.Add("vfxOnCharacterHitPrefab", &DamageComponent::vfxOnCharacterHitPrefab);
  fields.Add("vfxLastHitPrefab", &DamageComponent::vfxLastHitPrefab);
  fields.Add("vfxOnMaxDistancePrefab", &DamageComponent::vfxOnMaxDistancePrefab);
  fields.Add("vfxAnchor", &DamageComponent::vfxAnchor);
  fields.Add("isShakingOnExplosion", &DamageComponent::isShakingOnExplosion);
  fields.Add("explosionCameraShaker", &DamageComponent::explosionCameraShaker);
  fields.Add("damageSettigns", &DamageComponent::damageSettigns);
}

int DamageComponent::CurrentBlastId() { return AppState<BlastIds>().current; }

void DamageComponent::SetHittingCharacter(Character* value) { hittingCharacter = value; }

void DamageComponent::OnEnable() {
  currentDestroyTime = destroyAfterDelay;
  currentComponentId = ++AppState<BlastIds>().last;
  isStucking = false;
}

void DamageComponent::OnUpdate() {
  // A delay of 0 or less means no fuse. A fuse of 0.5 with steps of 0.2 goes 0.3, 0.1, -0.1 and
  // fires on the third; from then on this line returns until the next enable.
  if (currentDestroyTime <= 0) return;
  currentDestroyTime -= CustomDeltaTime();
  if (currentDestroyTime > 0) return;
  IOwnable* ownable = GetComponent<IOwnable>();
  Activate(ownable != nullptr ? ownable->GetOwner() : nullptr, true, false);
}

void DamageComponent::Activate(BaseBehaviour* sender, bool isMaxDistance, bool isNotReturnToPool) {
  if (damageSettigns) Explode(*damageSettigns, isMaxDistance, sender, isNotReturnToPool);
}

void DamageComponent::OnHit(const RaycastHit& hit, bool sticks, Character* damageSource) {
  // Position and `isStucking` are set before Explode, which centres the blast on the one and keeps
  // the object out of the pool for the other.
  Object().SetPosition(hit.point);
  hittingCharacter = damageSource;
  isStucking = sticks;
  if (!damageSettigns) return;

  BaseHealthController* target = LastHealthBehind(*hit.collider);
  if (target != nullptr && !target->IsCrashingBullet()) {
    // No blast here: no falloff, no effect and no return to the pool. The sender is this
    // component, and HittingCharacter leads from it to the shooter.
    target->Hit(damageSettigns->CurrentMaxDamage(), this);
  } else {
    Explode(*damageSettigns, false, damageSource, false);
  }
}

void DamageComponent::Explode(DamageSettings settings, bool isMaxDistance,
                              BaseBehaviour* damageSource, bool isNotReturnToPool) {
  // Two mines side by side set each other off.
  if (isExploding) return;
  // Holds until the function ends. If this blast sets off a neighbour whose blast reaches back
  // here, that inner call returns at once instead of recursing without end.
  const ScopedValue exploding(isExploding, true);

  if (isShakingOnExplosion && explosionCameraShaker) {
    explosionCameraShaker->CheckShake(Position(), CameraShake::ShakeType::Explosion);
  }
  // An arrow that kills is pulled out of the body, and is back in its pool afterwards.
  const Vec3 effectPosition = EffectPosition();
  // Must come before SpawnVFX, since the choice of effect depends on who was hit.
  const Casualties casualties = HurtEverythingInReach(settings, damageSource);
  SpawnVFX(effectPosition, kNoRotation, ChooseVFX(isMaxDistance, casualties), isMaxDistance);

  // A rail gun shot that hit only a wall has no character among its casualties, so it ends here
  // like any other.
  const bool fliesOn = isRailGun && casualties.isCharacterHit;
  if (!isStucking && !isNotReturnToPool && !fliesOn) ObjectPoolHelper::ReturnToPool(Object());
}

DamageComponent::Casualties DamageComponent::HurtEverythingInReach(const DamageSettings& settings,
                                                                   BaseBehaviour* damageSource) {
  // Blasts can nest. If blast 7 sets off component 8, the current id goes 7, 8 and back to 7, so
  // later victims of the first blast are still counted under 7.
  const ScopedValue blast(AppState<BlastIds>().current, currentComponentId);
  const Vec3 position = Position();
  const Vec3 center = position - Object().Forward() * kBlastSetback;
  // A barrel hurts its source whatever the settings say; anything else does so only with
  // `isDamagesItself`.
  const bool sparesSource = !isBarrel && !settings.isDamagesItself;

  Casualties casualties;
  for (const Collider* collider :
       Physics::OverlapSphere(center, settings.maxRadius, ~LayerManager::IgnoreRaycastMask())) {
    BaseHealthController* target = FindTarget(*collider);
    if (target == nullptr) continue;
    // Distance is measured from the position, not from the shifted centre, so the setback takes
    // nothing off the damage.
    const float damage = settings.DamageAt(Distance(collider->ClosestPoint(position), position));

    if (dynamic_cast<CharacterHealth*>(target) != nullptr) {
      // Health is read before Hit below can lower it. With 30 health left, damage of 30 or more
      // counts as the last hit.
      casualties = {.isCharacterHit = true, .isLastHit = damage >= target->Health()};
      if (explosionCameraShaker) {
        explosionCameraShaker->CheckShake(position, CameraShake::ShakeType::Hitting);
      }
    }
    if (!sparesSource || !IsHealthOf(*target, damageSource)) target->Hit(damage, damageSource);
  }
  return casualties;
}

BaseHealthController* DamageComponent::FindTarget(const Collider& collider) const {
  // An earlier hit of this blast may have taken it out of play.
  if (!collider.IsActiveAndEnabled()) return nullptr;
  const auto* link = collider.GetComponent<ColliderLink>();
  if (link == nullptr) return nullptr;
  // Skips health on the component's own object, so a blast does not hit the thing that is
  // exploding.
  for (BaseBehaviour* handler : link->EventHandlers()) {
    auto* health = dynamic_cast<BaseHealthController*>(handler);
    if (health != nullptr && &health->Object() != &Object()) return health;
  }
  return nullptr;
}

VFX* DamageComponent::ChooseVFX(bool isMaxDistance, Casualties casualties) const {
  // Order matters: running out of distance outranks any hit, and `isAlwaysVFXExplode` outranks the
  // character effects. An unset prefab comes back null, and SpawnVFX then shows nothing.
  if (isMaxDistance) return vfxOnMaxDistancePrefab;
  if (isAlwaysVFXExplode || !casualties.isCharacterHit) return vfxPrefab;
  return casualties.isLastHit ? vfxLastHitPrefab : vfxOnCharacterHitPrefab;
}

void DamageComponent::SpawnRotatedByNormalVFX(Vec3 senderPosition) {
  const Vec3 forward = Object().Forward();
  // The ray starts one unit behind the sender and is 2 long, so it covers one unit either side of
  // that position along the flight. If it meets no surface, no effect is shown.
  if (const auto hit = Physics::Raycast(senderPosition - forward, forward, kMaxRaycastDistance)) {
    SpawnVFX(EffectPosition(), LookRotation(hit->normal), vfxPrefab, false);
  }
}

Vec3 DamageComponent::EffectPosition() const {
  return vfxAnchor ? vfxAnchor->Position() : Position();
}

void DamageComponent::SpawnVFX(Vec3 position, Quat rotation, VFX* prefab, bool isTinted) {
  // One effect at a time: `vfx` stays set until the shown effect reports its end, and requests in
  // between are dropped.
  if (vfx || prefab == nullptr) return;
  VFX& effect = VFX::Pop(*prefab, EffectsRoot());
  vfx = effect;
  if (isTinted && maxDistanceVFXColor != kClear) effect.SetVFXColor(maxDistanceVFXColor);
  effect.Object().SetPose(position, rotation);
  // The effect can outlast this component, so the callback holds a Ref and checks it before
  // clearing the field.
  effect.Show(true, [self = Ref(this)](VFX&) {
    if (self) self->vfx = nullptr;
  });
}

}  // namespace holdout
