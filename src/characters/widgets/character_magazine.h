#pragma once

#include "characters/character_component.h"

namespace holdout {

class CharacterScreenFollower;
class GUIProgressBarWithKits;

/// The bar above the player's head with one segment for each round in the magazine.
class CharacterMagazine final : public CharacterComponent {
 public:
  static void Describe(Fields<CharacterMagazine>& fields);

  void Initialize(CharacterScreenFollower& follower);
  /// Fits the bar to the weapon in hand, or hides it when that has no magazine.
  void ResetMagazineBar();
  void FillMagazine(float progress);
  void ConsumeKit();

 private:
  Ref<GUIProgressBarWithKits> magazineBarPrefab;

  Ref<GUIProgressBarWithKits> magazineBar;
};

}  // namespace holdout
