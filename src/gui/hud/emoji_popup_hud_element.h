#pragma once

#include <vector>

#include "characters/emotes/emote_types.h"
#include "engine/math/curve.h"
#include "gui/framework/base_hud_element.h"

namespace holdout {

class Character;
class EmojiPopupHUDElement;
class RectTransform;

/// One emoji, graffito or dance on the emote panel.
class EmojiPopupButton final : public BaseBehaviour {
 public:
  enum class SocialEventType { Emoji = 0, Graffity = 1, Dance = 2 };

  static void Describe(Fields<EmojiPopupButton>& fields);

  void SetCharacter(Character& value);
  /// Closes the panel, and does no more than that for a spectator.
  void Spawn();

 private:
  void Perform();

  Ref<EmojiPopupHUDElement> popup;
  SocialEventType socialEventType = SocialEventType::Emoji;
  SpawnImageType spawnImage = SpawnImageType::Chain;
  DanceType danceType = DanceType::Floss;

  Ref<Character> character;
};

/// The panel of emotes, which slides in from the side.
class EmojiPopupHUDElement final : public BaseHUDElement {
 public:
  static void Describe(Fields<EmojiPopupHUDElement>& fields);

  /// Gives the buttons the character that performs.
  void Initialize(Character& character);
  void Hide(bool animated) override;
  void Slide(bool isVisible);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void Close() { Slide(false); }
  void MoveSlide(float x);

  Ref<RectTransform> slide;
  Ref<RectTransform> container;  ///< As wide as the way that the panel slides.
  /// Read from 1 down to 0; they give the share of that way at which the panel is.
  Curve openCurve;
  Curve closeCurve;
  float slideTime = 1;  ///< Seconds.
  std::vector<Ref<EmojiPopupButton>> buttons;

  float containerWidth = 0;
  float positionX = 0;
  float targetPositionX = 0;
  float time = 0;
  bool isOpening = false;
};

}  // namespace holdout
