#pragma once

#include <algorithm>

#include "engine/system/screen.h"
#include "engine/ui/rect_transform.h"
#include "platform/connectivity/http_manager.h"
#include "progression/chests/cards_chest_controller.h"
#include "progression/chests/views/chest_controller.h"
#include "progression/missions/missions_controller.h"
#include "progression/save/save_manager.h"
#include "progression/upgrades/upgrade_manager.h"
#include "support/test_game.h"

namespace holdout {

inline Data& Saved() { return SaveManager::Instance().GetData(); }
inline CardsChestController& Chests() { return CardsChestController::Instance(); }
inline MissionsController& Missions() { return MissionsController::Instance(); }
inline int Gold() { return UpgradeManager::Instance().GetGoldCount(); }
inline int Gems() { return UpgradeManager::Instance().GetGemsCount(); }

inline const UpgradeIdentifier& CardOf(CharacterType type) {
  return *UpgradeManager::Instance().GetUpgradeIdentifierByType(type);
}

inline bool Shows(const Driver& game, std::string_view text) {
  return std::ranges::count(game.Widgets(), text, &Driver::Widget::text) > 0;
}

/// Clicks the middle of an object that has no name of its own.
inline void ClickOn(Driver& game, SceneObject& object) {
  game.RunFrames();
  const RectTransform& rect = RectTransform::Of(object);
  const Vec2 point = rect.LocalToScreen(rect.GetRect().Center());
  game.Click(Vec2(point.x, static_cast<float>(Screen::Size().y) - point.y));
  game.RunFrames(2);
}

inline void ClickSlot(Driver& game, int slot) {
  ClickOn(game,
          Scenes::FindFirst<ChestController>()->Object().FindDescendant("ChestSlots")->Child(slot));
}

/// Taps through an opened chest, and gives the number of cards that it held.
inline int TapThroughChest(Driver& game) {
  int taps = 0;
  for (; game.Has("OpenChestScreen") && taps < 20; ++taps) game.Click("OpenChest/Hint");
  game.RunFrames(2);
  return taps - 1;
}

/// Quits, and is back at the menu that much later.
inline void ComeBackAfter(Driver& game, double hours) {
  game.Quit();
  game.SkipHours(hours);
  game.Restart();
  game.RunFrames(6);
}

/// The real game at its main menu, once the time has arrived.
class MenuGame : public TestGame {
 public:
  explicit MenuGame(DriverOptions options = {}) : TestGame(std::move(options)) { RunFrames(6); }

  /// As if the window had been in the background for that long.
  void RefocusAfter(double hours) {
    SkipHours(hours);
    HttpManager::Instance().GetTimeHTTP().GetTime(false);
    RunFrames(5);
  }

  /// A chest of just that type, past the scripted ones of a new player.
  std::shared_ptr<CardChest> GiveChest(ChestType type, int slot) {
    Saved().GetStatisticsData().CreatedChestsCount = 100;
    return Chests().CreateChest(type, slot);
  }
};

}  // namespace holdout
