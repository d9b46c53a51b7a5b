#include "gui/sprites/register_types.h"

#include "engine/content/fields.h"
#include "gui/localisation/localisation_manager.h"
#include "gui/sprites/glyx_font_data.h"

namespace holdout {

void RegisterSpriteLayerTypes(TypeRegistry& types) {
  types.Add<LocalisationManager>();
  types.AddAsset<GlyxFontData>();
}

}  // namespace holdout
