/*
 * Sprays a character's graffiti on the ground. The first `Spawn` takes a spawner object from the
 * pool and registers it with `GraffityCleaner`; later ones reuse it with a new place and picture.
 */
#include "characters/emotes/character_graffity.h"

#include "characters/emotes/graffity_cleaner.h"
#include "characters/emotes/image_spawners.h"
#include "core/pools/object_pool_helper.h"
#include "engine/content/fields.h"

namespace holdout {

void CharacterGraffity::Describe(Fields<CharacterGraffity>& fields) {
  fields.Add("graffityAnchor", &CharacterGraffity::graffityAnchor).Required();
  fields.Add("graffitySpawnerPrefab", &CharacterGraffity::graffitySpawnerPrefab).Required();
}

void CharacterGraffity::Spawn(SpawnImageType type) {
  if (!graffity) {
    graffity = ObjectPoolHelper::Pop(*graffitySpawnerPrefab);
    // Only on the first spray, so that the cleaner does not list the same object twice.
    GraffityCleaner::Instance().AddGraffity(*graffity);
  }
  // The position is copied and the object is not parented to the anchor, so the picture stays
  // where it was sprayed when the character walks on.
  graffity->SetPosition(graffityAnchor->Position());
  Ref(graffity->GetComponent<SpriteRendererSpawner>())->Spawn(type);
}

}  // namespace holdout
