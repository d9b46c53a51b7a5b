#pragma once

#include <memory>
#include <vector>

namespace holdout {

class Sprite;
template <class T>
class Fields;

/// The two pictures of each fighter's card.
class CollectionIcons {
 public:
  enum class CharacterCardName {
    Nightblade = 0,
    Crimsonjack = 1,
    Puffcap = 2,
    Frostbelle = 3,
    Grinvale = 4,
  };

  struct CharacterCardInfo {
    static void Describe(Fields<CharacterCardInfo>& fields);

    std::shared_ptr<Sprite> lockedSprite;
    std::shared_ptr<Sprite> unlockedSprite;
    CharacterCardName name = CharacterCardName::Nightblade;
  };

  static void Describe(Fields<CollectionIcons>& fields);

  /// Null for a name without an entry.
  std::shared_ptr<Sprite> GetSpriteByType(CharacterCardName name, bool isLocked) const;

 private:
  std::vector<CharacterCardInfo> characterCardInfos;
};

}  // namespace holdout
