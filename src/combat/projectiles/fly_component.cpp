/*
 * Steps a thrown or fired body by hand. A step applies gravity and acceleration, searches the
 * stretch ahead, lets a hit stick or bounce, and then moves the body with whatever speed is left.
 * Speed changes go through SetSpeed, which puts the flight to sleep once it is too slow, and a
 * sleeping flight ignores further steps.
 */
#include "combat/projectiles/fly_component.h"

#include "characters/character.h"
#include "combat/damage/i_ownable.h"
#include "combat/projectiles/raycast_helpers.h"
#include "combat/projectiles/ricochet_surface.h"
#include "core/behaviour/collider_link.h"
#include "core/utility/layer_manager.h"
#include "engine/content/fields.h"
#include "engine/physics/physics.h"

namespace holdout {
namespace {

/// Degrees in each frame, for each unit of speed.
constexpr float kRevolvingRate = 10;

}  // namespace

void FlyComponent::Describe(Fields<FlyComponent>& fields) {
  fields.Add("gravity", &FlyComponent::gravity);
  fields.Add("elasticity", &FlyComponent::elasticity);
  fields.Add("minUpdatableSpeed", &FlyComponent::minUpdatableSpeed);
  fields.Add("isStucking", &FlyComponent::isStucking);
  fields.Add("stuckFactor", &FlyComponent::stuckFactor);
  fields.Add("isRotatingOnFly", &FlyComponent::isRotatingOnFly);
  fields.Add("isRevolving", &FlyComponent::isRevolving);
  fields.Add("maxRicochetsNumber", &FlyComponent::maxRicochetsNumber);
  fields.Add("extraDistancePerRicochet", &FlyComponent::extraDistancePerRicochet);
  fields.Add("acceleration", &FlyComponent::acceleration);
}

void FlyComponent::OnCreate() {
  raycastHelper = GetComponent<IRaycastHelper>();
  currentOwnable = GetComponent<IOwnable>();
}

// Makes a reused object ready for another flight: awake, with its full number of bounces.
void FlyComponent::OnEnable() {
  SetIsSleep(false);
  ricochetsNumber = 0;
  isRicocheting = false;
}

void FlyComponent::SetRaycastHelper(IRaycastHelper* value) { raycastHelper = value; }

void FlyComponent::SetSpeed(Vec3 value) {
  if (Approximately(speed, value)) return;
  speed = value;
  if (Length(speed) < minUpdatableSpeed) SetIsSleep(true);
}

void FlyComponent::SetIsSleep(bool value) {
  if (isSleep == value) return;
  isSleep = value;
  OnSleepStateChanged(*this, value);
}

LayerMask FlyComponent::SolidLayers() const {
  return ~(LayerManager::IgnoreRaycastMask() | optionalIgnoreLayerMask);
}

void FlyComponent::StartFly(Vec3 startSpeed, LayerMask ignoreLayers) {
  SetSpeed(startSpeed);
  // Must be set before the check below, which reads it through SolidLayers. That check finds
  // contacts at the starting place, before any step is taken.
  optionalIgnoreLayerMask = ignoreLayers;
  if (!raycastHelper) return;
  if (const auto hit = raycastHelper->IsCollided(Position(), speed, kNoRotation, SolidLayers())) {
    OnHit(Object(), *hit);
  }
}

void FlyComponent::UpdateFly(SceneObject& body, float deltaTime) {
  if (isSleep) return;
  SetSpeed(speed - kUp * (gravity * deltaTime));
  SetSpeed(speed + Object().Forward() * (acceleration * deltaTime));

  // Searched before moving, so that a fast body cannot skip a thin collider: at speed 50, a step
  // of 0.02 s covers a whole unit.
  LookAhead(body, Length(speed) * deltaTime);
  // A hit may have sent it back to its pool.
  if (!body.IsActive()) return;

  // Uses the speed as the hit left it, so a body that stuck stays where it is and one that bounced
  // leaves in its new direction.
  body.SetPosition(body.Position() + speed * deltaTime);
  if (raycastHelper && isRevolving) {
    body.RotateAround(Position(), Object().Right(), Length(speed) * kRevolvingRate);
  }
  if (isRotatingOnFly) body.SetForward(speed);
}

void FlyComponent::LookAhead(SceneObject& body, float reach) {
  if (!raycastHelper) {
    const auto hit = Physics::Raycast(body.Position(), speed, reach, SolidLayers());
    if (hit) OnHit(body, *hit);
    return;
  }
  const Quat orientation = isRotatingOnFly ? LookRotation(speed) : kNoRotation;
  const auto hit = raycastHelper->Cast(body.Position(), speed, orientation, reach, SolidLayers());
  // The cast may meet the projectile's own collider, which must not stop it.
  if (hit && &hit->collider->Object() != &Object()) OnHit(body, *hit);
}

ColliderLink* FlyComponent::FindContact(const RaycastHit& hit) const {
  auto* link = hit.collider->GetComponent<ColliderLink>();
  // Without an owner of its own to compare, any linked collider counts.
  if (link == nullptr || !currentOwnable) return link;
  IOwnable* other = link->GetEventHandler<IOwnable>();
  return other != nullptr && other->GetOwner() == currentOwnable->GetOwner() ? nullptr : link;
}

void FlyComponent::OnHit(SceneObject& body, const RaycastHit& hit) {
  ColliderLink* link = FindContact(hit);
  if (link == nullptr) return;

  body.SetPosition(raycastHelper ? raycastHelper->GetCollidePosition(hit) : hit.point);
  if (isStucking) Stick(link->Object());

  if (!MayRicochet(*link)) {
    isRicocheting = false;
    return;
  }
  Ricochet(*link, hit.normal);
  if (isRotatingOnFly) body.SetForward(speed);
}

void FlyComponent::Stick(SceneObject& surface) {
  // The ground goes nowhere, and what hangs under it would count as scenery.
  if (!LayerManager::GroundMask().Contains(surface.Layer())) Object().SetParent(&surface);
  // Needs the speed from before it is zeroed: at speed 30, a stuckFactor of 0.01 sinks it 0.3
  // further along its path.
  Object().SetPosition(Position() + speed * stuckFactor);
  SetSpeed(kZero);
}

bool FlyComponent::MayRicochet(ColliderLink& link) const {
  const bool hasRicochetsLeft = maxRicochetsNumber < 0 || ricochetsNumber < maxRicochetsNumber;
  if (hasRicochetsLeft && !isStucking) return true;
  // The local player's character may be bounced off even when the bounces are used up or the
  // projectile is a sticking one.
  const Character* character = link.GetEventHandler<Character>();
  return character != nullptr && character->IsLocalPlayer();
}

void FlyComponent::Ricochet(ColliderLink& link, Vec3 normal) {
  const auto* surface = link.GetEventHandler<RicochetSurface>();
  // Permission alone is not enough: a surface without this component leaves the speed unchanged
  // and uses up no bounce.
  if (surface == nullptr) return;
  isRicocheting = true;
  ++ricochetsNumber;
  // Both factors scale the mirrored speed: 10 with an elasticity of 0.5 and a rebound of 0.8
  // leaves 4. A result below minUpdatableSpeed ends the flight here.
  SetSpeed(Reflect(speed, normal) * (elasticity * surface->Rebound()));
}

}  // namespace holdout
