#include "gui/framework/base_screen.h"

#include "engine/content/fields.h"
#include "gui/framework/gui_manager.h"
#include "progression/save/save_manager.h"

namespace holdout {

void BaseScreen::Describe(Fields<BaseScreen>& fields) {
  fields.Add("screenType", &BaseScreen::screenType);
}

void BaseScreen::Initialize(GUIManager& manager) { managerInstance = manager; }

void BaseScreen::Show(bool /*animated*/, CloseCallback onClose) {
  closeCallback = std::move(onClose);
  Object().SetActive(true);
}

void BaseScreen::Hide(bool /*animated*/) {
  Object().SetActive(false);
  SaveManager::Instance().SaveData();
  // A copy, because the callback may show this screen again with another.
  if (const CloseCallback callback = closeCallback) callback(*this);
}

}  // namespace holdout
