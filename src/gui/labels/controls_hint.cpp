#include "gui/labels/controls_hint.h"

#include "engine/content/fields.h"
#include "engine/ui/label.h"
#include "progression/save/save_manager.h"

namespace holdout {

void ControlsHint::Describe(Fields<ControlsHint>& fields) {
  fields.Add("label", &ControlsHint::label).Required();
  fields.Add("hint", &ControlsHint::hint);
  fields.Add("hintsByInputType", &ControlsHint::hintsByInputType);
}

// The scheme is chosen in the menu, so it stands while a screen of hints is up.
void ControlsHint::OnEnable() {
  const InputControllerType scheme =
      SaveManager::Instance().GetData().GetSettingsData().InputType();
  const std::string* special = hintsByInputType.TryGetValue(scheme);
  label->SetText(special != nullptr ? *special : hint);
}

}  // namespace holdout
