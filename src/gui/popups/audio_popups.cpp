/*
 * Runs two popups that share a sound switch and a music switch. The base class flips a flag and
 * redraws the matching picture and text, while each screen turns the index of the pressed button
 * into an action through its own Choice. The same index can mean different things: 2 is Sound on
 * the pause screen but Music in the settings.
 */
#include "gui/popups/audio_popups.h"

#include "engine/content/fields.h"
#include "engine/render/assets/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gui/framework/gui_manager.h"
#include "match/game_manager.h"
#include "match/room/local_room.h"

namespace holdout {

void AudioPopup::Describe(Fields<AudioPopup>& fields) {
  BaseScreen::Describe(fields);
  fields.Add("greenSprite", &AudioPopup::greenSprite).Required();
  fields.Add("blueSprite", &AudioPopup::blueSprite).Required();
  fields.Add("soundImage", &AudioPopup::soundImage).Required();
  fields.Add("musicImage", &AudioPopup::musicImage).Required();
  fields.Add("soundText", &AudioPopup::soundText).Required();
  fields.Add("musicText", &AudioPopup::musicText).Required();
  fields.Add("enabledSound", &AudioPopup::enabledSound);
  fields.Add("disabledSound", &AudioPopup::disabledSound);
  fields.Add("enabledMusic", &AudioPopup::enabledMusic);
  fields.Add("disabledMusic", &AudioPopup::disabledMusic);
}

// The flag flips first, and the looks follow its new value: from the default, one press gives the
// blue sprite and "SOUND: OFF". Looks are set only here, so the popup's content has to start out
// showing the enabled state.
void AudioPopup::ToggleSound() {
  isSoundDisabled = !isSoundDisabled;
  soundImage->SetSprite(isSoundDisabled ? blueSprite : greenSprite);
  soundText->SetText(isSoundDisabled ? disabledSound : enabledSound);
}

void AudioPopup::ToggleMusic() {
  isMusicDisabled = !isMusicDisabled;
  musicImage->SetSprite(isMusicDisabled ? blueSprite : greenSprite);
  musicText->SetText(isMusicDisabled ? disabledMusic : enabledMusic);
}

void PauseScreen::Describe(Fields<PauseScreen>& fields) {
  AudioPopup::Describe(fields);
  fields.Handler("OnButtonClicked", &PauseScreen::OnButtonClicked);
}

// The buttons' indices must match Choice. An index outside it matches no case and does nothing.
void PauseScreen::OnButtonClicked(int senderIdx) {
  switch (static_cast<Choice>(senderIdx)) {
    case Choice::Close:
    case Choice::Resume:
      return Hide(false);
    case Choice::Sound:
      return ToggleSound();
    case Choice::Music:
      return ToggleMusic();
    case Choice::Leave:
      // The pause menu closes before Leave either ends the stay or opens the ExitGame screen.
      Hide(false);
      return Leave();
  }
}

void PauseScreen::Leave() {
  // Nothing is left to lose, so nothing to warn of: the result has the place and its chest.
  if (LocalRoom* room = GameManager::Instance().Room(); room && room->IsOverForPlayer()) {
    return room->LeaveByResult();
  }
  ManagerInstance().ShowScreenByType(ScreenType::ExitGame);
}

void SettingsScreen::Describe(Fields<SettingsScreen>& fields) {
  AudioPopup::Describe(fields);
  fields.Handler("OnButtonClicked", &SettingsScreen::OnButtonClicked);
}

void SettingsScreen::OnButtonClicked(int senderIdx) {
  switch (static_cast<Choice>(senderIdx)) {
    case Choice::Close:
      return Hide(false);
    case Choice::Sound:
      return ToggleSound();
    case Choice::Music:
      return ToggleMusic();
  }
}

}  // namespace holdout
