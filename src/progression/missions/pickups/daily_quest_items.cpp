/*
 * Draws the spots that get the day's items, saves them as indexes, and strikes out each one found.
 * A pickup travels from the item to its place, then to the set and the container, which edits the
 * save. The saved numbers are positions in the lists returned by Sets and Places, so the order of
 * those lists must not change between the draw and its use.
 */
#include "progression/missions/pickups/daily_quest_items.h"

#include <algorithm>
#include <numeric>

#include "characters/character.h"
#include "engine/content/fields.h"
#include "engine/system/random.h"
#include "progression/missions/missions_controller.h"
#include "progression/save/save_manager.h"

namespace holdout {
namespace {

MissionsData& SavedMissions() { return SaveManager::Instance().GetData().GetMissionsData(); }

template <class T>
std::vector<T*> ListedOrBelow(const std::vector<Ref<T>>& listed, const Component& owner) {
  if (listed.empty()) return owner.GetComponentsInChildren<T>(true);
  return {listed.begin(), listed.end()};
}

template <class T>
int IndexOf(const std::vector<T*>& list, const T& wanted) {
  // Gives the size of the list when the item is not in it, so callers must check the range.
  return static_cast<int>(std::ranges::find(list, &wanted) - list.begin());
}

}  // namespace

void DailyQuestItemsContainer::Describe(Fields<DailyQuestItemsContainer>& fields) {
  fields.Add("dailyQuestItemsSets", &DailyQuestItemsContainer::dailyQuestItemsSets);
}

std::vector<DailyQuestItemsSet*> DailyQuestItemsContainer::Sets() const {
  return ListedOrBelow(dailyQuestItemsSets, *this);
}

void DailyQuestItemsContainer::RandomizeItems() {
  MissionsData::ItemIndexes indexes;
  for (const DailyQuestItemsSet* set : Sets()) indexes.push_back(set->GetRandomIndexes());
  SavedMissions().SetDailyQuestItemsIndexes(std::move(indexes));
}

std::vector<std::vector<int>> DailyQuestItemsContainer::DailyQuestItemsIndexes() {
  // Held by reference, so that after a new draw the return below reads the fresh indexes and not
  // the old ones.
  const auto& saved = SavedMissions().DailyQuestItemsIndexes();
  if (!saved || !Fits(*saved)) RandomizeItems();
  return *saved;
}

bool DailyQuestItemsContainer::Fits(const std::vector<std::vector<int>>& indexes) const {
  // The number of sets must match, but the number of spots in a set is not compared, because found
  // items are removed. For a set with three places, {0, 2} and an empty list fit, while {3} does
  // not.
  return std::ranges::equal(indexes, Sets(), [](const auto& spots, const DailyQuestItemsSet* set) {
    const auto count = std::ssize(set->Places());
    return std::ranges::all_of(spots, [count](int spot) { return spot >= 0 && spot < count; });
  });
}

std::vector<DailyQuestItemPlace*> DailyQuestItemsContainer::GetDailyQuestItemPositions() {
  const MissionsData::ItemIndexes indexes = DailyQuestItemsIndexes();
  const std::vector<DailyQuestItemsSet*> sets = Sets();
  std::vector<DailyQuestItemPlace*> places;
  // The indexes have one entry for each set, either checked against this map or just drawn for it.
  for (std::size_t set = 0; set < sets.size(); ++set) {
    std::ranges::copy(sets[set]->GetItems(indexes[set]), std::back_inserter(places));
  }
  return places;
}

void DailyQuestItemsContainer::RemoveItemFromSaves(const DailyQuestItemsSet& set, int index) {
  auto& saved = SavedMissions().DailyQuestItemsIndexes();
  const int group = IndexOf(Sets(), set);
  // The day may have turned since this match began.
  if (saved && group < std::ssize(*saved)) std::erase((*saved)[group], index);
}

void DailyQuestItemsSet::Describe(Fields<DailyQuestItemsSet>& fields) {
  fields.Add("spawnedItemsCount", &DailyQuestItemsSet::spawnedItemsCount);
  fields.Add("items", &DailyQuestItemsSet::items);
}

std::vector<DailyQuestItemPlace*> DailyQuestItemsSet::Places() const {
  return ListedOrBelow(items, *this);
}

std::vector<DailyQuestItemPlace*> DailyQuestItemsSet::GetItems(std::span<const int> indexes) const {
  const std::vector<DailyQuestItemPlace*> places = Places();
  std::vector<DailyQuestItemPlace*> chosen;
  for (const int index : indexes) chosen.push_back(places.at(index));
  return chosen;
}

// Draws without repeats by removing each pick from those left. With five places and a count of 3,
// it gives three different indexes; with a count of 8, it gives all five. A count of 0 gives none.
std::vector<int> DailyQuestItemsSet::GetRandomIndexes() const {
  std::vector<int> left(Places().size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<int> drawn;
  while (!left.empty() && std::ssize(drawn) < spawnedItemsCount) {
    drawn.push_back(Random::Pick(left));
    std::erase(left, drawn.back());
  }
  return drawn;
}

void DailyQuestItemsSet::RemoveItemFromSaves(const DailyQuestItemPlace& place) {
  const Ref container(GetComponentInParent<DailyQuestItemsContainer>());
  container->RemoveItemFromSaves(*this, IndexOf(Places(), place));
}

void DailyQuestItemPlace::RemoveIndexFromSaves() {
  const Ref set(GetComponentInParent<DailyQuestItemsSet>());
  set->RemoveItemFromSaves(*this);
}

void DailyQuestItem::CustomOnTriggerEnter(BaseBehaviour& other, Collider*) {
  const auto* character = dynamic_cast<const Character*>(&other);
  if (isTaken || character == nullptr || !character->IsLocalPlayer()) return;
  // Set before the item is destroyed, so another trigger in the meantime cannot count it twice.
  isTaken = true;
  MissionsController::Instance().AddValue(MissionType::PickUpItemsOnLocationDaily, 1);
  // An item without a place still counts for the quest; there is just no saved spot to strike out.
  if (place) place->RemoveIndexFromSaves();
  Destroy(Object());
}

}  // namespace holdout
