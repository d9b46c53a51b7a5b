/*
 * Blocks key input while the panel is enabled and releases it on disable.
 */
#include "app/desktop/modal_panel.h"

#include "engine/input/input.h"

namespace holdout {

void ModalPanel::OnEnable() { InputFeed::BlockKeys(); }

void ModalPanel::OnDisable() { InputFeed::UnblockKeys(); }

}  // namespace holdout
