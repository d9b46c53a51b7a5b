#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/behaviour/base_behaviour.h"
#include "core/utility/serializable_dictionary.h"
#include "platform/connectivity/i_http_handler.h"
#include "progression/chests/card_chest.h"
#include "progression/last_created.h"

namespace holdout {

/// Keeps the chests in the slots, watches the one that is unpacking, and makes new ones. The game
/// manager makes it from the template "managers/cards_chest_controller".
class CardsChestController final : public BaseBehaviour,
                                   public IHTTPHandler,
                                   public LastCreated<CardsChestController> {
 public:
  using CardType = holdout::CardType;
  using CardRarity = holdout::CardRarity;
  using CharacterCardUpgradeType = holdout::CharacterCardUpgradeType;
  using CardInfo = holdout::CardInfo;
  using ChestInfo = holdout::ChestInfo;
  using Chests = std::vector<std::shared_ptr<CardChest>>;

  static constexpr std::string_view CHESTS_INFO_KEY = "chestsInfoKey";

  static void Describe(Fields<CardsChestController>& fields);

  /// Empty until the server time has arrived.
  const Chests& CurrentChests() const { return currentChests; }
  /// Where the player finished the last match; `ResultScreen::SetPlace` sets it.
  int PlayerPlace() const { return playerPlace; }
  void SetPlayerPlace(int value) { playerPlace = value; }

  void UpdateTime(DateTime) override { RefreshChests(); }
  void RefreshChests();

  /// The chest for `PlayerPlace`, put into a free slot; none when all are taken.
  Chests CreateChestsByPlace();
  std::shared_ptr<CardChest> CreateChest(ChestType type, int slot);
  // These two are in no slot: open them with `ChestController::OpenChestWithoutTimeout`.
  std::shared_ptr<CardChest> CreateAdsChest();
  std::shared_ptr<CardChest> GetMissionChest();
  /// Rolls without granting.
  std::vector<CardInfo> GetChestStuffValues(ChestType type) const;

  /// Nothing while another chest is watched.
  void StartUnpacking(const std::shared_ptr<CardChest>& chest);
  void Unlock(std::shared_ptr<CardChest> chest);
  void Remove(std::shared_ptr<CardChest> chest);

  /// Damaged records are left out.
  std::vector<ChestInfo> GetChestInfosFromPlayerPrefs() const;
  /// Stores the start time of the record in that slot.
  void UpdateChestInfos(const ChestInfo& info);
  void DeleteChest(int slot);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  ChestType TypeForPlace(int place) const;
  std::shared_ptr<CardChest> MakeChest(const ChestInfo& info);
  void WatchNextChest();

  Table<ChestType, std::shared_ptr<ChestStuffDistribution>> chestByTypePairs;
  int maxChestCount = 4;
  std::vector<ChestType> firstChests;  ///< What a new player gets, whatever the place.
  SerializableDictionary<int, ChestType> chestByPlace;  ///< From each place downwards.

  Chests currentChests;
  std::shared_ptr<CardChest> currentActivatingChest;
  int playerPlace = 0;
};

}  // namespace holdout
