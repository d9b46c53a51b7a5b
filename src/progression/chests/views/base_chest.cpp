/*
 * Names the tap handler for templates; it is virtual, so overrides receive the tap.
 */
#include "progression/chests/views/base_chest.h"

#include "engine/content/fields.h"

namespace holdout {

void BaseChest::Describe(Fields<BaseChest>& fields) {
  fields.Handler("OnChestClick", &BaseChest::OnChestClick);
}

}  // namespace holdout
