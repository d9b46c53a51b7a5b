#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "engine/system/calendar/date_time.h"

namespace holdout {

template <class T>
class Fields;

/// The saved state of the free VIP chests and of the menu's badges.
class GameEventData {
 public:
  static void Describe(Fields<GameEventData>& fields);
  /// No wait of more than a cycle from now, which is the most the game ever sets: times from a
  /// clock that ran ahead would otherwise lock the chests until the clock catches up with them.
  /// The times are kept in UTC; older saves wrote them in local time.
  void RepairAfterLoading();

  GameEventData();

  Event<> FreeChestIsOpened;

  /// UTC.
  DateTime NextFreeChestTime() const { return nextFreeChestTime; }
  const std::vector<int>& OpenedChests() const { return openedFreeChests; }
  int ChestsOpened() const { return static_cast<int>(openedFreeChests.size()); }
  bool IsChestOpened(int index) const;
  bool IsFreeChestReady() const;
  /// The next waits for the cooldown or, after the last of the cycle, for the cycle's end.
  void OpenFreeChest(int index, int chestsInCycle, TimeSpan cooldown);
  /// Forgets what was opened in a cycle that is over.
  void UpdateFreeChests();
  /// Makes every chest ready at once.
  void ResetFreeChests();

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
