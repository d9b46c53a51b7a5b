/*
 * Keeps two views of the chests in step: the list of records in the preferences and the live
 * objects in currentChests, matched by slot number. Changes to the records read the whole list,
 * alter it and store it again, so the preferences stay the authority and RefreshChests can rebuild
 * the objects from them. One chest at a time is watched in currentActivatingChest; OnUpdate
 * unlocks it when its time is up, and WatchNextChest then looks for another. New chests take their
 * type from the scripted first ones or from the player's place.
 */
#include "progression/chests/cards_chest_controller.h"

#include <algorithm>

#include "core/json/json_convert.h"
#include "core/storage/custom_player_prefs.h"
#include "engine/content/json_salvage.h"
#include "platform/connectivity/http_manager.h"
#include "progression/chests/chest_stuff_distribution.h"
#include "progression/chests/views/chest.h"
#include "progression/chests/views/chest_controller.h"
#include "progression/save/save_manager.h"
#include "progression/utc_stamp.h"

namespace holdout {
namespace {

int SlotOf(const std::shared_ptr<CardChest>& chest) { return chest->GetChestInfo().chestPosition; }

bool HasSlot(const std::vector<ChestInfo>& infos, int slot) {
  return std::ranges::count(infos, slot, &ChestInfo::chestPosition) > 0;
}

/// Read from the text itself: through local time, a start in the hour that the autumn change of
/// summer time repeats could come back an hour off.
DateTime StartTimeOf(const DataNode& record) {
  const DataNode* stamp = record.Find("startTime");
  const DataNode* iso = stamp != nullptr && stamp->IsObject() ? stamp->Find("iso") : nullptr;
  // A stamp that is missing or unreadable makes the chest count as not started, which costs its
  // progress but keeps the chest.
  const std::optional<DateTime> start =
      iso != nullptr && iso->IsString() ? DateTime::TryParseUtc(iso->AsString()) : std::nullopt;
  // Older versions wrote the zero date moved by their time zone's hours.
  if (!start || start->Year() == 1) return AsUtc(DateTime::MinValue());
  return AsUtc(*start);
}

std::optional<ChestInfo> ReadRecord(const DataNode& record) {
  // Both numbers must really be in the record, so that a damaged one is not accepted with the
  // default type or as the chest of slot 0.
  for (const char* key : {"chestType", "chestPosition"}) {
    const DataNode* number = record.Find(key);
    if (number == nullptr || !number->IsInteger()) return std::nullopt;
  }
  try {
    std::optional<ChestInfo> info = JsonConvert::DeserializeObject<ChestInfo>(record.ToJson());
    // The reader forgives an unknown type by leaving the default in its place.
    if (!info || static_cast<int>(info->chestType) != record.At("chestType").AsInteger()) {
      return std::nullopt;
    }
    info->startTime = StartTimeOf(record);
    return info;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void Store(const std::vector<ChestInfo>& infos) {
  CustomPlayerPrefs::SetObjectValue(CardsChestController::CHESTS_INFO_KEY, infos);
}

}  // namespace

void CardsChestController::Describe(Fields<CardsChestController>& fields) {
  fields.Add("chestByTypePairs", &CardsChestController::chestByTypePairs);
  fields.Add("maxChestCount", &CardsChestController::maxChestCount);
  fields.Add("firstChests", &CardsChestController::firstChests);
  fields.Add("chestByPlace", &CardsChestController::chestByPlace);
}

void CardsChestController::OnCreate() {
  BecomeInstance();
  // The handler's UpdateTime runs RefreshChests, so the stored chests are loaded once there is a
  // server time to measure them against.
  HttpManager::Instance().AddTimeHandler(*this);
}

void CardsChestController::OnUpdate() {
  // IsUnpacking turns false when the time runs out, and Unlock then replaces the watched chest, so
  // each chest is unlocked here once.
  if (currentActivatingChest && !currentActivatingChest->IsUnpacking())
    Unlock(currentActivatingChest);
}

void CardsChestController::RefreshChests() {
  for (const ChestInfo& info : GetChestInfosFromPlayerPrefs()) {
    const auto known = std::ranges::find(currentChests, info.chestPosition, SlotOf);
    std::shared_ptr<CardChest> chest;
    if (known == currentChests.end()) {
      chest = currentChests.emplace_back(MakeChest(info));
    } else {
      chest = *known;
      // The existing object is refilled, not replaced, because the grid and currentActivatingChest
      // may hold pointers to it.
      chest->Initialize(chestByTypePairs.At(info.chestType), *this, info);
    }
    chest->BringStartTimeBackToNow();
  }
  if (ChestController* grid = ChestController::InstanceIfExist()) grid->Refresh();
}

CardsChestController::Chests CardsChestController::CreateChestsByPlace() {
  const std::vector<ChestInfo> infos = GetChestInfosFromPlayerPrefs();
  for (int slot = 0; slot < maxChestCount; ++slot) {
    // Takes the lowest free slot and stops there, so one call makes at most one chest. A place of
    // 0, as before any match, counts as first place.
    if (!HasSlot(infos, slot)) return {CreateChest(TypeForPlace(std::max(playerPlace, 1)), slot)};
  }
  return {};
}

std::shared_ptr<CardChest> CardsChestController::CreateChest(ChestType type, int slot) {
  int& created = SaveManager::Instance().GetData().GetStatisticsData().CreatedChestsCount;
  // The number of chests made so far is the index of the scripted one: with two scripted chests,
  // counts 0 and 1 take them and count 2 keeps the requested type. The reference points into the
  // save data, so the increment below changes it directly.
  if (created >= 0 && created < std::ssize(firstChests)) type = firstChests[created];
  ++created;

  const ChestInfo info{.chestType = type, .startTime = {}, .chestPosition = slot};
  std::shared_ptr<CardChest> chest = MakeChest(info);
  std::vector<ChestInfo> infos = GetChestInfosFromPlayerPrefs();
  // The slot must be free: the reader keeps only the first record for a slot, so a second one
  // would be lost at the next read.
  infos.push_back(info);
  Store(infos);
  // The count of made chests picks the scripted ones, so it must not lag behind the slots.
  SaveManager::Instance().SaveData();

  currentChests.push_back(chest);
  if (ChestController* grid = ChestController::InstanceIfExist()) grid->AddChest(chest);
  return chest;
}

std::shared_ptr<CardChest> CardsChestController::CreateAdsChest() {
  return MakeChest({.chestType = TypeForPlace(playerPlace), .startTime = {}});
}

std::shared_ptr<CardChest> CardsChestController::GetMissionChest() {
  return MakeChest({.chestType = ChestType::Blue, .startTime = {}});
}

std::vector<CardInfo> CardsChestController::GetChestStuffValues(ChestType type) const {
  return chestByTypePairs.At(type)->GetCardInfos();
}

ChestType CardsChestController::TypeForPlace(int place) const {
  int key = 0;
  for (const int bestPlace : chestByPlace.Keys()) {
    // Keeps the last key that is not above the place. With keys 1, 4 and 8 in rising order, place
    // 5 gets the chest of 4; if no key fits, key 0 is looked up and may yield the default.
    if (bestPlace <= place) key = bestPlace;
  }
  return chestByPlace.ValueOrDefault(key);
}

std::shared_ptr<CardChest> CardsChestController::MakeChest(const ChestInfo& info) {
  auto chest = std::make_shared<CardChest>();
  chest->Initialize(chestByTypePairs.At(info.chestType), *this, info);
  return chest;
}

void CardsChestController::StartUnpacking(const std::shared_ptr<CardChest>& chest) {
  // Only one chest unpacks at a time; a second request is dropped, not queued.
  if (currentActivatingChest) return;
  currentActivatingChest = chest;
  chest->Activate();
  // Every view is told, not just the started one, since whether the others can be started has
  // changed too.
  for (const auto& each : currentChests) {
    if (Chest* view = each->GetChest()) view->CheckCallToUnpack();
  }
}

// The chest is taken by value because OnUpdate passes currentActivatingChest itself, which
// WatchNextChest resets. The time is annulled first, so the search for the next chest cannot pick
// this one again.
void CardsChestController::Unlock(std::shared_ptr<CardChest> chest) {
  chest->AnnulTimeToUnpack();
  if (Chest* view = chest->GetChest()) view->Unlock();
  if (chest == currentActivatingChest) WatchNextChest();
}

// The argument is a copy, so it stays valid even if the caller passed an element of the list being
// erased from. Erasing comes before WatchNextChest, which would otherwise find the same chest if
// it still had time left.
void CardsChestController::Remove(std::shared_ptr<CardChest> chest) {
  DeleteChest(SlotOf(chest));
  std::erase(currentChests, chest);
  if (chest == currentActivatingChest) WatchNextChest();
}

// After a restart the first started chest is watched, even if it is done and a later one is not.
void CardsChestController::WatchNextChest() {
  // Must be cleared first, as StartUnpacking does nothing while a chest is set.
  currentActivatingChest.reset();
  const auto next = std::ranges::find_if(currentChests, &CardChest::IsUnpacking);
  if (next != currentChests.end()) StartUnpacking(*next);
}

std::vector<ChestInfo> CardsChestController::GetChestInfosFromPlayerPrefs() const {
  // A damaged list costs only the chests whose records it damaged.
  const DataNode list = SalvagedJson::Read(CustomPlayerPrefs::GetString(CHESTS_INFO_KEY)).value;
  if (!list.IsList()) return {};

  std::vector<ChestInfo> infos;
  for (const DataNode& record : list.Items()) {
    const std::optional<ChestInfo> info = ReadRecord(record);
    // A type without contents in the table is refused here, because refreshing looks it up with
    // At.
    if (!info || !chestByTypePairs.Contains(info->chestType)) continue;
    const int slot = info->chestPosition;
    // With 4 slots only 0 to 3 pass, and the first record for a slot wins. Records refused here
    // vanish from the preferences at the next store, since every change starts from this list.
    if (slot >= 0 && slot < maxChestCount && !HasSlot(infos, slot)) infos.push_back(*info);
  }
  return infos;
}

void CardsChestController::UpdateChestInfos(const ChestInfo& info) {
  std::vector<ChestInfo> infos = GetChestInfosFromPlayerPrefs();
  const auto stored = std::ranges::find(infos, info.chestPosition, &ChestInfo::chestPosition);
  // A missing record is not added, so a late time change cannot bring a deleted chest back. Only
  // the start time is copied; the stored type stays.
  if (stored == infos.end()) return;
  stored->startTime = info.startTime;
  Store(infos);
}

void CardsChestController::DeleteChest(int slot) {
  std::vector<ChestInfo> infos = GetChestInfosFromPlayerPrefs();
  std::erase_if(infos, [slot](const ChestInfo& info) { return info.chestPosition == slot; });
  Store(infos);
}

}  // namespace holdout
