/*
 * Adds the animator component and the animation controller asset to the type registry it is given.
 */
#include "engine/animation/register_types.h"

#include "engine/animation/animation_controller.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"

namespace holdout {

void RegisterAnimationTypes(TypeRegistry& types) {
  types.Add<Animator>();
  types.AddAsset<AnimationController>();
}

}  // namespace holdout
