#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace holdout {

class ParticleSystem;

/// A pooled particle effect.
class VFX final : public Component {
 public:
  using Callback = std::function<void(VFX&)>;

  static void Describe(Fields<VFX>& fields);

  /// A copy from the template's pool, at the origin of `parent` and yet to be shown.
  static VFX& Pop(const VFX& prefab, SceneObject* parent);
  /// `Pop`, then `Show` with auto-removal.
  static VFX& Play(const VFX& prefab, SceneObject* parent, Callback callback = {});

  /// With `autoremove` the effect calls back and returns to its pool once its particles have died,
  /// which for a looping effect takes a `Stop`. An effect that does not loop also calls back at
  /// once, so that its caller is free to show another.
  void Show(bool autoremove, Callback onFinished = {});
  /// Particles already emitted play out.
  void Stop();
  /// Colours the particles that `coloredSystem` emits from now on.
  void SetVFXColor(Color color);

 private:
  void OnUpdate() override;
  ParticleSystem& MainSystem();
  void Notify();

  Ref<ParticleSystem> mainSystem;     ///< By default the first one on or below this object.
  Ref<ParticleSystem> coloredSystem;  ///< By default the main one.

  bool isAutoremove = false;
  Callback callback;
};

}  // namespace holdout
