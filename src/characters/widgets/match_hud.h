#pragma once

// Characters switch the elements of the match's HUD without animation.

#include "gui/framework/gui_manager.h"

namespace holdout {

inline void ShowHud(HUDElementType type) {
  GUIManager::Instance().ShowHUDElementByType(type, false);
}

inline void HideHud(HUDElementType type) {
  GUIManager::Instance().HideHUDElementByType(type, false);
}

template <class Element = BaseHUDElement>
Element& Hud(HUDElementType type) {
  return GUIManager::Instance().GetHUDElement<Element>(type);
}

}  // namespace holdout
