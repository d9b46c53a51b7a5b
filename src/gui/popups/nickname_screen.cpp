/*
 * Edits the saved nickname in a text field, writing it back only through OnSaveClick.
 */
#include "gui/popups/nickname_screen.h"

#include "engine/content/fields.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text/utf8.h"
#include "progression/save/save_manager.h"

namespace holdout {
namespace {

PlayerData& Player() { return SaveManager::Instance().GetData().GetPlayerData(); }

}  // namespace

void NicknameScreen::Describe(Fields<NicknameScreen>& fields) {
  BaseScreen::Describe(fields);
  fields.Add("nicknameField", &NicknameScreen::nicknameField).Required();
  fields.Handler("OnSaveClick", &NicknameScreen::OnSaveClick);
  fields.Handler("OnCloseClick", &NicknameScreen::OnCloseClick);
}

void NicknameScreen::Show(bool animated, CloseCallback onClose) {
  BaseScreen::Show(animated, std::move(onClose));
  // Refilled on each opening, so text typed earlier and not saved is gone.
  nicknameField->SetText(Player().Nickname());
  nicknameField->Focus();
}

void NicknameScreen::OnSaveClick() {
  // An empty field keeps the old name, yet the screen still closes. Names are stored in capitals:
  // "ann" becomes "ANN".
  if (!nicknameField->Text().empty()) Player().SetNickname(ToUpper(nicknameField->Text()));
  Hide(false);
}

void NicknameScreen::OnCloseClick() { Hide(false); }

}  // namespace holdout
