#pragma once

#include <span>
#include <vector>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class DailyQuestItemPlace;
class DailyQuestItemsSet;

/// All the spots of a map where the day's quest items may stand. The draw is saved, so every match
/// of a day shows those that have not been found yet.
class DailyQuestItemsContainer final : public BaseBehaviour {
 public:
  static void Describe(Fields<DailyQuestItemsContainer>& fields);

  void RandomizeItems();
  /// The saved spots of each set; drawn first if there are none, or they do not fit this map.
  std::vector<std::vector<int>> DailyQuestItemsIndexes();
  std::vector<DailyQuestItemPlace*> GetDailyQuestItemPositions();
  void RemoveItemFromSaves(const DailyQuestItemsSet& set, int index);

 private:
  std::vector<DailyQuestItemsSet*> Sets() const;
  bool Fits(const std::vector<std::vector<int>>& indexes) const;

  std::vector<Ref<DailyQuestItemsSet>> dailyQuestItemsSets;  ///< If empty, all those below it.
};

/// A group of spots below the container, some of which get an item each day.
class DailyQuestItemsSet final : public BaseBehaviour {
 public:
  static void Describe(Fields<DailyQuestItemsSet>& fields);

  std::vector<DailyQuestItemPlace*> Places() const;
  std::vector<DailyQuestItemPlace*> GetItems(std::span<const int> indexes) const;
  std::vector<int> GetRandomIndexes() const;
  void RemoveItemFromSaves(const DailyQuestItemPlace& place);

 private:
  int spawnedItemsCount = 0;
  std::vector<Ref<DailyQuestItemPlace>> items;  ///< If empty, all those below it.
};

/// One spot, somewhere below its set.
class DailyQuestItemPlace final : public BaseBehaviour {
 public:
  void RemoveIndexFromSaves();
};

/// The thing to find; only the player can pick it up. Its template is "quests/item".
class DailyQuestItem final : public BaseBehaviour {
 public:
  DailyQuestItemPlace* GetDailyQuestItemPlace() const { return place; }
  void SetDailyQuestItemPlace(DailyQuestItemPlace* value) { place = value; }

 private:
  void CustomOnTriggerEnter(BaseBehaviour& other, Collider* collider) override;

  Ref<DailyQuestItemPlace> place;
  bool isTaken = false;
};

}  // namespace holdout
