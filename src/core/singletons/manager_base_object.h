#pragma once

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Camera;

/// The camera and the root that the first scene gives to a manager.
class ManagerBaseObject final : public BaseBehaviour {
 public:
  static void Describe(Fields<ManagerBaseObject>& fields);

  Camera& ObjectCamera() const { return *objectCamera; }
  SceneObject& Root() const { return *root; }

 private:
  Ref<Camera> objectCamera;
  Ref<SceneObject> root;
};

}  // namespace holdout
