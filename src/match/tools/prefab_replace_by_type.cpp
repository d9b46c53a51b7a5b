/*
 * Makes bulk edits in the open scenes: it swaps bushes or tagged objects for copies of newObject,
 * or gives tagged objects health. Both swaps gather their targets in a list before Replace creates
 * anything, so new copies are never replaced in turn.
 */
#include "match/tools/prefab_replace_by_type.h"

#include "core/behaviour/collider_link.h"
#include "core/utility/scenenode_extension.h"
#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "match/world/house_health.h"
#include "match/world/plants/bush.h"

namespace holdout {

void PrefabReplaceByType::Describe(Fields<PrefabReplaceByType>& fields) {
  fields.Add("newObject", &PrefabReplaceByType::newObject);
  fields.Add("objectTag", &PrefabReplaceByType::objectTag);
  fields.Handler("ReplaceByType", &PrefabReplaceByType::ReplaceByType);
  fields.Handler("ReplaceByTag", &PrefabReplaceByType::ReplaceByTag);
  fields.Handler("AddComponentByTag", &PrefabReplaceByType::AddComponentByTag);
}

void PrefabReplaceByType::ReplaceByType() {
  std::vector<SceneObject*> bushes;
  for (const Bush* bush : Scenes::FindAll<Bush>()) bushes.push_back(&bush->Object());
  Replace(bushes);
}

void PrefabReplaceByType::AddComponentByTag() {
  for (SceneObject* object : Tagged()) {
    // Skipping objects that already have health lets the handler run again without adding a second
    // HouseHealth or linking it twice.
    if (object->GetComponent<HouseHealth>() != nullptr) continue;
    auto& health = object->AddComponent<HouseHealth>();
    // An existing link is reused and gains one more handler, so whatever it already serves keeps
    // working.
    object->GetOrAddComponent<ColliderLink>().AddHandler(health);
  }
}

std::vector<SceneObject*> PrefabReplaceByType::Tagged() const {
  std::vector<SceneObject*> tagged;
  // An empty tag would match everything that has none.
  if (objectTag.empty()) return tagged;
  for (SceneObject* root : Scenes::Roots()) {
    const std::vector<SceneObject*> below = ScenenodeExtension::FindTagged(*root, objectTag);
    tagged.insert(tagged.end(), below.begin(), below.end());
  }
  return tagged;
}

void PrefabReplaceByType::Replace(const std::vector<SceneObject*>& objects) {
  for (const SceneObject* old : objects) {
    // Position, rotation, parent and name carry over from the old object. Its scale and its own
    // components do not, so changes made to a single object are lost in the swap.
    Instantiate(*newObject, old->Position(), old->Rotation(), old->Parent()).SetName(old->Name());
  }
  for (SceneObject* old : objects) Destroy(old);
}

}  // namespace holdout
