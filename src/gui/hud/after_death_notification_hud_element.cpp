/*
 * Fills the panel a dead player sees and handles the way out of spectating. SetValues writes the
 * watched fighter and the place together, while SetWatched changes only the fighter, so the place
 * stays as it was when the camera moves on.
 */
#include "gui/hud/after_death_notification_hud_element.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/text/utf8.h"
#include "gui/framework/gui_manager.h"
#include "match/game_manager.h"
#include "match/room/local_room.h"

namespace holdout {

void AfterDeathNotificationHUDElement::Describe(Fields<AfterDeathNotificationHUDElement>& fields) {
  using Self = AfterDeathNotificationHUDElement;
  BaseHUDElement::Describe(fields);
  fields.Add("killerName", &Self::killerName).Required();
  fields.Add("killerFragsCount", &Self::killerFragsCount).Required();
  fields.Add("place", &Self::place).Required();
  fields.Add("nameMaxLenght", &Self::nameMaxLenght);
  fields.Handler("OnExitSpectateClick", &Self::OnExitSpectateClick);
}

void AfterDeathNotificationHUDElement::SetValues(std::string_view name, int frags) {
  SetWatched(name, frags);
  if (const LocalRoom* room = GameManager::Instance().Room()) {
    // The place is the room's character count at this very call; without a room the label keeps
    // its old text.
    place->SetText(std::to_string(room->CharactersCount()));
  }
}

void AfterDeathNotificationHUDElement::SetWatched(std::string_view name, int frags) {
  killerName->SetText(Shortened(name));
  killerFragsCount->SetText(std::to_string(frags));
}

// A name cut without a mark reads as another fighter's: PLAYER165 would pass for PLAYER16.
std::string AfterDeathNotificationHUDElement::Shortened(std::string_view name) const {
  std::u32string letters = DecodeUtf8(name);
  // Letters are counted after decoding, so a multi-byte character is never split. With a limit of
  // 8, PLAYER16 stays whole, while PLAYER165 keeps 7 letters and the mark takes the eighth place.
  if (std::ssize(letters) <= nameMaxLenght) return std::string(name);
  letters.resize(std::max(nameMaxLenght - 1, 0));
  letters += U'\u2026';
  return EncodeUtf8(letters);
}

void AfterDeathNotificationHUDElement::Show(bool animated) {
  BaseHUDElement::Show(animated);
  for (const ScreenType popup : {ScreenType::PausePopup, ScreenType::ExitGame}) {
    BaseScreen& screen = ManagerInstance().GetScreenByType(popup);
    if (screen.Object().IsActive()) screen.Hide(false);
  }
}

void AfterDeathNotificationHUDElement::OnExitSpectateClick() {
  using enum HUDElementType;
  for (HUDElementType type : {MiniMap, Statistic, AfterDeath}) {
    ManagerInstance().HideHUDElementByType(type);
  }
  // The room may be gone by now; the HUD is hidden all the same.
  if (LocalRoom* room = GameManager::Instance().Room()) room->ShowResultScreen();
}

}  // namespace holdout
