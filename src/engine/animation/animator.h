#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/animation/limb.h"
#include "engine/animation/parameter_id.h"
#include "engine/animation/state_callback.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace holdout {

struct AnimationController;
class Playback;
class Renderer;
class Rig;

/// Plays a state machine on the bones under its object. It keeps its parameters and states while it
/// is disabled or inactive. A field that holds a controller needs animation_controller.h.
class Animator final : public Component {
 public:
  static void Describe(Fields<Animator>& fields);
  /// The animation step of the frame: advances every enabled animator.
  static void UpdateAll();

  Animator();
  ~Animator() override;

  /// Raised every frame, seen or not, with the world displacement that the animation covered.
  Event<Vec3> OnRootMotion;
  /// Raised whenever the bones have just been posed: the moment for `PlaceLimb`.
  Event<> OnPlaceLimbs;

  /// Starts afresh, with the new controller's initial parameters.
  void SetController(std::shared_ptr<AnimationController> value);
  /// Looks for the bones again after they have changed; parameters and states stay.
  void Rebind();
  /// Null when there is no object of that name under the animator.
  SceneObject* FindBone(std::string_view name) const { return Object().FindDescendant(name); }

  // Unknown parameters read as zero, and setting them does nothing.

  float GetFloat(ParameterId id) const;
  int GetInteger(ParameterId id) const { return static_cast<int>(GetFloat(id)); }
  bool GetBool(ParameterId id) const { return GetFloat(id) != 0; }
  void SetFloat(ParameterId id, float value);
  void SetInteger(ParameterId id, int value) { SetFloat(id, static_cast<float>(value)); }
  void SetBool(ParameterId id, bool value) { SetFloat(id, value ? 1 : 0); }
  /// Stays set until a transition uses it or it is reset.
  void SetTrigger(ParameterId id) { SetBool(id, true); }
  void ResetTrigger(ParameterId id) { SetBool(id, false); }

  /// The state a layer is in, or is fading to; empty without such a layer.
  std::string_view StateName(int layer = 0) const;
  /// Seconds of that state's leading clip, if it has one.
  std::optional<float> ClipLength(int layer = 0) const;

  /// Bends a limb towards a world position, until the bones are next posed.
  void PlaceLimb(Limb limb, Vec3 position, float weight = 1);

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// Null without a controller. Made on first use, which may come before any hook.
  Playback* Running() const;
  bool HasLayer(int layer) const;
  void Advance(float deltaTime);
  void Pose();

  std::shared_ptr<AnimationController> controller;

  mutable std::shared_ptr<Playback> playback;
  std::unique_ptr<Rig> rig;
  Ref<Renderer> skin;  ///< While it is out of view the bones are left alone.
  bool listed = false;
};

}  // namespace holdout
