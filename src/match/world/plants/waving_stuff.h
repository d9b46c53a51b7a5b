#pragma once

#include <memory>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class BushesHandler;
class Renderer;
class VFX;
class WaveAnimator;
struct WaveAnimationConfig;

/// A plant that sways in the wind, and shakes when someone or a shot brushes through it. It moves
/// only while a `RendererLink` reports it in view.
class WavingStuff final : public BaseBehaviour {
 public:
  static void Describe(Fields<WavingStuff>& fields);

  bool IsShaking() const { return isShaking; }
  /// The shake of a hit, which also sheds leaves.
  void Shake(Vec3 direction);
  void RunIdleAnimation();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void CustomOnBecameVisible(bool visible) override;
  void CustomOnTriggerEnter(BaseBehaviour& other, Collider*) override;
  void RunShake(Vec3 direction);

  Ref<Renderer> mainRenderer;
  Ref<WaveAnimator> waveAnimator;
  std::shared_ptr<WaveAnimationConfig> shake;
  std::shared_ptr<WaveAnimationConfig> idle;
  Ref<VFX> vfxPrefab;
  Ref<SceneObject> vfxAnchor;

  Ref<BushesHandler> bushesHandler;
  bool isShaking = false;
};

}  // namespace holdout
