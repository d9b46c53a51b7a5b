/*
 * Applies a tween's factor to the ambient light, a material number, a particle start size or a
 * quad's texture offset. The static calls fetch or add the tween through `InitGO`, which rewinds
 * it and sets its duration, and then store both ends of the blend. After that the base's update
 * passes a shaped factor to `TweenUpdateRuntime`, which mixes the ends and writes the result back
 * to the target.
 */
#include "core/tweens/look_tweens.h"

#include "core/rendering/quads.h"
#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/render/assets/material.h"
#include "engine/render/frame/lighting.h"
#include "engine/render/frame/renderer.h"

namespace holdout {

void TweenAmbientLight::Describe(Fields<TweenAmbientLight>& fields) {
  // The base call brings in the shared settings, such as duration and style; without it just the
  // two colours would be described.
  Tweener::Describe(fields);
  fields.Add("beginColor", &TweenAmbientLight::beginColor);
  fields.Add("endColor", &TweenAmbientLight::endColor);
}

TweenAmbientLight& TweenAmbientLight::SetGlobalAmbientColor(SceneObject& node, Color color,
                                                            float seconds) {
  auto& tween = InitGO<TweenAmbientLight>(node, seconds);
  // The node merely carries the tween: the colour is read and written through static `Lighting`
  // calls, so tweens on different nodes would write the same value.
  tween.beginColor = Lighting::Ambient();
  tween.endColor = color;
  tween.Play();
  return tween;
}

void TweenAmbientLight::TweenUpdateRuntime(float factor, bool) {
  Lighting::SetAmbient(Lerp(beginColor, endColor, factor));
}

void TweenMaterialTransparency::Describe(Fields<TweenMaterialTransparency>& fields) {
  Tweener::Describe(fields);
  fields.Add("beginTransparency", &TweenMaterialTransparency::beginTransparency);
  fields.Add("endTransparency", &TweenMaterialTransparency::endTransparency);
  fields.Add("shaderTransparencyId", &TweenMaterialTransparency::shaderTransparencyId);
}

TweenMaterialTransparency& TweenMaterialTransparency::SetTransparency(SceneObject& node,
                                                                      float transparency,
                                                                      float seconds) {
  auto& tween = InitGO<TweenMaterialTransparency>(node, seconds);
  // Read before the run starts, so a call in the middle of a fade goes on from the value reached
  // so far instead of jumping back.
  tween.beginTransparency = tween.CurrentTransparency();
  tween.endTransparency = transparency;
  tween.Play();
  return tween;
}

Material& TweenMaterialTransparency::TargetMaterial() const {
  // Looked up on every call and not cached. A `Renderer` has to be on the same object as the
  // tween.
  return Ref(GetComponent<Renderer>())->OwnMaterial();
}

float TweenMaterialTransparency::CurrentTransparency() const {
  return TargetMaterial().GetFloat(shaderTransparencyId);
}

void TweenMaterialTransparency::SetCurrentTransparency(float value) {
  TargetMaterial().SetFloat(shaderTransparencyId, value);
}

void TweenMaterialTransparency::TweenUpdateRuntime(float factor, bool) {
  // From 0.2 to 1, a shaped factor of 0.5 writes 0.6.
  SetCurrentTransparency(Lerp(beginTransparency, endTransparency, factor));
}

void TweenParticleSystemStartSize::Describe(Fields<TweenParticleSystemStartSize>& fields) {
  Tweener::Describe(fields);
  fields.Add("beginSize", &TweenParticleSystemStartSize::beginSize);
  fields.Add("endSize", &TweenParticleSystemStartSize::endSize);
}

TweenParticleSystemStartSize& TweenParticleSystemStartSize::SetSize(SceneObject& node, float size,
                                                                    float seconds) {
  auto& tween = InitGO<TweenParticleSystemStartSize>(node, seconds);
  tween.beginSize = tween.CurrentSize();
  tween.endSize = size;
  tween.Play();
  return tween;
}

ParticleSystem& TweenParticleSystemStartSize::TargetParticleSystem() const {
  return *Ref(GetComponent<ParticleSystem>());
}

float TweenParticleSystemStartSize::CurrentSize() const {
  return TargetParticleSystem().StartSize();
}

void TweenParticleSystemStartSize::TweenUpdateRuntime(float factor, bool) {
  // Unclamped, so an authored curve that leaves [0, 1] can overshoot: from 1 to 2, a factor of 1.2
  // gives 2.2.
  TargetParticleSystem().SetStartSize(LerpUnclamped(beginSize, endSize, factor));
}

void TweenTextureOffset::Describe(Fields<TweenTextureOffset>& fields) {
  Tweener::Describe(fields);
  fields.Add("beginOffset", &TweenTextureOffset::beginOffset);
  fields.Add("endOffset", &TweenTextureOffset::endOffset);
}

TweenTextureOffset& TweenTextureOffset::SetOffset(SceneObject& node, float seconds, Vec2 offset) {
  auto& tween = InitGO<TweenTextureOffset>(node, seconds);
  tween.beginOffset = tween.CurrentOffset();
  tween.endOffset = offset;
  // A tween that was already enabled stays so, and heads for the new offset from its next step
  // without another `Play`.
  return tween;
}

BaseQuad* TweenTextureOffset::Quad() const {
  // A `ColorQuad` wins if the object has both kinds. With neither, the result is null and the
  // callers have to check for it.
  if (auto* colorQuad = GetComponent<ColorQuad>()) return colorQuad;
  return GetComponent<GradientQuad>();
}

Vec2 TweenTextureOffset::CurrentOffset() const {
  const BaseQuad* quad = Quad();
  return quad != nullptr ? quad->Offset() : Vec2(-1);
}

void TweenTextureOffset::SetCurrentOffset(Vec2 value) {
  // Without a quad the step is skipped, so the tween still runs and finishes, but changes nothing.
  if (BaseQuad* quad = Quad()) quad->SetOffset(value);
}

void TweenTextureOffset::TweenUpdateRuntime(float factor, bool) {
  SetCurrentOffset(Lerp(beginOffset, endOffset, factor));
}

}  // namespace holdout
