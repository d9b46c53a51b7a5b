/*
 * Binds a fighter's card and its level rows to content fields, and picks the row for a level.
 */
#include "progression/upgrades/upgrade_identifier.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/render/assets/sprite.h"

namespace holdout {

void UpgradeIdentifier::LevelInfo::Describe(Fields<LevelInfo>& fields) {
  fields.Add("actionAsset", &LevelInfo::actionAsset).Required();
  fields.Add("costCards", &LevelInfo::costCards);
  fields.Add("costGold", &LevelInfo::costGold);
}

void UpgradeIdentifier::Describe(Fields<UpgradeIdentifier>& fields) {
  fields.Add("valueID", &UpgradeIdentifier::valueID);
  fields.Add("levels", &UpgradeIdentifier::levels);
  fields.Add("lockedIcon", &UpgradeIdentifier::lockedIcon);
  fields.Add("unlockedIcon", &UpgradeIdentifier::unlockedIcon);
  fields.Add("smallIcon", &UpgradeIdentifier::smallIcon);
  fields.Add("cardName", &UpgradeIdentifier::cardName);
  fields.Add("characterType", &UpgradeIdentifier::characterType);
}

const UpgradeIdentifier::LevelInfo& UpgradeIdentifier::Row(int level) const {
  // With five rows, level 7 reads row 4 and level -1 reads row 0. An empty table has a MaxLevel of
  // -1, so the index becomes 0 and at throws.
  return levels.at(std::max(0, std::min(level, MaxLevel())));
}

}  // namespace holdout
