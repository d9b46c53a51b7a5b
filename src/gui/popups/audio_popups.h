#pragma once

#include <memory>
#include <string>

#include "gui/framework/base_screen.h"

namespace holdout {

class Image;
class Label;
class Sprite;

/// A popup with a sound switch and a music switch, which change only their own looks.
class AudioPopup : public BaseScreen {
 public:
  static void Describe(Fields<AudioPopup>& fields);

  bool IsSoundDisabled() const { return isSoundDisabled; }
  bool IsMusicDisabled() const { return isMusicDisabled; }

 protected:
  void ToggleSound();
  void ToggleMusic();

 private:
  std::shared_ptr<Sprite> greenSprite;
  std::shared_ptr<Sprite> blueSprite;
  Ref<Image> soundImage;
  Ref<Image> musicImage;
  Ref<Label> soundText;
  Ref<Label> musicText;
  std::string enabledSound = "SOUND: ON";
  std::string disabledSound = "SOUND: OFF";
  std::string enabledMusic = "MUSIC: ON";
  std::string disabledMusic = "MUSIC: OFF";

  bool isSoundDisabled = false;
  bool isMusicDisabled = false;
};

/// The menu of a match, which runs on behind it.
class PauseScreen final : public AudioPopup {
 public:
  static void Describe(Fields<PauseScreen>& fields);

 private:
  enum class Choice { Close = 0, Resume = 1, Sound = 2, Music = 3, Leave = 4 };

  void OnButtonClicked(int senderIdx);
  void Leave();
};

/// The two switches on their own.
class SettingsScreen final : public AudioPopup {
 public:
  static void Describe(Fields<SettingsScreen>& fields);

 private:
  enum class Choice { Close = 0, Sound = 1, Music = 2 };

  void OnButtonClicked(int senderIdx);
};

}  // namespace holdout
