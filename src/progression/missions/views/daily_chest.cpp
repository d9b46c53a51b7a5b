/*
 * Shows a chest in its current state and, when an unlocked one is clicked, grants and displays its
 * contents. SetState drives the badge, the roots and the outline together, so state changes should
 * go through it. Opening a chest records it in the missions data, in the list that the daily reset
 * clears.
 */
#include "progression/missions/views/daily_chest.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "gui/badges/gui_notification_system.h"
#include "gui/framework/gui_manager.h"
#include "gui/screens/open_chest_screen.h"
#include "progression/chests/card_chest.h"
#include "progression/save/save_manager.h"

namespace holdout {
namespace {

void ShowIfWired(SceneObject* root, bool isShown) {
  if (root != nullptr) root->SetActive(isShown);
}

}  // namespace

void DailyChest::Describe(Fields<DailyChest>& fields) {
  BaseChest::Describe(fields);
  fields.Add("defaultRoot", &DailyChest::defaultRoot);
  fields.Add("openedRoot", &DailyChest::openedRoot);
  fields.Add("lockedRoot", &DailyChest::lockedRoot);
  fields.Add("unavailableRoot", &DailyChest::unavailableRoot);
  fields.Add("outline", &DailyChest::outline);
  fields.Add("outlineColors", &DailyChest::outlineColors);
  fields.Add("chestType", &DailyChest::chestType);
  fields.Add("notification", &DailyChest::notification);
}

void DailyChest::Initialize() {
  if (notification) notification->Initialize(*this);
}

void DailyChest::SetState(ChestState value) {
  using enum ChestState;
  state = value;
  UpdateBadge();
  // A locked chest that has no root of its own is shown with the default one.
  ShowIfWired(defaultRoot, state == Unlocked || (state == Locked && !lockedRoot));
  ShowIfWired(openedRoot, state == Opened);
  ShowIfWired(lockedRoot, state == Locked);
  ShowIfWired(unavailableRoot, state == Unavailable);
  if (!outline) return;
  outline->Object().SetActive(state == Locked || state == Unlocked);
  // A state without a colour in the table leaves the outline with the colour it had.
  if (const Color* color = outlineColors.TryGetValue(state)) outline->SetColor(*color);
}

void DailyChest::UpdateBadge() {
  if (!notification) return;
  // The other states leave the badge as it is.
  if (state == ChestState::Unlocked) {
    const int id =
        GUINotificationSystem::GetNotificationID(GUINotificationIDs::VIP_LEVEL, chestType);
    GUINotificationSystem::Instance().GetGUINotificationObject(id).ActivateObject(true);
  } else if (state == ChestState::Opened) {
    OnNotificationDeactivated();
  }
}

std::optional<std::string> DailyChest::AnalyticsName() const {
  // Counts from 1 at the first type of a range, so progress1 gives "chest_1" and vip1 gives
  // "vip_chest_1". This needs the types of a range to have consecutive numbers.
  const auto numberFrom = [this](ChestType first) {
    return std::to_string(static_cast<int>(chestType) - static_cast<int>(first) + 1);
  };
  using enum ChestType;
  if (chestType >= progress1 && chestType <= progress3) return "chest_" + numberFrom(progress1);
  if (chestType >= vip1 && chestType <= vip5) return "vip_chest_" + numberFrom(vip1);
  return std::nullopt;
}

void DailyChest::OnChestClick() {
  BaseChest::OnChestClick();
  if (state == ChestState::Unlocked) Open();
}

void DailyChest::Open() {
  // The state changes before anything is granted, so a further click no longer finds the chest
  // unlocked.
  SetState(ChestState::Opened);
  const std::vector<CardInfo> cards = GrantChestContents(chestType);
  SaveManager& saves = SaveManager::Instance();
  saves.GetData().GetMissionsData().OpenedQuestChestIndexes().push_back(chestType);
  // Saved before the screen appears, so leaving the game while it is showing does not undo the
  // opening. The screen only displays cards that are already granted.
  saves.SaveData();

  auto& screen = GUIManager::Instance().GetScreen<OpenChestScreen>(ScreenType::OpenChest);
  screen.Initialize(cards);
  screen.SetChestByType(*this);
  screen.Show(false, {});
}

}  // namespace holdout
