/*
 * Binds the pictures and name of each chest type to content. Chest picks the closed or opened
 * sprite from here by state, and the upgrade popup takes the name.
 */
#include "progression/chests/views/chest_icons.h"

#include "engine/content/fields.h"
#include "engine/render/assets/sprite.h"

namespace holdout {

void ChestVisualDef::Describe(Fields<ChestVisualDef>& fields) {
  fields.Add("sprite", &ChestVisualDef::sprite);
  fields.Add("outlineSprite", &ChestVisualDef::outlineSprite);
  fields.Add("openedChestSprite", &ChestVisualDef::openedChestSprite);
  fields.Add("name", &ChestVisualDef::name);
}

void ChestIcons::Describe(Fields<ChestIcons>& fields) {
  fields.Add("chestVisualsByType", &ChestIcons::chestVisualsByType);
}

}  // namespace holdout
