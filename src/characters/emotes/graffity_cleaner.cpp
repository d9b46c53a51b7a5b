/*
 * Returns the registered graffiti to their pool and forgets them.
 */
#include "characters/emotes/graffity_cleaner.h"

#include "core/pools/object_pool_helper.h"

namespace holdout {

void GraffityCleaner::CleanGraffities() {
  for (SceneObject* graffity : graffities) {
    if (graffity != nullptr) ObjectPoolHelper::ReturnToPool(*graffity);
  }
  // Without this, the next cleaning would return the same objects a second time.
  graffities.clear();
}

}  // namespace holdout
