#pragma once

#include <array>
#include <vector>

#include "core/behaviour/base_behaviour.h"
#include "gui/indicators/indicator.h"

namespace holdout {

class IndicatorHUD;

/// Keeps the markers' records, and lets one expire when nobody has asked for it for a moment.
class CharacterIndicatorHandler final : public BaseBehaviour {
 public:
  static constexpr int MAX_INDICATORS_COUNT = 50;

  static void Describe(Fields<CharacterIndicatorHandler>& fields);

  /// Shows the marker or keeps it alive. Ignored while every record is in use.
  void EnableIndicator(SceneObject& owner, Indicator::Types kind);
  void RemoveIndicator(Indicator& indicator);
  void RemoveIndicatorsByOwner(const SceneObject& owner);

  const std::vector<Indicator*>& EnabledIndicators() const { return enabledIndicators; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  Indicator* FindOrAdd(SceneObject& owner, Indicator::Types kind);

  float hideFrequency = 0.05f;  ///< Seconds of grace.

  std::array<Indicator, MAX_INDICATORS_COUNT> indicators;
  std::vector<Indicator*> enabledIndicators;
  Ref<IndicatorHUD> indicatorHUD;
};

}  // namespace holdout
