/*
 * Puts the agent, obstacle and surface components into a type registry with a single call.
 */
#include "engine/navigation/register_types.h"

#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace holdout {

void RegisterNavigationTypes(TypeRegistry& types) {
  types.Add<NavMeshAgent, NavMeshObstacle, NavMeshSurface>();
}

}  // namespace holdout
