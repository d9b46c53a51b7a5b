#pragma once

#include <vector>

#include "gui/framework/base_screen.h"
#include "progression/player/character_level_info.h"

namespace holdout {

class Button;
class DailyChest;
class Label;

/// Offers the free chests of the player's VIP level, one at a time.
class VipScreen final : public BaseScreen {
 public:
  static void Describe(Fields<VipScreen>& fields);

  void Show(bool animated, CloseCallback onClose) override;
  void UpdateChests();
  void TryOpenChest(int index);
  bool CanOpenChestForCurrentVipLevel(int index) const { return index < info.MaxChestToOpen; }
  bool ChestsCanBeOpened() const;

 private:
  void OnCreate() override;
  void OnUpdate() override { UpdateTimer(); }
  void UpdateTimer();
  void UpdateVipInfo();
  void OnVipExperienceUpdated();

  std::vector<Ref<DailyChest>> chests;
  std::vector<Ref<Button>> chestButtons;  ///< One for each chest.
  Ref<Button> closeButton;
  Ref<Label> timer;
  Ref<SceneObject> timerRoot;

  CharacterLevelInfo info;
};

}  // namespace holdout
