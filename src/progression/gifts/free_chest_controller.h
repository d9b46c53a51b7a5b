#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/system/calendar/date_time.h"

namespace holdout {

class Image;
class Label;
class Sprite;

/// The menu's button that earns a free chest every four hours, and holds up to two.
class FreeChestController final : public Component {
 public:
  static constexpr float UNLOCK_TIME = 14400;  ///< Seconds.
  static constexpr int MAX_FREE_CHEST_COUNT = 2;
  static constexpr std::string_view FREE_CHEST_TIME_STAMP_KEY = "FreeChestTimeStamp";
  static constexpr std::string_view FREE_CHEST_CURRENT_TIME_KEY = "FreeChestCurrentTime";
  static constexpr std::string_view FREE_CHEST_CURRENT_COUNT_KEY = "FreeChestCurrentCount";
  static constexpr std::string_view T_NEXT_IN = "NEXT IN:";
  static constexpr std::string_view T_OPEN = "OPEN";

  static void Describe(Fields<FreeChestController>& fields);

  int CurrentCount() const { return currentCount; }
  /// Seconds to the next chest.
  double CurrentTime() const { return currentTime; }
  void OnFreeChestClick();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { Save(); }
  void OnUpdate() override { CatchUp(); }
  void CatchUp();
  void Show();
  void Save() const;

  Ref<Image> currentChestIcon;
  std::vector<std::shared_ptr<Sprite>> chestIconSprites;  ///< By the number of chests that wait.
  Ref<SceneObject> smallTextsRoot;
  std::vector<Ref<Label>> smallTexts;
  std::vector<Ref<Label>> bigTexts;

  DateTime timeStamp;  ///< When the two values below were true.
  double currentTime = UNLOCK_TIME;
  int currentCount = 0;
};

}  // namespace holdout
