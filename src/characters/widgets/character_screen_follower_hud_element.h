#pragma once

#include "gui/framework/base_hud_element.h"

namespace holdout {

/// The layer of the HUD that holds the widgets above every character's head.
class CharacterScreenFollowerHUDElement final : public BaseHUDElement {};

}  // namespace holdout
