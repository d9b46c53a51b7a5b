#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class CollectionItem;
class Label;
struct UpgradeIdentifier;

/// Shows what a fighter's next level brings and what it costs.
class PlayerCollectionUpgradePopup final : public BaseBehaviour {
 public:
  /// The widgets of one line of statistics.
  struct StatCell {
    static void Describe(Fields<StatCell>& fields);

    Ref<SceneObject> root;
    Ref<Label> header;
    Ref<Label> gradeInfo;
  };

  struct StatDef {
    std::string header;
    std::string oldValue;
    std::string deltaValue;
  };

  struct StateDef {
    /// The step up from `level`, which must be below the fighter's highest.
    static StateDef ForUpgrade(std::string header, const UpgradeIdentifier& identifier, int level);

    std::string header;
    int oldLevel = 0;
    int newLevel = 0;
    std::vector<StatDef> statDefs;
    int upgradeCost = 0;  ///< Gold.
    float deltaXp = 0;
  };

  static void Describe(Fields<PlayerCollectionUpgradePopup>& fields);

  Event<PlayerCollectionUpgradePopup&> OnUpgradeClick;
  Event<PlayerCollectionUpgradePopup&> OnCloseClick;

  void SetState(const StateDef& state, const std::shared_ptr<UpgradeIdentifier>& identifier);
  void SetUpgradeButtonState(bool isEnoughMoney, bool isEnoughCards);
  /// Hides the popup, and drops the listener's handlers of both events.
  void Dismiss(const Component& listener);

 private:
  void OnButtonUpgrade() { OnUpgradeClick(*this); }
  void OnButtonClose() { OnCloseClick(*this); }
  void ShowStats(const std::vector<StatDef>& stats);

  Ref<Label> header;
  Ref<Label> oldLevel;
  Ref<Label> newLevel;
  std::vector<StatCell> statCells;
  Color gradeDeltaColor = kWhite;
  std::vector<Ref<Label>> upgradeCosts;
  Ref<Label> xpText;
  Ref<SceneObject> defaultUpgradeButton;
  Ref<SceneObject> noMoneyUpgradeButton;
  Ref<SceneObject> noCardsUpgradeButton;
  Ref<CollectionItem> collectionItem;
};

}  // namespace holdout
