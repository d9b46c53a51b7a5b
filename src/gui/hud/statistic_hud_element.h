/*
 * Declares the match counters as plain values paired with the widgets that show them. Setters
 * update both sides, and getters read the values without touching a widget.
 */
#pragma once

#include <memory>

#include "gui/framework/base_hud_element.h"

namespace holdout {

class Image;
class Label;
class ScaleBounce;
class Sprite;

/// The counters at the top of the match: players left, kills and the zone's timer.
class StatisticHUDElement final : public BaseHUDElement {
 public:
  static void Describe(Fields<StatisticHUDElement>& fields);

  void Show(bool animated) override;

  int PlayersLeftCount() const { return playersLeftCount; }
  void SetPlayersLeftCount(int value);
  int FragsCount() const { return fragsCount; }
  // Bounces on every call, so call it when there is a kill to report and not every frame.
  void SetFragsCount(int value);
  void SetRemainingTime(float seconds);
  bool IsZoneNarrowing() const { return isZoneNarrowing; }
  void SetIsZoneNarrowing(bool value);

 private:
  void OnCreate() override;

  Ref<Label> remainingTimeText;
  Ref<Label> playersLeftCountText;
  Ref<Label> fragsCountText;
  Ref<Image> timerTypeImage;
  std::shared_ptr<Sprite> narrowingZoneSprite;
  std::shared_ptr<Sprite> staticZoneSprite;
  Ref<ScaleBounce> fragsBounce;
  Ref<ScaleBounce> alivePlayersBounce;

  // These outlive any text in the labels: OnCreate writes them out again.
  int playersLeftCount = 0;
  int fragsCount = 0;
  float remainingTime = 0;  ///< Seconds.
  bool isZoneNarrowing = false;
};

}  // namespace holdout
