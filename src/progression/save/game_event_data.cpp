#include "progression/save/game_event_data.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace holdout {
namespace {

constexpr int kHoursToFirstFreeChest = 6;

}  // namespace

void GameEventData::Describe(Fields<GameEventData>& fields) {
  fields.Add("nextFreeChestSetTime", &GameEventData::nextFreeChestSetTime);
  fields.Add("nextFreeChestTime", &GameEventData::nextFreeChestTime);
  fields.Add("openedFreeChests", &GameEventData::openedFreeChests);
  fields.Add("activeNotificationsIDs", &GameEventData::activeNotificationsIDs);
}

GameEventData::GameEventData()
    : nextFreeChestSetTime(DateTime::Now().AddHours(kHoursToFirstFreeChest)),
      nextFreeChestTime(nextFreeChestSetTime) {}

bool GameEventData::IsNotificationActive(int id) const {
  return std::ranges::count(activeNotificationsIDs, id) > 0;
}

void GameEventData::SetNotificationActive(int id, bool isActive) {
  if (!isActive) {
    std::erase(activeNotificationsIDs, id);
  } else if (!IsNotificationActive(id)) {
    activeNotificationsIDs.push_back(id);
  }
}

}  // namespace holdout
