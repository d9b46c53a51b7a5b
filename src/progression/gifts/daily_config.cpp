/*
 * Names the fields of the gift calendar's data and of its icons.
 */
#include "progression/gifts/daily_config.h"

#include "engine/content/fields.h"
#include "engine/render/assets/sprite.h"

namespace holdout {

void DailySettingsByType::Describe(Fields<DailySettingsByType>& fields) {
  fields.Add("type", &DailySettingsByType::type);
  fields.Add("amount", &DailySettingsByType::amount);
}

void DailyConfig::Describe(Fields<DailyConfig>& fields) {
  // DailyGiftScreen reads one entry for each of its fifteen days with at(), which throws if the
  // list is shorter.
  fields.Add("dailySettingsByType", &DailyConfig::dailySettingsByType);
}

void DailyIcons::Describe(Fields<DailyIcons>& fields) {
  fields.Add("dailyIconByType", &DailyIcons::dailyIconByType);
}

}  // namespace holdout
