/*
 * Gives the type registry the component types of the collection screens.
 */
#include "progression/collection/register_types.h"

#include "engine/content/fields.h"
#include "progression/collection/collection_icons.h"
#include "progression/collection/collection_item.h"
#include "progression/collection/collection_screen.h"
#include "progression/collection/item_chest.h"
#include "progression/collection/item_collection.h"
#include "progression/collection/player_collection_upgrade_popup.h"
#include "progression/collection/player_selection_screen.h"

namespace holdout {

// Only whole components are listed. Parts such as PlayerSelectionScreen::Group have a Describe of
// their own but are reached through the fields of their owner.
void RegisterCollectionTypes(TypeRegistry& types) {
  types.Add<CollectionScreen, CollectionItem, CollectionIcons, PlayerCollectionUpgradePopup>();
  types.Add<PlayerSelectionScreen, PlayerCollectionButton, ItemCollection, ItemChest>();
}

}  // namespace holdout
