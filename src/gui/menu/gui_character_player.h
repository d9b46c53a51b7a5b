#pragma once

#include "engine/scene/component.h"

namespace holdout {

class RigidBody;

/// A body that keeps to an anchor on a menu fighter. It starts switched off.
class GUICharacterPlayer final : public Component {
 public:
  static void Describe(Fields<GUICharacterPlayer>& fields);

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;

  Ref<RigidBody> rigidBody;
  Ref<SceneObject> anchor;
  float lifetime = 0;  ///< Seconds since it let go of the anchor; 0 while it holds on.
};

}  // namespace holdout
