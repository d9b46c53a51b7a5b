#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace holdout {

class GlyxTextMesh;

/// A number that runs up to its target.
class GUIDynamicCounter final : public Component {
 public:
  static void Describe(Fields<GUIDynamicCounter>& fields);

  Event<> OnCounterValueChanged;
  /// A step that did not change the whole number.
  Event<> OnCounterValueChangeEnded;

  void SetValue(float value, bool immediately, std::string prefix = "", std::string postfix = "");
  GlyxTextMesh* CounterLabel() const { return counterLabel; }
  std::string CurrentValueString() const;

  std::string prefixString;
  std::string postfixString;

 private:
  void OnUpdate() override;
  void ShowValue();

  Ref<GlyxTextMesh> counterLabel;
  float filterValue = 0.1f;  ///< The share of the way left that one frame covers.
  bool isRoundCounter = false;
  int roundValue = 5;

  float currentValue = 0;
  float finalValue = 0;
};

}  // namespace holdout
