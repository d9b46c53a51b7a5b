/*
 * Turns a pointer's sideways distance from its starting point into a steady spin of the menu's
 * model.
 */
#include "gui/menu/player_collection_rotator.h"

#include "engine/system/time.h"
#include "gui/framework/gui_manager.h"
#include "gui/menu/gui_character.h"
#include "gui/menu/player_panel_screen.h"
#include "gui/screens/main_menu_screen.h"

namespace holdout {

void PlayerCollectionRotator::OnPointerDown(const PointerData& pointer) {
  const auto& menu = GUIManager::Instance().GetScreen<MainMenuScreen>(ScreenType::MainMenu);
  const GUICharacter* model = menu.GetPlayerPanelScreen().GetGUICharacter();
  // Looked up on every press, since the panel may show another model by then.
  currentPlayer = model != nullptr ? &model->Object() : nullptr;
  startPosition = pointer.position;
  // Starting both positions equal gives no speed until the first drag.
  currentPosition = pointer.position;
  shouldRotate = true;
}

void PlayerCollectionRotator::OnUpdate() {
  if (!shouldRotate || !currentPlayer) return;
  // Held 100 pixels left of the start, it turns at +50 degrees a second, even when the pointer
  // rests.
  const float speed = (startPosition.x - currentPosition.x) * ROTATION_SPEED_PER_UNIT;
  // In its anchor's space, which is tilted towards the viewer.
  const float yaw = currentPlayer->LocalEulerAngles().y + speed * Time::Delta();
  currentPlayer->SetLocalEulerAngles({0, yaw, 0});
}

}  // namespace holdout
