#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/system/calendar/date_time.h"
#include "gui/framework/base_screen.h"
#include "progression/gifts/daily_config.h"
#include "progression/last_created.h"

namespace holdout {

class Gift;

/// The calendar of fifteen gifts, one to a day; the last repeats. What can be claimed is decided
/// once, when the screen is created.
class DailyGiftScreen final : public BaseScreen, public LastCreated<DailyGiftScreen> {
 public:
  static constexpr std::string_view CURRENT_DAY_KEY = "CurrentDay";
  static constexpr std::string_view SAVE_DAY_KEY = "SaveDay";
  static constexpr int MAX_DAY_COUNT = 15;
  static constexpr int ORANGE_PER_DAY = 5;

  static void Describe(Fields<DailyGiftScreen>& fields);

  bool IsGiftAvaliable() const;
  /// Until the next local midnight, when a new date brings a new gift.
  TimeSpan TimeToNextGift() const;
  /// Pays today's gift and returns to the menu.
  void Claim(const DailySettingsByType& dailySettings);

  void Show(bool animated, CloseCallback onClose) override;
  void Hide(bool animated) override;
  void OnCloseClick();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void AddGift(int day, bool isTodaysGiftLeft);

  Ref<SceneObject> grid;
  Ref<Gift> giftTemplate;
  std::shared_ptr<DailyConfig> dailyConfig;

  std::vector<Ref<Gift>> gifts;
  int currentDay = 0;     ///< The index of the next gift.
  Ref<Gift> currentGift;  ///< The one that waits for tomorrow.
};

}  // namespace holdout
