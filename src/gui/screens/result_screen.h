#pragma once

#include <string_view>
#include <vector>

#include "gui/framework/base_screen.h"

namespace holdout {

class Chest;
class Label;
class ScatterEffectSynchronizer;

/// Shows how the match went and what it has earned, and hands out its chest.
class ResultScreen final : public BaseScreen {
 public:
  static constexpr int MAX_ITEM_COUNT = 2;
  static constexpr std::string_view RESULT_TEXT = "TOTAL RESULT +";
  static constexpr std::string_view VICTORY_TEXT = " EPIC WIN";
  static constexpr std::string_view PLACE_TEXT = "YOU PLACED #";

  static void Describe(Fields<ResultScreen>& fields);

  /// Before `Show`: counts the match, and makes the chest for the place that was set.
  void Initialize();
  void Show(bool animated, CloseCallback onClose) override;
  void Hide(bool animated) override;

  void SetPlace(int place);
  void SetExperience(int amount);
  void SetCoins(int amount);
  void SetResult(int amount);

  void Exit();
  void ShowMainMenu();

 private:
  void OnClaimClick() { Exit(); }
  void OnExitClick();
  void OnAdsClick();

  void OfferChests();
  void ClearChests();
  void HideMatchInterface();
  void OpenVideoChest();

  Ref<SceneObject> claimPanel;
  Ref<SceneObject> adsPanel;
  Ref<SceneObject> gridPanel;
  Ref<Label> currencyRewardValue;
  Ref<Label> currentPlace;
  Ref<Chest> chestTemplate;
  Ref<Label> coinsValue;
  Ref<Label> experienceValue;
  Ref<ScatterEffectSynchronizer> scatterEffectSynchronizer;
  Ref<SceneObject> experienceTargetAnchor;
  Ref<SceneObject> coinsTargetAnchor;
  Ref<SceneObject> victoryDecoration;   ///< Shown for the first place only.
  Ref<SceneObject> ordinaryDecoration;  ///< Shown for any other place.

  std::vector<Ref<Chest>> currentItems;
  int experienceAmount = 0;
  int coinsAmount = 0;
};

}  // namespace holdout
