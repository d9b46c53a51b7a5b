/*
 * Gives markers out from a fixed array of records and lists those in use. Enabling a marker resets
 * its time and has the HUD place it, so callers repeat the call for as long as it should stay. The
 * HUD knows a record by its address, which is why records are reused in place.
 */
#include "gui/indicators/character_indicator_handler.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/system/time.h"
#include "gui/indicators/indicator_hud.h"

namespace holdout {

void CharacterIndicatorHandler::Describe(Fields<CharacterIndicatorHandler>& fields) {
  fields.Add("hideFrequency", &CharacterIndicatorHandler::hideFrequency);
}

void CharacterIndicatorHandler::OnCreate() { indicatorHUD = GetComponent<IndicatorHUD>(); }

void CharacterIndicatorHandler::EnableIndicator(SceneObject& owner, Indicator::Types kind) {
  Indicator* indicator = FindOrAdd(owner, kind);
  if (indicator == nullptr) return;
  // With 0.05 and frames of 0.016 seconds, a marker that is no longer asked for goes on the fourth
  // frame.
  indicator->CurrentTime = hideFrequency;
  indicatorHUD->Handle(*indicator);
}

Indicator* CharacterIndicatorHandler::FindOrAdd(SceneObject& owner, Indicator::Types kind) {
  for (Indicator* indicator : enabledIndicators) {
    if (indicator->Owner == &owner && indicator->Type == kind) return indicator;
  }
  const auto free = std::ranges::find(indicators, Indicator::Types::None, &Indicator::Type);
  if (free == indicators.end()) return nullptr;

  *free = {.Type = kind, .Owner = owner};
  indicatorHUD->AddIndicator(*free);
  return enabledIndicators.emplace_back(&*free);
}

void CharacterIndicatorHandler::RemoveIndicator(Indicator& indicator) {
  // Clearing sets the type to None, which frees the record; the HUD needs only its address.
  indicator = {};
  indicatorHUD->RemoveIndicator(indicator);
  std::erase(enabledIndicators, &indicator);
}

void CharacterIndicatorHandler::RemoveIndicatorsByOwner(const SceneObject& owner) {
  // This walks the array because RemoveIndicator erases from the enabled list.
  for (Indicator& indicator : indicators) {
    if (indicator.Owner == &owner) RemoveIndicator(indicator);
  }
}

void CharacterIndicatorHandler::OnUpdate() {
  for (Indicator* indicator : enabledIndicators) {
    indicator->CurrentTime -= Time::Delta();
    // The removal changes the list under the loop, so the loop must end here; the remaining
    // markers are counted down next frame.
    if (indicator->CurrentTime <= 0) return RemoveIndicator(*indicator);
  }
}

}  // namespace holdout
