/*
 * Adds the map tool types to the registry in one call; a new tool has to join one of these lists
 * to be registered with them.
 */
#include "match/tools/register_types.h"

#include "engine/content/fields.h"
#include "match/tools/bush_union.h"
#include "match/tools/gizmo_mark.h"
#include "match/tools/house_colliders_updater.h"
#include "match/tools/mini_map_capture.h"
#include "match/tools/prefab_replace_by_type.h"
#include "match/tools/road_creator.h"

namespace holdout {

void RegisterMapToolTypes(TypeRegistry& types) {
  types.Add<RoadCreator, PrefabReplaceByType, HouseCollidersUpdater, BushUnion>();
  types.Add<GizmoMark, GizmoManager, MiniMapCapture>();
}

}  // namespace holdout
