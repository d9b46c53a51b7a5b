/*
 * Plays particle effects that are taken from a pool and go back to it by themselves. `Play` pops a
 * copy and shows it with auto-removal; `OnUpdate` then waits for the main particle system to die,
 * calls back and returns the object. The callback and the auto-removal flag are set anew by each
 * `Show`, so nothing carries over from a copy's previous use.
 */
#include "characters/effects/vfx.h"

#include "core/pools/object_pool_helper.h"
#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"

namespace holdout {

void VFX::Describe(Fields<VFX>& fields) {
  fields.Add("mainSystem", &VFX::mainSystem);
  fields.Add("coloredSystem", &VFX::coloredSystem);
}

VFX& VFX::Pop(const VFX& prefab, SceneObject* parent) {
  VFX& copy = ObjectPoolHelper::Pop(prefab);
  copy.Object().SetParent(parent, Keep::LocalPose);
  // A pooled copy may still have the pose of its last use.
  copy.Object().ResetLocalPose();
  return copy;
}

VFX& VFX::Play(const VFX& prefab, SceneObject* parent, Callback callback) {
  VFX& effect = Pop(prefab, parent);
  effect.Show(true, std::move(callback));
  return effect;
}

ParticleSystem& VFX::MainSystem() {
  // The field is optional in the template, so the first use looks the system up and keeps it.
  if (!mainSystem) mainSystem = GetComponentInChildren<ParticleSystem>(true);
  return *mainSystem;
}

void VFX::Show(bool autoremove, Callback onFinished) {
  isAutoremove = autoremove;
  callback = std::move(onFinished);
  // Runs before the particles start, and only for effects that end by themselves.
  if (!MainSystem().IsLooping()) Notify();
  MainSystem().Play();
}

void VFX::Stop() { MainSystem().Stop(); }

void VFX::SetVFXColor(Color color) {
  (coloredSystem ? *coloredSystem : MainSystem()).SetStartColor(color);
}

void VFX::Notify() {
  // A copy, because the callback may show this effect again with another.
  if (const Callback call = callback) call(*this);
}

void VFX::OnUpdate() {
  if (!isAutoremove || MainSystem().IsAlive()) return;
  // Makes the removal happen once: later updates stop at the test above until the next `Show` with
  // auto-removal.
  isAutoremove = false;
  Notify();
  MainSystem().Clear();
  ObjectPoolHelper::ReturnToPool(Object());
}

}  // namespace holdout
