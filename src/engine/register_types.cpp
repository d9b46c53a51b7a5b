#include "engine/register_types.h"

#include "engine/animation/register_types.h"
#include "engine/content/fields.h"
#include "engine/effects/register_types.h"

namespace holdout {

void RegisterEngineTypes(TypeRegistry& types) {
  RegisterAnimationTypes(types);
  RegisterEffectTypes(types);
}

}  // namespace holdout
