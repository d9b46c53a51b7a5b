/*
 * Tracks the keys on the map so that they can be destroyed together, while the missions controller
 * decides whether keys are wanted.
 */
#include "progression/missions/pickups/daily_keys_controller.h"

#include "progression/missions/missions_controller.h"

namespace holdout {

bool DailyKeysController::AreDailyKeysAvaliable() const {
  return MissionsController::Instance().IsMissionAvaliable(MissionType::PickUpKeysFromChestsDaily);
}

void DailyKeysController::AddDailyKeyItem(Component& key) {
  // Drops keys destroyed elsewhere, so the list does not keep growing.
  std::erase_if(dailyKeyItems, [](const Ref<Component>& known) { return known.IsStale(); });
  dailyKeyItems.emplace_back(key);
}

void DailyKeysController::RemoveAllDailyKeyItems() {
  for (const Ref<Component>& key : dailyKeyItems) {
    if (key) Destroy(key->Object());
  }
  dailyKeyItems.clear();
}

}  // namespace holdout
