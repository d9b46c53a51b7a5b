#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace holdout {

/// Changes many objects of the open scenes at once.
class PrefabReplaceByType final : public Component {
 public:
  static void Describe(Fields<PrefabReplaceByType>& fields);

  /// Swaps every bush for a copy of `newObject`.
  void ReplaceByType();
  /// The same for every object tagged `objectTag`.
  void ReplaceByTag() { Replace(Tagged()); }
  /// Lets every tagged object take hits as a building.
  void AddComponentByTag();

 private:
  std::vector<SceneObject*> Tagged() const;
  void Replace(const std::vector<SceneObject*>& objects);

  Ref<SceneObject> newObject;
  std::string objectTag;
};

}  // namespace holdout
