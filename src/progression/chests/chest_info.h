#pragma once

#include "engine/system/calendar/date_time.h"
#include "progression/chests/chest_type.h"

namespace holdout {

template <class T>
class Fields;

/// What is stored of a chest in a slot.
struct ChestInfo {
  static void Describe(Fields<ChestInfo>& fields);

  ChestType chestType = ChestType::Wood;
  DateTime startTime;  ///< UTC; the zero date until unpacking starts.
  int chestPosition = 0;
};

}  // namespace holdout
