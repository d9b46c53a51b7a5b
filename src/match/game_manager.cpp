/*
 * Sets up the application and holds the services that a match shares. Creation prepares the
 * platform, the screen and the badges; Initialize hangs the two overlays on the camera; the start
 * opens the main menu and records the session. StartGame then builds a room from a template and
 * StopGame leaves and destroys it. While enabled, the manager also draws a debug overlay with the
 * frame rate and a character picker.
 */
#include "match/game_manager.h"

#include <fmt/core.h>
#include <algorithm>
#include <array>

#include "characters/character_settings.h"
#include "characters/emotes/graffity_cleaner.h"
#include "combat/loot/crates/coins_limiter.h"
#include "combat/weapons/weapons_controller.h"
#include "core/batching/tm_batching_manager.h"
#include "core/debug/custom_debug.h"
#include "core/debug/custom_gui.h"
#include "core/textures/tm_manager.h"
#include "core/textures/tm_settings.h"
#include "engine/content/fields.h"
#include "engine/render/frame/camera.h"
#include "engine/system/screen.h"
#include "engine/system/time.h"
#include "engine/ui/debug/debug_gui.h"
#include "gui/badges/gui_notification_system.h"
#include "gui/framework/gui_manager.h"
#include "gui/input/input_handlers_controller.h"
#include "match/camera/camera_zone_effect.h"
#include "match/games_enumerator.h"
#include "match/room/local_room.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/bridge/zr_activity.h"
#include "progression/chests/cards_chest_controller.h"
#include "progression/chests/chest_type.h"
#include "progression/save/save_manager.h"

namespace holdout {

namespace {

constexpr int kTargetFrameRate = 60;
constexpr std::array kSessionMilestones{3, 10, 15, 20, 30};
constexpr std::array kVipChests{ChestType::vip1, ChestType::vip2, ChestType::vip3, ChestType::vip4,
                                ChestType::vip5};

constexpr float kOverlayDesignWidth = 1920;
/// Right of the pause, emote and controls buttons, in units of the interface, and level with them.
constexpr Vec2 kFpsPlace{396, 75};
constexpr Vec2 kFpsSize{120, 30};
constexpr Rect kCharacterButton{1100, 200, 300, 75};
constexpr DebugStyle kFpsStyle{.fontSize = 30, .color = {1, 0, 1, 1}};

void InitializeGUINotifications() {
  GUINotificationSystem& badges = GUINotificationSystem::Instance();
  constexpr int kVip = GUINotificationIDs::VIP_LEVEL;
  // The root comes first because the badge of each chest is attached to it, under an id made of
  // kVip plus the chest's value.
  GUINotificationObject& root = badges.AddGUINotificationObject(kVip, nullptr, true);
  for (const ChestType chest : kVipChests) {
    badges.AddGUINotificationObject(kVip + static_cast<int>(chest), &root, false);
  }
}

void CountSession(StatisticsData& statistics) {
  // Incremented before use, so a count of 0 is reported as session 1.
  const int count = ++statistics.SessionsCount;
  // Session 10 logs a milestone event with 10 at the end of its name as well as the session start;
  // session 11 logs the start alone.
  if (std::ranges::count(kSessionMilestones, count) > 0) {
    AnalyticsManager::LogEvent(AnalyticsKeys::UA::SESSION_COUNT_ + std::to_string(count), nullptr,
                               AnalyticsManager::kAttributionBackends);
  }
  AnalyticsManager::LogEvent(
      AnalyticsKeys::GAME::SESSION_START,
      {{"session_number", count}, {"sec_in_game", statistics.GetSecondsFromStart()}},
      AnalyticsManager::kGameBackends);
}

}  // namespace

void GameManager::Describe(Fields<GameManager>& fields) {
  fields.Add("inputHandlersController", &GameManager::inputHandlersController).Required();
  fields.Add("charactersSettingsHandler", &GameManager::charactersSettingsHandler).Required();
  fields.Add("weaponsControllerPrefab", &GameManager::weaponsControllerPrefab).Required();
  fields.Add("room", &GameManager::room).Required();
  fields.Add("cameraZoneEffectPrefab", &GameManager::cameraZoneEffectPrefab).Required();
  fields.Add("cameraHiddenEffectPrefab", &GameManager::cameraHiddenEffectPrefab).Required();
  fields.Add("cardsChestController", &GameManager::cardsChestController).Required();
}

void GameManager::OnCreate() {
  BaseManager::OnCreate();
  ZrActivity::SetDebugEnable(CustomDebug::Enable());
  Instantiate(*cardsChestController);
  Screen::SetAllowedOrientations({.portrait = false, .portraitUpsideDown = false});
  InitializeGUINotifications();
}

void GameManager::Initialize(ManagerBaseObject* baseObject) {
  BaseManager::Initialize(baseObject);
  // Both overlays become children of the camera object, so they move along with it.
  SceneObject& camera = CameraInstance().Object();
  zoneEffect = Instantiate(*cameraZoneEffectPrefab, &camera);
  hiddenEffect = Instantiate(*cameraHiddenEffectPrefab, &camera);
  // Hides the overlay at once, whatever state its prefab has, instead of leaving that to its
  // timer.
  hiddenEffect->SetEffectIsEnabled(false);
}

void GameManager::OnStart() {
  Screen::SetTargetFrameRate(kTargetFrameRate);
  // The start of the application is recorded with the save data, before any manager starts.
  StatisticsData& statistics = SaveManager::Instance().GetData().GetStatisticsData();
  GUIManager::Instance().ShowScreenByType(ScreenType::MainMenu, false);
  CountSession(statistics);
}

void GameManager::OnLateUpdate() {
  tmManager::Instance().Flush();
  if (tmSettings::Instance().batching) {
    tmBatchingManager::Instance().Flush(tmBatchingManager::VERTEX_PER_FRAME_LIMIT);
  }
}

void GameManager::OnQuit() {
  // Closing the application in the middle of a match still records how that match ended.
  if (currentRoom) currentRoom->LogFinish("close_app");
}

// Created on the first request, under this object; later calls give the same instance.
WeaponsController& GameManager::GetWeaponsController() {
  if (!weaponsController) weaponsController = Instantiate(*weaponsControllerPrefab, &Object());
  return *weaponsController;
}

void GameManager::StartGame(int locationIdx) {
  // Assigned before the room is initialized, so code that runs during Initialize can already reach
  // it through Room().
  currentRoom = Instantiate(*room, kZero, kNoRotation);
  currentRoom->Initialize(locationIdx);
  CoinsLimiter::Instance().ResetCoinsAmount();
  GamesEnumerator& games = GamesEnumerator::Instance();
  // Raised after the room is set up, so a read during its Initialize still gives the count without
  // this match.
  games.SetGamesCount(games.GamesCount() + 1);
}

void GameManager::StopGame() {
  if (currentRoom) {
    // Leaving comes before Destroy, while the room can still do its own work.
    currentRoom->Leave();
    Destroy(currentRoom->Object());
  }
  // Outside the condition, so graffities are cleaned even when no room exists.
  GraffityCleaner::Instance().CleanGraffities();
}

void GameManager::OnEnable() {
  // Paired with OnDisable, so a disabled manager draws nothing.
  CustomGUI::OnDebugGUI().Subscribe(this, &GameManager::DrawDebugGUI);
}

void GameManager::OnDisable() {
  CustomGUI::OnDebugGUI().Unsubscribe(this, &GameManager::DrawDebugGUI);
}

void GameManager::DrawDebugGUI() {
  // Half the label's height is taken off to centre it on the place: at a scale of 1 it starts at y
  // = 75 - 15 = 60.
  const Vec2 fps = kFpsPlace * CustomGUI::InterfaceScale() - Vec2(0, kFpsSize.y / 2);
  // The unscaled delta keeps the figure independent of the game's time scale: 0.02 s shows as 50
  // FPS.
  DebugGui::Label({fps.x, fps.y, kFpsSize.x, kFpsSize.y},
                  fmt::format("{:.0f} FPS", 1 / Time::UnscaledDelta()), kFpsStyle);

  // The button keeps its proportions to the screen's width: at 960 pixels the scale is 0.5, and
  // the button goes from (550, 100) to (700, 137.5).
  const float scale = Screen::Size().x / kOverlayDesignWidth;
  const Rect button =
      Rect::FromCorners(kCharacterButton.Min() * scale, kCharacterButton.Max() * scale);
  if (DebugGui::Button(button, "Switch CHARACTER")) showGUICharacter = !showGUICharacter;
  if (showGUICharacter) DrawCharacterList(button);
}

void GameManager::DrawCharacterList(const Rect& below) {
  // Shark's value serves as the number of rows, so the list relies on the types running from 1 up
  // to Shark without gaps. A type added after it would not be listed.
  constexpr int kRows = static_cast<int>(CharacterType::Shark);
  constexpr int kRowsInView = 5;
  const Rect view{below.x, below.Max().y, below.width, below.height * kRowsInView};
  // The position returned has to be kept, because the list is drawn afresh in each call and would
  // otherwise not stay scrolled.
  scrollCharacterPosition =
      DebugGui::BeginScroll(view, scrollCharacterPosition, {below.width, below.height * kRows});
  for (int row = 0; row < kRows; ++row) {
    // Rows start at 0 and the listed types at 1.
    const auto type = static_cast<CharacterType>(row + 1);
    const Rect button{0, below.height * static_cast<float>(row), below.width, below.height};
    if (DebugGui::Button(button, fmt::format("Get {}", EnumName(type)))) {
      SaveManager::Instance().GetData().GetPlayerData().SetSelectedCharacter(type);
    }
  }
  DebugGui::EndScroll();
}

}  // namespace holdout
