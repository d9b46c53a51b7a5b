#pragma once

#include <memory>
#include <vector>

#include "engine/content/table.h"

namespace holdout {

class Sprite;
template <class T>
class Fields;

/// The last three only choose the picture of a gift that has been claimed.
enum class GiftType {
  none = 0,
  gold = 1,
  gem = 2,
  chest = 3,
  goldClaimed = 4,
  gemClaimed = 5,
  chestClaimed = 6,
};

/// The gift of one day.
struct DailySettingsByType {
  static void Describe(Fields<DailySettingsByType>& fields);

  GiftType type = GiftType::none;
  int amount = 0;
};

/// The gifts of the calendar, in order.
struct DailyConfig {
  static void Describe(Fields<DailyConfig>& fields);

  std::vector<DailySettingsByType> dailySettingsByType;
};

struct DailyIcons {
  static void Describe(Fields<DailyIcons>& fields);

  Table<GiftType, std::shared_ptr<Sprite>> dailyIconByType;
};

}  // namespace holdout
