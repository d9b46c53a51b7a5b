#pragma once

#include <vector>

#include "core/singletons/manager_base_object.h"
#include "core/singletons/singleton_scenelet.h"

namespace holdout {

/// One manager to make at start-up.
struct ManagerData {
  static void Describe(Fields<ManagerData>& fields);

  Ref<Component> managerPrefab;
  Ref<SceneObject> root;
  Ref<ManagerBaseObject> sceneBaseObject;
};

/// Brings the first scene to life: consent, then the managers in order, then the outside services.
class ManagersHandler final : public SingletonScenelet<ManagersHandler> {
 public:
  static void Describe(Fields<ManagersHandler>& fields);

 private:
  void OnStart() override;

  std::vector<ManagerData> managersDatas;
};

}  // namespace holdout
