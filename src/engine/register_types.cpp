/*
 * Registers the engine's types by passing one registry through the register functions of
 * rendering, physics, navigation, animation, effects and UI, in that order.
 */
#include "engine/register_types.h"

#include "engine/animation/register_types.h"
#include "engine/content/fields.h"
#include "engine/effects/register_types.h"
#include "engine/navigation/register_types.h"
#include "engine/physics/register_types.h"
#include "engine/render/register_types.h"
#include "engine/ui/register_types.h"

namespace holdout {

void RegisterEngineTypes(TypeRegistry& types) {
  RegisterRenderTypes(types);
  RegisterPhysicsTypes(types);
  RegisterNavigationTypes(types);
  RegisterAnimationTypes(types);
  RegisterEffectTypes(types);
  RegisterUiTypes(types);
}

}  // namespace holdout
