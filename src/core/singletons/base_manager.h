#pragma once

#include "core/singletons/manager_base_object.h"
#include "core/singletons/singleton_scenelet.h"

namespace holdout {

/// What start-up knows of a manager before it knows its type.
class IBaseManagerInterface {
 public:
  virtual ~IBaseManagerInterface() = default;

  /// Called at start-up, right after the manager's `OnCreate` and `OnEnable`.
  virtual void Initialize(ManagerBaseObject* baseObject) = 0;
};

/// A singleton that start-up makes from a template and hands a camera and a root of the scene.
template <class T>
class BaseManager : public SingletonScenelet<T>, public IBaseManagerInterface {
 public:
  void Initialize(ManagerBaseObject* baseObject) override { managerBaseObject = baseObject; }

  // Both throw before `Initialize`.
  Camera& CameraInstance() const { return managerBaseObject->ObjectCamera(); }
  SceneObject& Root() const { return managerBaseObject->Root(); }

 private:
  Ref<ManagerBaseObject> managerBaseObject;
};

}  // namespace holdout
