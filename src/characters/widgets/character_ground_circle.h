#pragma once

#include <memory>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Sprite;
class SpriteRenderer;

/// The ring round a character's feet that tells the player from the enemies.
class CharacterGroundCircle final : public BaseBehaviour {
 public:
  static void Describe(Fields<CharacterGroundCircle>& fields);

  void SetSprite(bool isMineAndNotAI);
  void SetActive(bool isActive);

 private:
  std::shared_ptr<Sprite> myCircle;
  std::shared_ptr<Sprite> othersCircle;
  Ref<SpriteRenderer> image;
};

}  // namespace holdout
