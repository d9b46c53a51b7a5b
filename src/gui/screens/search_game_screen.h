#pragma once

#include <optional>

#include "core/timing/timer.h"
#include "gui/framework/base_screen.h"

namespace holdout {

class LocalRoom;
class GUITimer;
class TweenRotation;

/// Looks for opponents for a moment, while the island loads.
class SearchGameScreen final : public BaseScreen {
 public:
  static void Describe(Fields<SearchGameScreen>& fields);

  void Initialize(LocalRoom& matchRoom);
  void Show(bool animated, CloseCallback onClose) override;

 private:
  void OnUpdate() override;

  RangeTimer searchDuration;
  Ref<TweenRotation> loadingRotation;
  Ref<GUITimer> searchProgress;  ///< Optional.

  Ref<LocalRoom> room;
  std::optional<Timer> searchTimer;
};

}  // namespace holdout
