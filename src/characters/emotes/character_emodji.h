#pragma once

#include "characters/character_component.h"
#include "characters/emotes/emote_types.h"

namespace holdout {

/// Shows an emoji above a character's head.
class CharacterEmodji final : public CharacterComponent {
 public:
  /// While a bubble is still showing, this only changes its picture.
  void Spawn(SpawnImageType type);
};

}  // namespace holdout
