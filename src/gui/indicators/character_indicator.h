#pragma once

#include <vector>

#include "core/behaviour/base_behaviour.h"
#include "engine/scene/layers.h"

namespace holdout {

class Character;
class CharacterIndicatorHandler;
class MultipleChestFinder;
class MultiplePlayerFinder;

/// Searches a ring round the player now and then, and keeps markers on the nearest crates and on
/// the nearest fighters that can be heard.
class CharacterIndicator final : public BaseBehaviour {
 public:
  static void Describe(Fields<CharacterIndicator>& fields);

  bool IsTimeToSearch() const;

 private:
  static constexpr float SEARCH_Y = 10;

  void OnCreate() override;
  void OnUpdate() override;
  void Search();
  /// Calls `mark` for the nearest targets that are still there, and unmarks the others.
  template <class Finder, class Mark>
  void MarkNearest(const Finder& finder, Mark mark);

  // The ring lies between two boxes; these are their half sizes.
  float externalSearchWidth = 10;
  float externalSearchHeight = 10;
  float internalSearchWidth = 10;
  float internalSearchHeight = 10;
  float searchFrequency = 1;  ///< Seconds between searches.
  int maxCountOfOneTypeIndicators = 3;
  LayerMask searchMask;

  Ref<Character> character;
  Ref<MultiplePlayerFinder> playerFinder;
  Ref<MultipleChestFinder> chestFinder;
  Ref<CharacterIndicatorHandler> characterIndicatorHandler;
  float nextFindTime = 0;
};

}  // namespace holdout
