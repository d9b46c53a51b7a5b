/*
 * Adds the concrete effect types to the registry in one call; a new effect type has to join this
 * list too.
 */
#include "engine/effects/register_types.h"

#include "engine/content/fields.h"
#include "engine/effects/line_renderer.h"
#include "engine/effects/particle_graphic.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/projector.h"
#include "engine/effects/trail_renderer.h"

namespace holdout {

void RegisterEffectTypes(TypeRegistry& types) {
  types.Add<LineRenderer, ParticleGraphic, ParticleSystem, Projector, TrailRenderer>();
}

}  // namespace holdout
