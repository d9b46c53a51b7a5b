/*
 * Names the stored fields of a chest record; the controller looks up the same names when it checks
 * records.
 */
#include "progression/chests/chest_info.h"

#include "engine/content/fields.h"

namespace holdout {

void ChestInfo::Describe(Fields<ChestInfo>& fields) {
  fields.Add("chestType", &ChestInfo::chestType);
  fields.Add("startTime", &ChestInfo::startTime);
  fields.Add("chestPosition", &ChestInfo::chestPosition);
}

}  // namespace holdout
