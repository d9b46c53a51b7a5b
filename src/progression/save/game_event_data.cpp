/*
 * Times the free chests with two stamps: nextFreeChestTime says when the next one may be opened,
 * nextFreeChestSetTime when the current cycle ends. UpdateFreeChests clears the opened list only
 * while that end lies in the past, and OpenFreeChest moves a past end 24 hours on. The update
 * therefore has to run before the first opening of a new cycle, or the old indexes stay in the
 * list and count towards the new one.
 */
#include "progression/save/game_event_data.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "progression/utc_stamp.h"

namespace holdout {
namespace {

constexpr int kHoursToFirstFreeChest = 6;
constexpr int kHoursPerCycle = 24;

}  // namespace

void GameEventData::Describe(Fields<GameEventData>& fields) {
  fields.Add("nextFreeChestSetTime", &GameEventData::nextFreeChestSetTime);
  fields.Add("nextFreeChestTime", &GameEventData::nextFreeChestTime);
  fields.Add("openedFreeChests", &GameEventData::openedFreeChests);
  fields.Add("activeNotificationsIDs", &GameEventData::activeNotificationsIDs);
}

// Members are initialized in the order of their declaration, so nextFreeChestSetTime has to stay
// declared before nextFreeChestTime, which copies it.
GameEventData::GameEventData()
    : nextFreeChestSetTime(DateTime::UtcNow().AddHours(kHoursToFirstFreeChest)),
      nextFreeChestTime(nextFreeChestSetTime) {}

void GameEventData::RepairAfterLoading() {
  const DateTime latest = DateTime::UtcNow().AddHours(kHoursPerCycle);
  nextFreeChestSetTime = std::min(AsUtc(nextFreeChestSetTime), latest);
  nextFreeChestTime = std::min(AsUtc(nextFreeChestTime), latest);
}

bool GameEventData::IsChestOpened(int index) const {
  return std::ranges::count(openedFreeChests, index) > 0;
}

bool GameEventData::IsFreeChestReady() const { return nextFreeChestTime < DateTime::UtcNow(); }

void GameEventData::OpenFreeChest(int index, int chestsInCycle, TimeSpan cooldown) {
  const DateTime now = DateTime::UtcNow();
  openedFreeChests.push_back(index);
  if (nextFreeChestSetTime < now) nextFreeChestSetTime = now.AddHours(kHoursPerCycle);
  // The count includes the chest just added. With three chests in a cycle and a cooldown of 4
  // hours, a cycle begun at 08:00 offers the second at 12:00; opening the third sets the wait to
  // 08:00 the next day.
  nextFreeChestTime = ChestsOpened() >= chestsInCycle ? nextFreeChestSetTime : now + cooldown;
  FreeChestIsOpened();
}

void GameEventData::UpdateFreeChests() {
  if (nextFreeChestSetTime < DateTime::UtcNow()) openedFreeChests.clear();
}

void GameEventData::ResetFreeChests() {
  // A second in the past, because both the readiness check and UpdateFreeChests ask for a time
  // strictly before now.
  nextFreeChestSetTime = DateTime::UtcNow().AddSeconds(-1);
  nextFreeChestTime = nextFreeChestSetTime;
  openedFreeChests.clear();
}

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
