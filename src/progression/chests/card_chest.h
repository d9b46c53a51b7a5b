#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/ref.h"
#include "progression/chests/card_info.h"
#include "progression/chests/chest_info.h"

namespace holdout {

class CardsChestController;
class Chest;
class ChestStuffDistribution;

/// One chest with its timer: in a slot, or made to be opened at once. The second sort claims slot
/// 0, so it must only ever be asked for `GetStuffWithoutTimer`.
class CardChest {
 public:
  void Initialize(std::shared_ptr<ChestStuffDistribution> distribution,
                  CardsChestController& controller, const ChestInfo& info);

  const ChestInfo& GetChestInfo() const { return chestInfo; }
  const ChestStuffDistribution& GetChestStuffDistribution() const {
    return *chestStuffDistribution;
  }
  /// Its view in the menu's row of slots; may be null.
  Chest* GetChest() const { return chest; }
  void SetChest(Chest* view);

  /// Started; it may have finished.
  bool IsActivated() const { return chestInfo.startTime != DateTime::MinValue(); }
  bool IsUnpacking() const { return IsActivated() && TimeToUnpack() > TimeSpan(); }
  TimeSpan TimeToUnpack() const;
  int GemsToUnpack() const;

  /// Starts the timer unless it runs already, and shows that in the slot.
  void Activate();
  void DecreaseTime(float seconds);
  void AnnulTimeToUnpack();
  /// A start that the clock has not reached yet, from a clock that ran ahead, is taken as now and
  /// stored so; otherwise such a chest would wait for the clock as well as for its own time.
  void BringStartTimeBackToNow();

  /// Empty while time is left. Otherwise the record is deleted and the contents are granted.
  std::optional<std::vector<CardInfo>> TryToGetStuff();
  /// Counts for the missions, rolls the contents and grants them.
  std::vector<CardInfo> GetStuffWithoutTimer();
  static void UpdateStuffInPlayerPrefs(std::span<const CardInfo> cards);

 private:
  TimeSpan Duration() const;
  void StoreStartTime(DateTime time);

  Ref<CardsChestController> chestController;
  std::shared_ptr<ChestStuffDistribution> chestStuffDistribution;
  ChestInfo chestInfo;
  Ref<Chest> chest;
};

/// Opens a chest of any sort: counts it for the missions, rolls its contents and grants them.
std::vector<CardInfo> GrantChestContents(ChestType type);

}  // namespace holdout
