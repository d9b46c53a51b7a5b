/*
 * Presents one upgrade step: the figures are prepared from the actions of two neighbouring levels,
 * then written into the labels beside a card of the fighter that does not react. The purchase is
 * left to whoever opened the popup and listens to its events. Because one popup serves one opener
 * after another, dismissing it has to remove the opener's subscriptions as well as hide it.
 */
#include "progression/collection/player_collection_upgrade_popup.h"

#include <fmt/core.h>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/system/number_text.h"
#include "engine/ui/label.h"
#include "progression/collection/collection_item.h"
#include "progression/upgrades/upgrade_identifier.h"

namespace holdout {
namespace {

/// Seven digits, which hide the rounding in a difference of two figures.
std::string FigureText(float value) { return fmt::format("{:.7g}", value); }

// Gives the six digits that the color tag in ShowStats expects, without alpha. Clamping keeps each
// part within two digits: 1, 0.5 and 0 become 255, 128 and 0, hence "FF8000".
std::string HexOf(Color color) {
  const auto byte = [](float part) { return std::lround(Clamp01(part) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

void PlayerCollectionUpgradePopup::StatCell::Describe(Fields<StatCell>& fields) {
  fields.Add("root", &StatCell::root).Required();
  fields.Add("header", &StatCell::header).Required();
  fields.Add("gradeInfo", &StatCell::gradeInfo).Required();
}

// The level must be below the maximum, since the action of level + 1 is dereferenced; both openers
// check this first. For level 3 the result shows 3 and 4 and the price listed for level 3.
PlayerCollectionUpgradePopup::StateDef PlayerCollectionUpgradePopup::StateDef::ForUpgrade(
    std::string header, const UpgradeIdentifier& identifier, int level) {
  const IUpgradeAction& now = *identifier.GetLevelAction(level);
  const IUpgradeAction& next = *identifier.GetLevelAction(level + 1);
  // The difference of two floats carries rounding: from 100 to 110.1 it is about 10.0999985, which
  // FigureText prints as 10.1.
  const StatDef health{"HEALTH", FigureText(now.MaxHealth()),
                       "+" + FigureText(next.MaxHealth() - now.MaxHealth())};
  const StatDef speed{"SPEED", FigureText(now.MaxSpeed()),
                      "+" + FixedText(next.MaxSpeed() - now.MaxSpeed(), 2)};
  return {.header = std::move(header),
          .oldLevel = level,
          .newLevel = level + 1,
          .statDefs = {health, speed},
          .upgradeCost = identifier.GetLevelCostCold(level),
          .deltaXp = next.MaxXP() - now.MaxXP()};
}

void PlayerCollectionUpgradePopup::Describe(Fields<PlayerCollectionUpgradePopup>& fields) {
  fields.Add("header", &PlayerCollectionUpgradePopup::header).Required();
  fields.Add("oldLevel", &PlayerCollectionUpgradePopup::oldLevel).Required();
  fields.Add("newLevel", &PlayerCollectionUpgradePopup::newLevel).Required();
  fields.Add("statCells", &PlayerCollectionUpgradePopup::statCells);
  fields.Add("gradeDeltaColor", &PlayerCollectionUpgradePopup::gradeDeltaColor);
  fields.Add("upgradeCosts", &PlayerCollectionUpgradePopup::upgradeCosts);
  fields.Add("xpText", &PlayerCollectionUpgradePopup::xpText).Required();
  fields.Add("defaultUpgradeButton", &PlayerCollectionUpgradePopup::defaultUpgradeButton)
      .Required();
  fields.Add("noMoneyUpgradeButton", &PlayerCollectionUpgradePopup::noMoneyUpgradeButton)
      .Required();
  fields.Add("noCardsUpgradeButton", &PlayerCollectionUpgradePopup::noCardsUpgradeButton)
      .Required();
  fields.Add("collectionItem", &PlayerCollectionUpgradePopup::collectionItem).Required();
  fields.Handler("OnButtonUpgrade", &PlayerCollectionUpgradePopup::OnButtonUpgrade);
  fields.Handler("OnButtonClose", &PlayerCollectionUpgradePopup::OnButtonClose);
}

void PlayerCollectionUpgradePopup::SetState(const StateDef& state,
                                            const std::shared_ptr<UpgradeIdentifier>& identifier) {
  // Without a screen the card reports its clicks to no one. It is filled on each opening, so it
  // shows the level as it stands before the purchase.
  collectionItem->Initialize(nullptr, identifier, false);
  // Must follow Initialize, which works the flag out anew and would turn it on for a fighter with
  // cards. With it off, a click does not expand the card.
  collectionItem->SetIsInteractable(false);
  header->SetText(state.header);
  oldLevel->SetText(fmt::format("LVL {}", state.oldLevel));
  newLevel->SetText(fmt::format("LVL {}", state.newLevel));
  for (Label* cost : upgradeCosts) cost->SetText(std::to_string(state.upgradeCost));
  xpText->SetText(fmt::format("+{}HP", FigureText(state.deltaXp)));
  ShowStats(state.statDefs);
}

// The three conditions exclude one another, so no two of the buttons are active together.
void PlayerCollectionUpgradePopup::SetUpgradeButtonState(bool isEnoughMoney, bool isEnoughCards) {
  defaultUpgradeButton->SetActive(isEnoughMoney && isEnoughCards);
  noMoneyUpgradeButton->SetActive(!isEnoughMoney && isEnoughCards);
  noCardsUpgradeButton->SetActive(isEnoughMoney && !isEnoughCards);
}

// Removes the subscriptions of this listener alone. If they stayed, the next opener's upgrade
// click would also run the previous opener's handler and try to buy a level there.
void PlayerCollectionUpgradePopup::Dismiss(const Component& listener) {
  OnUpgradeClick.UnsubscribeAll(&listener);
  OnCloseClick.UnsubscribeAll(&listener);
  Object().SetActive(false);
}

void PlayerCollectionUpgradePopup::ShowStats(const std::vector<StatDef>& stats) {
  // Runs over the cells rather than the stats: with two stats and three cells the third cell is
  // hidden, and stats beyond the last cell are not shown.
  for (std::size_t line = 0; line < statCells.size(); ++line) {
    const StatCell& cell = statCells[line];
    cell.root->SetActive(line < stats.size());
    if (line >= stats.size()) continue;

    const StatDef& stat = stats[line];
    cell.header->SetText(stat.header);
    // The tag colors the increase and leaves the current value in the label's own color.
    cell.gradeInfo->SetText(
        fmt::format("{} <color=#{}>{}", stat.oldValue, HexOf(gradeDeltaColor), stat.deltaValue));
  }
}

}  // namespace holdout
