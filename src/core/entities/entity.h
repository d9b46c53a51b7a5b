#pragma once

#include "core/behaviour/base_behaviour.h"

namespace holdout {

/// Something that others need to find quickly, such as a character or a crate: it is listed in the
/// `EntityRegistry` while it is enabled. Subclasses that override these hooks call this class's.
class Entity : public BaseBehaviour {
 public:
  static void Describe(Fields<Entity>& fields);

  void AddEntityToRegistry();
  void RemoveEntityFromRegistry();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool autoRegistration = true;
};

}  // namespace holdout
