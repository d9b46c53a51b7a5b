#pragma once

#include <vector>

#include "engine/system/date_time.h"

namespace holdout {

template <class T>
class Fields;

/// The saved state of the free VIP chests and of the menu's badges.
class GameEventData {
 public:
  static void Describe(Fields<GameEventData>& fields);

  GameEventData();

  DateTime NextFreeChestTime() const { return nextFreeChestTime; }
  const std::vector<int>& OpenedChests() const { return openedFreeChests; }

  const std::vector<int>& ActiveNotificationsIDs() const { return activeNotificationsIDs; }
  bool IsNotificationActive(int id) const;
  void SetNotificationActive(int id, bool isActive);

 private:
  DateTime nextFreeChestSetTime;
  DateTime nextFreeChestTime;
  std::vector<int> openedFreeChests;
  std::vector<int> activeNotificationsIDs;  ///< Each once.
};

}  // namespace holdout
