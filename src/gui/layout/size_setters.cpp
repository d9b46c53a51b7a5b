/*
 * Runs the components that fit an object to the screen. Creation calls Init, which goes through
 * ForceInit to the UpdateSize of the concrete class, and that hands the object or one of its
 * components to SizeHelper. The setters for sprites, colliders and masks treat their component
 * first and then let PositionSetter move the object. TweenPosition stands apart: it adapts its two
 * end points at creation and interpolates between them on each update.
 */
#include "gui/layout/size_setters.h"

#include "core/textures/glyx_system.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "gui/sprites/glyx_sprite.h"

namespace holdout {

void SizeSetter::Describe(Fields<SizeSetter>& fields) {
  fields.Add("destroyAfterInit", &SizeSetter::destroyAfterInit);
  fields.Add("roundFloatPreference", &SizeSetter::roundFloatPreference);
}

// An Init made by hand before creation turns the one from OnCreate into a no-op. With
// destroyAfterInit the component goes away afterwards, so a caller should not keep using it.
void SizeSetter::Init() {
  if (start) return;
  ForceInit();
  if (destroyAfterInit) Destroy(this);
}

void SizeSetter::ForceInit() {
  // Set before UpdateSize, so an Init reached from inside it returns at once.
  start = true;
  UpdateSize();
}

void ScaleSetter::Describe(Fields<ScaleSetter>& fields) {
  SizeSetter::Describe(fields);
  fields.Add("scaleFactorType", &ScaleSetter::scaleFactorType);
}

void ScaleSetter::UpdateSize() {
  SizeHelper::RecalculateScale(Object(), scaleFactorType, roundFloatPreference);
}

void PositionSetter::Describe(Fields<PositionSetter>& fields) {
  SizeSetter::Describe(fields);
  fields.Add("positionFactorType", &PositionSetter::positionFactorType);
}

void PositionSetter::UpdateSize() {
  SizeHelper::RecalculatePosition(Object(), positionFactorType, roundFloatPreference);
}

// The base description has to run too, or the rounding, destroy and position settings could not be
// set for this component.
void SpriteSetter::Describe(Fields<SpriteSetter>& fields) {
  PositionSetter::Describe(fields);
  fields.Add("spriteFactorType", &SpriteSetter::spriteFactorType);
}

// An object without a sprite still gets its position adapted.
void SpriteSetter::UpdateSize() {
  if (auto* sprite = GetComponent<GlyxBaseSprite>()) {
    SizeHelper::RecalculateSizeSprite(*sprite, spriteFactorType, SizeHelper::Fit::DontFit,
                                      roundFloatPreference);
  }
  // The class name in the call is essential: a plain UpdateSize() would dispatch back here and
  // recurse without end.
  PositionSetter::UpdateSize();
}

void ColliderSetter::Describe(Fields<ColliderSetter>& fields) {
  PositionSetter::Describe(fields);
  fields.Add("colliderFactorType", &ColliderSetter::colliderFactorType);
  fields.Add("colliderFitType", &ColliderSetter::colliderFitType);
}

void ColliderSetter::UpdateSize() {
  if (auto* collider = GetComponent<BoxCollider>()) {
    SizeHelper::RecalculateCollider(*collider, colliderFactorType, colliderFitType,
                                    roundFloatPreference);
  }
  PositionSetter::UpdateSize();
}

void MaskSetter::Describe(Fields<MaskSetter>& fields) {
  PositionSetter::Describe(fields);
  fields.Add("maskFactorType", &MaskSetter::maskFactorType);
}

void MaskSetter::UpdateSize() {
  if (auto* mask = GetComponent<GlyxUIMask>()) {
    SizeHelper::RecalculateMask(*mask, maskFactorType, roundFloatPreference);
  }
  PositionSetter::UpdateSize();
}

void TweenPosition::Describe(Fields<TweenPosition>& fields) {
  Tweener::Describe(fields);
  fields.Add("beginPosition", &TweenPosition::beginPosition);
  fields.Add("endPosition", &TweenPosition::endPosition);
  fields.Add("useAbsolutePosValues", &TweenPosition::useAbsolutePosValues);
  fields.Add("needRecalculatePositions", &TweenPosition::needRecalculatePositions);
}

TweenPosition& TweenPosition::SetPosition(SceneObject& node, Vec3 position, float seconds) {
  auto& tween = InitGO<TweenPosition>(node, seconds);
  // Both ends are set before Play, so the movement does not run between values the tween held
  // earlier.
  tween.beginPosition = node.LocalPosition();
  tween.endPosition = position;
  tween.Play();
  return tween;
}

void TweenPosition::OnCreate() {
  Vec3 adaptation = GlyxSystem::IsRetina() ? Vec3(2, 2, 1) : kOne;
  // This replaces the retina factor rather than multiplying it.
  if (needRecalculatePositions)
    adaptation = SizeHelper::RecalculateByFactor(kOne, SizeFactor::TwoFactor);
  // On a retina screen without recalculation, (10, 20, 5) becomes (20, 40, 5). The end points are
  // settled before the base class's creation step runs.
  if (!useAbsolutePosValues) {
    beginPosition *= adaptation;
    endPosition *= adaptation;
  }
  Tweener::OnCreate();
}

void TweenPosition::TweenUpdateRuntime(float factor, bool) {
  // Unclamped, so an easing curve may overshoot: from 0 to 10, a factor of 1.1 gives 11.
  Object().SetLocalPosition(LerpUnclamped(beginPosition, endPosition, factor));
}

}  // namespace holdout
