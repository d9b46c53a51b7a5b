/*
 * Binds the names used in stored or authored data to the fields of a card; renaming one breaks
 * data that uses it.
 */
#include "progression/chests/card_info.h"

#include "engine/content/fields.h"

namespace holdout {

void CardInfo::Describe(Fields<CardInfo>& fields) {
  fields.Add("type", &CardInfo::type);
  fields.Add("characterType", &CardInfo::characterType);
  fields.Add("characterCardUpgradeType", &CardInfo::characterCardUpgradeType);
  fields.Add("rarity", &CardInfo::rarity);
  fields.Add("amount", &CardInfo::amount);
}

}  // namespace holdout
