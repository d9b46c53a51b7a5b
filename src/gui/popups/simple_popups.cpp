/*
 * Popups whose button reaches the virtual `Close` through a handler, so that a subclass can add
 * its own steps to closing, and whose `Show` and `Hide` overrides reorder siblings after the base
 * has run.
 */
#include "gui/popups/simple_popups.h"

#include "engine/content/fields.h"
#include "gui/framework/gui_manager.h"

namespace holdout {

void SimplePopup::Describe(Fields<SimplePopup>& fields) {
  BaseScreen::Describe(fields);
  fields.Handler("OnButtonClicked", &SimplePopup::OnButtonClicked);
}

void SimplePopup::OnButtonClicked(int senderIdx) {
  if (senderIdx == 0) Close();
}

void SimplePopup::Close() { Hide(false); }

void NetworkIssueScreen::Show(bool animated, CloseCallback onClose) {
  SimplePopup::Show(animated, std::move(onClose));
  Object().SetAsLastSibling();
}

void LastSiblingPopupScreen::Show(bool animated, CloseCallback onClose) {
  SimplePopup::Show(animated, std::move(onClose));
  Object().SetAsLastSibling();
}

void LastSiblingPopupScreen::Hide(bool animated) {
  SimplePopup::Hide(animated);
  // `Show` made this popup the last sibling; hiding it gives the top bar that place among its own
  // siblings.
  ManagerInstance().GetScreenByType(ScreenType::TopBar).Object().SetAsLastSibling();
}

void LastSiblingPopupScreen::Close() {
  // The base closes through the virtual `Hide`, so the top bar is already last when it is shown.
  SimplePopup::Close();
  ManagerInstance().ShowScreenByType(ScreenType::TopBar);
}

void OpenVipScreen::Describe(Fields<OpenVipScreen>& fields) {
  fields.Handler("Open", &OpenVipScreen::Open);
}

void OpenVipScreen::Open() { GUIManager::Instance().ShowScreenByType(ScreenType::VipScreen); }

}  // namespace holdout
