#pragma once

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Renderer;

/// The root of a fighter's body.
class CharacterSkeleton final : public BaseBehaviour {
 public:
  static void Describe(Fields<CharacterSkeleton>& fields);

  Renderer& SkinnedMeshRenderer() const { return *skinnedMeshRenderer; }
  SceneObject& HeadTransform() const { return *headTransform; }
  /// The bone that glances at things: no clip moves it, and its z points down. May be null.
  SceneObject* LookBone() const { return lookBone; }

  /// Lights the body up for a moment.
  void Flash();

 private:
  Routine FadeFlash();

  Ref<Renderer> skinnedMeshRenderer;
  Ref<SceneObject> headTransform;
  Ref<SceneObject> lookBone;

  float flashLeft = 0;  ///< Seconds.
};

}  // namespace holdout
