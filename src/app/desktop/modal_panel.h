#pragma once

#include "engine/scene/component.h"

namespace holdout {

/// Something of the plugin's that lies over the whole game. Its dimmer keeps pointers from the
/// game, and this keeps the keys.
class ModalPanel : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace holdout
