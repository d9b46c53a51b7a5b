#pragma once

#include <array>
#include <vector>

#include "engine/animation/animation_controller.h"
#include "engine/scene/ref.h"

namespace holdout {

class Playback;
class Renderer;
class SceneObject;

/// Ties the channels of a controller to the objects under one root, and writes poses to them.
class Rig {
 public:
  /// Bones that `previous` has already moved keep the rest pose it knew.
  Rig(const AnimationController& controller, SceneObject& root, const Rig* previous);

  /// Writes what clips say about parameters and the material.
  void DriveValues(Playback& playback);
  void PoseBones(const Playback& playback);
  /// Bends a limb so that its end comes as near to `goal` as it can.
  void PlaceLimb(const Playback& playback, Limb limb, Vec3 goal, float weight);

 private:
  struct Binding {
    Channel::Kind kind = Channel::Kind::Position;
    Ref<SceneObject> bone;
    Vec4 rest{0};     ///< The bone's authored value, which clips are relative to.
    Vec4 neutral{0};  ///< The channel's value where no clip moves it.
    Vec4 value{0};
    Vec4 layerSum{0};
    float layerWeight = 0;
  };
  using Chain = std::array<Ref<SceneObject>, 3>;

  Binding Bind(const AnimationController& controller, const Channel& channel,
               SceneObject& root) const;
  /// Works out the value of either the bones' channels or the others.
  void Mix(const Playback& playback, bool bones);
  void AddClip(const AnimationClip& clip, float time, float weight, bool bones);
  void FinishLayer(bool additive);

  Ref<Renderer> renderer;
  std::vector<Binding> bindings;
  std::vector<Chain> chains;
  bool valuesWereDriven = false;
};

}  // namespace holdout
