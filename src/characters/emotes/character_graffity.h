#pragma once

#include "characters/character_component.h"
#include "characters/emotes/emote_types.h"

namespace holdout {

/// Sprays a picture on the ground. A character has one at most: a new spray moves it.
class CharacterGraffity final : public CharacterComponent {
 public:
  static void Describe(Fields<CharacterGraffity>& fields);

  void Spawn(SpawnImageType type);
  /// Null until the first spray.
  SceneObject* Graffity() const { return graffity; }

 private:
  Ref<SceneObject> graffityAnchor;
  Ref<SceneObject> graffitySpawnerPrefab;

  Ref<SceneObject> graffity;
};

}  // namespace holdout
