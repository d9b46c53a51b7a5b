/*
 * Runs the free chests: the schedule in the save data tells which are opened and when the next is
 * ready, the VIP table tells how many the player may have, and the chest views get their states
 * from both. A click goes to TryOpenChest, which updates the schedule, opens the view, redraws and
 * saves. The timer is checked each frame and redraws the chests as a wait ends. The level info is
 * a copy, taken anew by UpdateVipInfo.
 */
#include "progression/vip/vip_screen.h"

#include "core/timing/time_span_extension.h"
#include "engine/content/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "progression/missions/views/daily_chest.h"
#include "progression/progress_analytics.h"
#include "progression/save/save_manager.h"
#include "progression/upgrades/upgrade_manager.h"
#include "progression/vip/vip_experience_settings.h"

namespace holdout {
namespace {

GameEventData& Schedule() { return SaveManager::Instance().GetData().GetGameEventData(); }

const VipExperienceSettings& Settings() {
  return UpgradeManager::Instance().GetVipExperienceSettings();
}

}  // namespace

void VipScreen::Describe(Fields<VipScreen>& fields) {
  BaseScreen::Describe(fields);
  fields.Add("chests", &VipScreen::chests);
  fields.Add("chestButtons", &VipScreen::chestButtons);
  fields.Add("closeButton", &VipScreen::closeButton).Required();
  fields.Add("timer", &VipScreen::timer).Required();
  fields.Add("timerRoot", &VipScreen::timerRoot).Required();
}

void VipScreen::OnCreate() {
  closeButton->OnClick.Subscribe(this, [this] { Hide(true); });
  for (int index = 0; index < std::ssize(chests); ++index) {
    // The index ties a chest's view, its button and its place in the schedule together, so both
    // lists must have the same order. With fewer buttons than chests, `at` throws.
    chestButtons.at(index)->OnClick.Subscribe(this, [this, index] { TryOpenChest(index); });
    chests[index]->Initialize();
  }
  PlayerData& player = SaveManager::Instance().GetData().GetPlayerData();
  player.VipExperienceUpdated.Subscribe(this, &VipScreen::OnVipExperienceUpdated);
  // Fills the info before the first experience event, which compares the new level with it.
  UpdateVipInfo();
}

void VipScreen::Show(bool animated, CloseCallback onClose) {
  BaseScreen::Show(animated, std::move(onClose));
  UpdateChests();
}

bool VipScreen::ChestsCanBeOpened() const { return Schedule().IsFreeChestReady(); }

void VipScreen::UpdateVipInfo() { info = Settings().CurrentLevelInfo(); }

void VipScreen::UpdateChests() {
  using enum DailyChest::ChestState;
  Schedule().UpdateFreeChests();
  UpdateVipInfo();
  for (int index = 0; index < std::ssize(chests); ++index) {
    // Opened wins over the level, and the level over the wait: with a MaxChestToOpen of 2, index 2
    // is Unavailable even when chests are ready, unless it is already opened.
    if (Schedule().IsChestOpened(index)) {
      chests[index]->SetState(Opened);
    } else if (!CanOpenChestForCurrentVipLevel(index)) {
      chests[index]->SetState(Unavailable);
    } else {
      chests[index]->SetState(ChestsCanBeOpened() ? Unlocked : Locked);
    }
  }
}

void VipScreen::UpdateTimer() {
  if (!ChestsCanBeOpened()) {
    timerRoot->SetActive(true);
    timer->SetText("NEXT CHEST:  " + TimeSpanExtension::ToHHMMSS(Schedule().NextFreeChestTime() -
                                                                 DateTime::UtcNow()));
  } else if (timerRoot->IsActiveSelf()) {
    // The active root also marks that a wait was showing, so the chests are redrawn once as it
    // ends and not in every frame.
    timerRoot->SetActive(false);
    UpdateChests();
  }
}

void VipScreen::TryOpenChest(int index) {
  DailyChest& chest = *chests.at(index);
  if (chest.State() != DailyChest::ChestState::Unlocked) return;

  // The cycle may have ended while the screen was open.
  Schedule().UpdateFreeChests();
  Schedule().OpenFreeChest(index, info.MaxChestToOpen,
                           TimeSpan::FromMinutes(Settings().OpenChestTimeout()));
  if (const auto name = chest.AnalyticsName()) {
    LogProgressEvent(AnalyticsKeys::GAME::GET_FREE_CHEST, {{"get_free_chest", *name}});
  }
  chest.Open();
  UpdateChests();
  if (Schedule().ChestsOpened() == info.MaxChestToOpen)
    LogProgressEvent(AnalyticsKeys::GAME::DAILY_VIP_COMPLETE);
  SaveManager::Instance().SaveData();
}

void VipScreen::OnVipExperienceUpdated() {
  const int previousLevel = info.Level;
  UpdateVipInfo();
  // The info is refreshed even when the level stays, since the number of chests can change between
  // two levels. Only a change of level, up or down, resets the schedule.
  if (info.Level == previousLevel) return;
  Schedule().ResetFreeChests();
  UpdateChests();
}

}  // namespace holdout
