/*
 * Presents the outcome of a match and leads the player from it to the main menu, with or without a
 * video on the way. The place has to be set before `Initialize`, which makes the chests for it,
 * and the coins and experience before `Show`, which sends their amounts to the scatter effect. The
 * number of free chest slots decides between the claim panel and the video panel. Claiming and
 * skipping both end in `Exit`, while a watched video opens the first chest on show.
 */
#include "gui/screens/result_screen.h"

#include <fmt/core.h>
#include <algorithm>
#include <array>

#include "engine/content/fields.h"
#include "engine/ui/label.h"
#include "gui/framework/gui_manager.h"
#include "gui/hud/backpack_hud_element.h"
#include "gui/result/scatter_effect_synchronizer.h"
#include "gui/screens/menu_frame.h"
#include "match/game_manager.h"
#include "platform/ads/advertising_manager.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/connectivity/http_manager.h"
#include "progression/chests/cards_chest_controller.h"
#include "progression/chests/views/chest.h"
#include "progression/chests/views/chest_controller.h"
#include "progression/progress_analytics.h"
#include "progression/save/save_manager.h"

namespace holdout {
namespace {

// Match counts that are reported, each as an event of its own: the seventh match logs the key
// ending in 7, the eighth logs nothing, and after the sixtieth there are no more.
constexpr std::array kMilestones = {1, 3, 7, 15, 30, 60};
constexpr std::array kMatchElements = {HUDElementType::MiniMap,      HUDElementType::Backpack,
                                       HUDElementType::Statistic,    HUDElementType::AfterDeath,
                                       HUDElementType::Map,          HUDElementType::Achievement,
                                       HUDElementType::SocialButtons};

// Gives a reference into the save data, so the increment in `CountMatch` changes what `Initialize`
// then saves.
StatisticsData& Statistics() { return SaveManager::Instance().GetData().GetStatisticsData(); }

void CountMatch() {
  const int count = ++Statistics().MatchesCount;
  if (std::ranges::find(kMilestones, count) == kMilestones.end()) return;
  AnalyticsManager::LogEvent(AnalyticsKeys::UA::MATCHES_COUNT_ + std::to_string(count), {},
                             AnalyticsManager::kAttributionBackends);
}

}  // namespace

void ResultScreen::Describe(Fields<ResultScreen>& fields) {
  BaseScreen::Describe(fields);
  fields.Add("claimPanel", &ResultScreen::claimPanel).Required();
  fields.Add("adsPanel", &ResultScreen::adsPanel).Required();
  fields.Add("gridPanel", &ResultScreen::gridPanel).Required();
  fields.Add("currencyRewardValue", &ResultScreen::currencyRewardValue);
  fields.Add("currentPlace", &ResultScreen::currentPlace).Required();
  fields.Add("chestTemplate", &ResultScreen::chestTemplate).Required();
  fields.Add("coinsValue", &ResultScreen::coinsValue).Required();
  fields.Add("experienceValue", &ResultScreen::experienceValue).Required();
  fields.Add("scatterEffectSynchronizer", &ResultScreen::scatterEffectSynchronizer).Required();
  fields.Add("experienceTargetAnchor", &ResultScreen::experienceTargetAnchor).Required();
  fields.Add("coinsTargetAnchor", &ResultScreen::coinsTargetAnchor).Required();
  fields.Add("victoryDecoration", &ResultScreen::victoryDecoration).Required();
  fields.Add("ordinaryDecoration", &ResultScreen::ordinaryDecoration);
  fields.Handler("OnClaimClick", &ResultScreen::OnClaimClick);
  fields.Handler("OnExitClick", &ResultScreen::OnExitClick);
  fields.Handler("OnAdsClick", &ResultScreen::OnAdsClick);
  fields.Handler("ShowMainMenu", &ResultScreen::ShowMainMenu);
}

// Saving comes last so that the new match count is in the save.
void ResultScreen::Initialize() {
  OfferChests();
  HideMatchInterface();
  CountMatch();
  SaveManager::Instance().SaveData();
}

void ResultScreen::Show(bool animated, CloseCallback onClose) {
  ManagerInstance().HideHUDElementByType(HUDElementType::Input);
  ShowTopBar(TopBarScreen::State::ButtonsHidden);
  BaseScreen::Show(animated, std::move(onClose));
  // The effects need their targets before they are spawned, and they use the amounts stored by
  // `SetCoins` and `SetExperience`; without those calls both are 0.
  scatterEffectSynchronizer->SetTargetAnchors(*experienceTargetAnchor, *coinsTargetAnchor);
  scatterEffectSynchronizer->SpawnEffects(coinsAmount, experienceAmount);
}

void ResultScreen::Hide(bool animated) {
  ManagerInstance().HideScreenByType(ScreenType::TopBar);
  BaseScreen::Hide(animated);
}

// First place reads "YOU PLACED #1 EPIC WIN", fourth place "YOU PLACED #4". The place is also
// handed to the chest controller, for `OfferChests` to draw on.
void ResultScreen::SetPlace(int place) {
  const bool isVictory = place == 1;
  currentPlace->SetText(fmt::format("{}{}{}", PLACE_TEXT, place, isVictory ? VICTORY_TEXT : ""));
  victoryDecoration->SetActive(isVictory);
  if (ordinaryDecoration) ordinaryDecoration->SetActive(!isVictory);
  CardsChestController::Instance().SetPlayerPlace(place);
}

void ResultScreen::SetExperience(int amount) {
  experienceAmount = amount;
  experienceValue->SetText(std::to_string(amount));
}

void ResultScreen::SetCoins(int amount) {
  coinsAmount = amount;
  coinsValue->SetText(std::to_string(amount));
}

void ResultScreen::SetResult(int amount) {
  if (currencyRewardValue) currencyRewardValue->SetText(fmt::format("{}{}", RESULT_TEXT, amount));
}

void ResultScreen::Exit() {
  ClearChests();
  Hide(false);
  LeaveMatchForMenu();
}

// Unlike `Exit`, this only changes screens: it neither clears the chests nor goes through
// `LeaveMatchForMenu`.
void ResultScreen::ShowMainMenu() {
  Hide(false);
  ManagerInstance().ShowScreenByType(ScreenType::MainMenu);
  ManagerInstance().SetIsInMenu(true);
}

void ResultScreen::OnExitClick() {
  LogProgressEvent(AnalyticsKeys::GAME::SKIP_REWARD,
                   {{"match_number", Statistics().MatchesCount + 1}});
  Exit();
}

void ResultScreen::OnAdsClick() {
  // The video's callback may run after this screen is gone, so it holds a `Ref` that can be tested
  // instead of a bare `this`.
  const Ref<ResultScreen> self = this;
  if (!HttpManager::Instance().IsInternetAvaliable()) {
    // Without a connection no video is asked for, and closing the notice leaves the result screen.
    ManagerInstance().ShowScreenByType(ScreenType::NoVideo, true,
                                       [self](BaseScreen&) { self->Exit(); });
    return;
  }
  LogProgressEvent(AnalyticsKeys::GAME::SHOW_VIDEO, {{"type_video", "on_result"}});
  AdvertisingManager::Instance().ShowVideo([self](ShowVideoStatus status) {
    // Any other status changes nothing: the panel stays, and the player can try again or leave.
    if (self && status == ShowVideoStatus::Success) self->OpenVideoChest();
  });
}

void ResultScreen::OfferChests() {
  // Whatever else was left in the grid goes too: it shows this match's chests only.
  for (SceneObject* child : gridPanel->Children()) Destroy(*child);
  currentItems.clear();
  const int freeSlots =
      ChestController::MAX_CHEST_COUNT - ChestController::Instance().ChestsCount();
  // Exactly one of the two panels is on: claiming needs a free slot, and a video opens the chest
  // without one.
  claimPanel->SetActive(freeSlots > 0);
  adsPanel->SetActive(freeSlots <= 0);

  CardsChestController& controller = CardsChestController::Instance();
  CardsChestController::Chests chests = controller.CreateChestsByPlace();
  // From here on there is at least one chest, even for a place that earns none.
  if (chests.empty()) chests.push_back(controller.CreateAdsChest());
  // Shows no more chests than there are free slots, with a floor of one and a ceiling of
  // `MAX_ITEM_COUNT`. Three chests become two with four free slots and one with a single slot.
  // With no slot left one still remains, for the video to open.
  chests.resize(std::min<int>(chests.size(), std::clamp(freeSlots, 1, MAX_ITEM_COUNT)));
  for (const auto& chest : chests) {
    Chest& view = Instantiate(*chestTemplate, gridPanel);
    view.Initialize(chest, Chest::ChestState::NoBackground, false);
    currentItems.emplace_back(view);
  }
}

void ResultScreen::ClearChests() {
  for (Chest* view : currentItems) Destroy(view->Object());
  currentItems.clear();
}

void ResultScreen::HideMatchInterface() {
  GUIManager& gui = ManagerInstance();
  gui.GetHUDElement<BackpackHUDElement>(HUDElementType::Backpack).ClearSlots();
  for (const HUDElementType type : kMatchElements) gui.HideHUDElementByType(type);
  // The match goes on behind these two, and so it can end under them.
  gui.HideScreenByType(ScreenType::PausePopup);
  gui.HideScreenByType(ScreenType::ExitGame);
}

void ResultScreen::OpenVideoChest() {
  // The list is empty if the player left through `Exit` while the video was running.
  if (currentItems.empty()) return;
  // The match is stopped before the chest opens, as this path does not go through
  // `LeaveMatchForMenu`.
  GameManager::Instance().StopGame();
  Chest& view = *currentItems.front();
  view.SetState(Chest::ChestState::Opened);
  ChestController::Instance().OpenChestWithoutTimeout(view.GetCardChest());
}

}  // namespace holdout
