/*
 * Works out a chest's remaining time from its stored start time and the server's clock, so nothing
 * has to count down and the wait goes on while the game is closed. Starting, shortening and
 * finishing the wait are all changes to that start time, and they go through StoreStartTime to the
 * controller's stored record. Opening a chest leads to GrantChestContents, which counts it, rolls
 * the cards, applies them and saves.
 */
#include "progression/chests/card_chest.h"

#include <algorithm>

#include "platform/connectivity/http_manager.h"
#include "progression/chests/cards_chest_controller.h"
#include "progression/chests/chest_stuff_distribution.h"
#include "progression/chests/views/chest.h"
#include "progression/missions/missions_controller.h"
#include "progression/save/save_manager.h"
#include "progression/upgrades/upgrade_identifier_by_color.h"

namespace holdout {
namespace {

DateTime ServerTime() { return HttpManager::Instance().GetTimeHTTP().Time(); }

}  // namespace

// Must come before any question about time or price, since the distribution and the controller are
// used unchecked. The controller calls it again to refresh a known chest, and the view set by
// SetChest survives that.
void CardChest::Initialize(std::shared_ptr<ChestStuffDistribution> distribution,
                           CardsChestController& controller, const ChestInfo& info) {
  chestStuffDistribution = std::move(distribution);
  chestController = controller;
  chestInfo = info;
}

void CardChest::SetChest(Chest* view) { chest = view; }

TimeSpan CardChest::Duration() const {
  // In whole seconds, or the 0.05 hours of a float would show as "3M" and a hair.
  return TimeSpan::FromSeconds(std::round(chestStuffDistribution->HoursToUnpack() * 3600.0));
}

TimeSpan CardChest::TimeToUnpack() const {
  if (!IsActivated()) return Duration();
  // A start ahead of the clock counts as no time elapsed, so the wait never exceeds the full
  // duration. A 3 hour chest started 1 hour ago has 2 hours left.
  const TimeSpan elapsed = std::max(TimeSpan(), ServerTime() - chestInfo.startTime);
  return std::max(TimeSpan(), Duration() - elapsed);
}

int CardChest::GemsToUnpack() const {
  return chestStuffDistribution->GetUnpackGemsAmount(
      static_cast<float>(TimeToUnpack().TotalHours()));
}

void CardChest::Activate() {
  if (chest) chest->Activate();
  // A running chest keeps its start time, because the controller also activates chests that were
  // started earlier; a new stamp would restart their wait.
  if (!IsActivated()) StoreStartTime(ServerTime());
}

void CardChest::DecreaseTime(float seconds) {
  // An earlier start means more time elapsed: with 600 seconds, a chest started an hour ago counts
  // as started 70 minutes ago.
  if (IsActivated()) StoreStartTime(chestInfo.startTime.AddSeconds(-seconds));
}

void CardChest::AnnulTimeToUnpack() {
  // Moving the start back by a whole duration leaves no time, even for a chest started this
  // moment. An unstarted chest counts from now, and so becomes started and finished at once.
  StoreStartTime((IsActivated() ? chestInfo.startTime : ServerTime()) - Duration());
}

void CardChest::BringStartTimeBackToNow() {
  const DateTime now = ServerTime();
  if (IsActivated() && chestInfo.startTime > now) StoreStartTime(now);
}

void CardChest::StoreStartTime(DateTime time) {
  chestInfo.startTime = time;
  // The controller finds the record by slot, so a chest that only claims slot 0 would overwrite
  // the start time of the chest really stored there.
  chestController->UpdateChestInfos(chestInfo);
}

std::optional<std::vector<CardInfo>> CardChest::TryToGetStuff() {
  if (TimeToUnpack() > TimeSpan()) return std::nullopt;
  // Removes only the stored record; the chest object stays in the controller's list until Remove
  // is called.
  chestController->DeleteChest(chestInfo.chestPosition);
  return GetStuffWithoutTimer();
}

std::vector<CardInfo> CardChest::GetStuffWithoutTimer() {
  return GrantChestContents(chestInfo.chestType);
}

void CardChest::UpdateStuffInPlayerPrefs(std::span<const CardInfo> cards) {
  UpgradeIdentifierByColor::Instance().SetUpgrade(cards);
}

std::vector<CardInfo> GrantChestContents(ChestType type) {
  MissionsController::Instance().AddValue(MissionType::OpenChestsAchievement, 1);
  MissionsController::Instance().AddValue(MissionType::OpenChestsDaily, 1);
  std::vector<CardInfo> cards = CardsChestController::Instance().GetChestStuffValues(type);
  CardChest::UpdateStuffInPlayerPrefs(cards);
  // The missions counted above live in the save file, the contents in the preferences; both
  // reach the disk with whatever took the chest away.
  SaveManager::Instance().SaveData();
  return cards;
}

}  // namespace holdout
