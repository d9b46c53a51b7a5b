/*
 * Eases a displayed number toward its target, one step per frame, and redraws the label when a
 * step changes the whole number.
 */
#include "gui/controls/gui_dynamic_counter.h"

#include <fmt/format.h>

#include "engine/content/fields.h"
#include "gui/sprites/glyx_text_mesh.h"

namespace holdout {

void GUIDynamicCounter::Describe(Fields<GUIDynamicCounter>& fields) {
  fields.Add("counterLabel", &GUIDynamicCounter::counterLabel);
  fields.Add("filterValue", &GUIDynamicCounter::filterValue);
  fields.Add("isRoundCounter", &GUIDynamicCounter::isRoundCounter);
  fields.Add("roundValue", &GUIDynamicCounter::roundValue);
}

void GUIDynamicCounter::SetValue(float value, bool immediately, std::string prefix,
                                 std::string postfix) {
  if (isRoundCounter && roundValue > 0) {
    // Rounds up to the next multiple: with 5, a value of 12 becomes 15. A rest below 1 is left
    // alone, so 10.4 stays.
    const float rest = std::fmod(value, static_cast<float>(roundValue));
    if (rest >= 1) value += static_cast<float>(roundValue) - rest;
  }
  prefixString = std::move(prefix);
  postfixString = std::move(postfix);
  finalValue = value;
  if (!immediately) return;
  currentValue = value;
  ShowValue();
}

std::string GUIDynamicCounter::CurrentValueString() const {
  return fmt::format("{}{:.0f}{}", prefixString, std::round(currentValue), postfixString);
}

void GUIDynamicCounter::OnUpdate() {
  if (currentValue == finalValue) return;
  const float whole = std::floor(currentValue);
  // With 0.1 and a target of 100, the value goes 0, 10, 19. The min stops it at the target, and a
  // target below the current value is reached in one step.
  currentValue = std::min(currentValue + filterValue * std::abs(finalValue - whole), finalValue);
  if (std::floor(currentValue) == whole) return OnCounterValueChangeEnded();
  ShowValue();
  OnCounterValueChanged();
}

void GUIDynamicCounter::ShowValue() {
  if (counterLabel) counterLabel->SetText(CurrentValueString());
}

}  // namespace holdout
