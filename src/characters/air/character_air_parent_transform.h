#pragma once

#include <memory>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

struct CharacterAirConfig;

/// The object that flies. The character hangs from it and sways, so the camera can follow this
/// instead and stay steady.
class CharacterAirParentTransform final : public BaseBehaviour {
 public:
  static void Describe(Fields<CharacterAirParentTransform>& fields);

  SceneObject& CharacterLink() const { return *characterLink; }
  SceneObject& TransformFollowerAnchor() const { return *transformFollowerAnchor; }

 private:
  void OnUpdate() override;

  std::shared_ptr<CharacterAirConfig> characterAirConfig;
  Ref<SceneObject> characterLink;
  Ref<SceneObject> transformFollowerAnchor;

  float lifetime = 0;
};

}  // namespace holdout
