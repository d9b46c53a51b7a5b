#pragma once

#include <string>

#include "core/behaviour/base_behaviour.h"
#include "core/utility/serializable_dictionary.h"
#include "gui/input/input_controller_type.h"

namespace holdout {

class Label;

/// Names the controls of the scheme that the player has chosen, since one screen of hints cannot
/// suit them all: the one-stick scheme moves by its stick even where there are keys.
class ControlsHint final : public BaseBehaviour {
 public:
  static void Describe(Fields<ControlsHint>& fields);

 private:
  void OnEnable() override;

  Ref<Label> label;
  /// For a scheme that is not listed.
  std::string hint;
  SerializableDictionary<InputControllerType, std::string> hintsByInputType;
};

}  // namespace holdout
