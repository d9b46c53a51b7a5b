/*
 * Looks up the layers by name in one place and answers questions about them from the stored
 * results. `KnownLayers` does the lookups in its field initialisers, and each public method reads
 * one field through `Known`. Methods that end in `Mask` give a set of layers, the others a layer's
 * index; the two are not interchangeable.
 */
#include "core/utility/layer_manager.h"

#include "engine/system/app_state.h"

namespace holdout {
namespace {

// Deriving from `LayerManager` lets the initialisers use the `L_` names unqualified. The values
// are fixed when the object is built and do not follow later changes to the layers.
struct KnownLayers : LayerManager {
  LayerMask ignoreRaycast = Layers::Mask({L_IGNORE_RAYCAST, L_WATER, L_NON_COLLIDABLE});
  LayerMask environment = Layers::Mask({L_ENVIRONMENT, L_GROUND});
  int defaultLayer = Layers::Find(L_DEFAULT);
  int house = Layers::Find(L_HOUSE);
  int character = Layers::Find(L_CHARACTER);
  int loot = Layers::Find(L_LOOT);
  int ground = Layers::Find(L_GROUND);
  int ui = Layers::Find(L_UI);
  int nonCollidable = Layers::Find(L_NON_COLLIDABLE);
  int destroyableObstacle = Layers::Find(L_DESTROYABLE_OBSTACLE);
};

const KnownLayers& Known() { return AppState<KnownLayers>(); }

}  // namespace

LayerMask LayerManager::IgnoreRaycastMask() { return Known().ignoreRaycast; }
LayerMask LayerManager::EnvironmentMask() { return Known().environment; }
// Only the index is stored; the mask of this single layer is made from it at each call.
LayerMask LayerManager::DefaultMask() { return LayerMask::Of(Known().defaultLayer); }
LayerMask LayerManager::HouseMask() { return LayerMask::Of(Known().house); }
LayerMask LayerManager::CharacterMask() { return LayerMask::Of(Known().character); }
LayerMask LayerManager::LootMask() { return LayerMask::Of(Known().loot); }
LayerMask LayerManager::GroundMask() { return LayerMask::Of(Known().ground); }

int LayerManager::UILayer() { return Known().ui; }
int LayerManager::NonCollidableLayer() { return Known().nonCollidable; }
int LayerManager::DestroyableObstacleLayer() { return Known().destroyableObstacle; }
int LayerManager::DefaultLayer() { return Known().defaultLayer; }

}  // namespace holdout
