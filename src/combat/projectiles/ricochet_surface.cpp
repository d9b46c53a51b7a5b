/*
 * Binds the rebound share, which starts at 1, to its content field.
 */
#include "combat/projectiles/ricochet_surface.h"

#include "engine/content/fields.h"

namespace holdout {

void RicochetSurface::Describe(Fields<RicochetSurface>& fields) {
  fields.Add("rebound", &RicochetSurface::rebound);
}

}  // namespace holdout
