/*
 * Looks up a fighter's card picture in a list filled through described fields: the first entry
 * with the requested name decides, and the caller's lock flag picks one of its two sprites.
 */
#include "progression/collection/collection_icons.h"

#include "engine/content/fields.h"
#include "engine/render/assets/sprite.h"

namespace holdout {

void CollectionIcons::CharacterCardInfo::Describe(Fields<CharacterCardInfo>& fields) {
  fields.Add("lockedSprite", &CharacterCardInfo::lockedSprite);
  fields.Add("unlockedSprite", &CharacterCardInfo::unlockedSprite);
  fields.Add("name", &CharacterCardInfo::name).Required();
}

void CollectionIcons::Describe(Fields<CollectionIcons>& fields) {
  fields.Add("characterCardInfos", &CollectionIcons::characterCardInfos);
}

// The result can also be null for a listed name, since the two sprites, unlike the name, are not
// marked as required.
std::shared_ptr<Sprite> CollectionIcons::GetSpriteByType(CharacterCardName name,
                                                         bool isLocked) const {
  for (const CharacterCardInfo& card : characterCardInfos) {
    if (card.name == name) return isLocked ? card.lockedSprite : card.unlockedSprite;
  }
  return nullptr;
}

}  // namespace holdout
