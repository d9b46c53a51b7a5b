/*
 * Checks the sums behind levels, currencies and cards, and what the menu shows of them. The
 * experience table is first tried alone on data parsed in the test; the other tests start a menu
 * game and then reach its state through singletons such as UpgradeManager and CurrencyController.
 * Since that state is shared, the game is made before it is touched, and later steps of a test
 * build on the amounts left by earlier ones.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/storage/custom_player_prefs.h"
#include "engine/content/fields.h"
#include "gui/badges/gui_notification_system.h"
#include "gui/hud_probe.h"
#include "progression/menu_game.h"
#include "progression/player/character_experience_settings.h"
#include "progression/upgrades/currency_controller.h"
#include "support/recording_plugin.h"

namespace holdout {
namespace {

using enum CharacterType;

// Keeps the order of the list, so comparing the result also checks the sorting.
std::vector<CharacterType> TypesOf(const UpgradeManager::Identifiers& identifiers) {
  std::vector<CharacterType> types;
  for (const auto& identifier : identifiers) types.push_back(identifier->characterType);
  return types;
}

TEST(PlayerLevels, ATotalEqualToARequirementPassesTheRow) {
  TestGame game(EmptyScene());
  const auto table = FromData<CharacterExperienceSettings>(DataNode::Parse(R"({"levels": [
      {"ExperienceRequired": 100}, {"ExperienceRequired": 150}, {"ExperienceRequired": 200}]})"));
  // Requirements count from the previous level, not from zero: 249 covers the 100 of the first row
  // and leaves 149 of the next 150. 450 uses up all three rows, and the needed amount then stays
  // at the last row's 200.
  const struct {
    int total, level, inLevel, needed;
  } rows[] = {{0, 0, 0, 100}, {100, 1, 0, 150}, {249, 1, 149, 150}, {450, 3, 0, 200}};

  for (const auto& row : rows) {
    const CharacterLevelInfo info = table.LevelInfoAt(row.total);
    EXPECT_EQ(std::tuple(info.Level, info.Experience, info.ExperienceTotal),
              std::tuple(row.level, row.inLevel, row.needed));
  }
}

TEST(PlayerLevels, ExperienceStopsAtTheEndOfTheTable) {
  MenuGame game;
  // The setter cuts the amount down to the end of the table, so the million itself is not what is
  // read back.
  Saved().GetPlayerData().SetExperience(1'000'000);
  EXPECT_EQ(Saved().GetPlayerData().Experience(),
            UpgradeManager::Instance().GetCharacterExperienceSettings().MaxExperience());
  EXPECT_TRUE(Shows(game, "MAX LEVEL"));
}

TEST(Upgrades, CostGoldAloneAndEndAtTheLastLevel) {
  RecordingPlugin plugin;
  MenuGame game(plugin.In({}));
  // Coming back must not grant the free level a second time; the level of 1 below would expose
  // that.
  ComeBackAfter(game, 0);
  UpgradeManager& upgrades = UpgradeManager::Instance();
  const UpgradeIdentifier& card = CardOf(Crimsonjack);
  ASSERT_EQ(upgrades.GetUpgradeLevel(card), 1) << "unlocked for free, and only once";

  CurrencyController::Instance().AddGold(49);
  EXPECT_FALSE(upgrades.TryToIncreaseUpgradeLevel(card));
  // The refusal took nothing, so 49 + 121 = 170 gold pays for exactly two upgrades.
  CurrencyController::Instance().AddGold(121);
  EXPECT_TRUE(upgrades.TryToIncreaseUpgradeLevel(card));
  // The step from level 1 to 2 records no event, the one to level 3 does.
  EXPECT_TRUE(plugin.Take("upgrade_character").empty());
  EXPECT_TRUE(upgrades.TryToIncreaseUpgradeLevel(card));
  EXPECT_FALSE(plugin.Take("upgrade_character").empty());
  EXPECT_EQ(Gold(), 0);

  CurrencyController::Instance().AddGold(100'000);
  while (upgrades.GetUpgradeLevel(card) < card.MaxLevel())
    ASSERT_TRUE(upgrades.TryToIncreaseUpgradeLevel(card));
  // Past the last level the call throws instead of returning false, and has to do so before it
  // takes any gold.
  const int left = Gold();
  EXPECT_THROW(upgrades.TryToIncreaseUpgradeLevel(card), std::logic_error);
  EXPECT_EQ(Gold(), left);
}

TEST(Currencies, StopAtTheEndOfTheIntegersInsteadOfWrappingRound) {
  using Limits = std::numeric_limits<int>;
  MenuGame game;
  // Written straight to the preferences to start 10 from a limit: adding 25 to max - 10 would
  // overshoot by 15, as would taking 25 from min + 10.
  CustomPlayerPrefs::SetInt(UpgradeManager::PREFS_UPGRADE_GEMS, Limits::max() - 10);
  CustomPlayerPrefs::SetInt(UpgradeManager::PREFS_UPGRADE_GOLD, Limits::min() + 10);
  CustomPlayerPrefs::SetInt("Upgrade_cards_count_grinvale", Limits::max());

  CurrencyController::Instance().AddGem(25);
  CurrencyController::Instance().AddGold(-25);
  UpgradeManager::Instance().AddUpgradeIdentifierCardsCount(CardOf(Grinvale), 3);

  EXPECT_EQ(Gems(), Limits::max());
  EXPECT_EQ(Gold(), Limits::min());
  EXPECT_EQ(UpgradeManager::Instance().GetCardsCount(CardOf(Grinvale)), Limits::max());
}

TEST(Currencies, PayTheWholeBalanceButRefuseOneMore) {
  using Controller = CurrencyController;
  const struct {
    std::string_view name;
    void (Controller::*add)(int);
    bool (Controller::*pay)(int);
    int (*balance)();
  } currencies[] = {{"gold", &Controller::AddGold, &Controller::TryToPayByGold, Gold},
                    {"gems", &Controller::AddGem, &Controller::TryToPayByGem, Gems}};
  const struct {
    int price;
    bool isPaid;
    int left;
  } rows[] = {{12, true, 0}, {13, false, 12}};
  MenuGame game;
  Controller& wallet = Controller::Instance();
  for (const auto& currency : currencies) {
    // Each row first tops the balance up to 12, so the 0 left by the first row does not make the
    // second one fail for the wrong reason.
    for (const auto& [price, isPaid, left] : rows) {
      SCOPED_TRACE(fmt::format("{} {} of 12", price, currency.name));
      (wallet.*currency.add)(12 - currency.balance());
      EXPECT_EQ((wallet.*currency.pay)(price), isPaid);
      EXPECT_EQ(currency.balance(), left);
    }
  }
}

TEST(Currencies, TheTopBarFollowsEveryChange) {
  MenuGame game;
  const auto shown = [&] {
    return TextOf(game, "Currencies/Gold/Label") + " gold, " +
           TextOf(game, "Currencies/Gems/Label") + " gems";
  };
  ASSERT_EQ(shown(), "0 gold, 0 gems");

  CurrencyController& wallet = CurrencyController::Instance();
  wallet.AddGold(40);
  wallet.AddGem(7);
  EXPECT_EQ(shown(), "40 gold, 7 gems");
  ASSERT_TRUE(wallet.TryToPayByGold(15));
  ASSERT_TRUE(wallet.TryToPayByGem(3));
  EXPECT_EQ(shown(), "25 gold, 4 gems");
}

TEST(Upgrades, TheBadgeLightsForAFirstCardAndForMoreThanEnough) {
  MenuGame game;
  GUINotificationObject& badge = GUINotificationSystem::Instance().GetGUINotificationObject(
      GUINotificationSystem::GetNotificationID(GUINotificationIDs::MAIN_COLLECTION, "grinvale"));
  // Cards add up over the calls to 1, 6 and 7. The badge is put out first, so if it is lit
  // afterwards, the new cards lit it.
  const auto lightsFor = [&](int cards) {
    badge.ActivateObject(false);
    UpgradeManager::Instance().AddUpgradeIdentifierCardsCount(CardOf(Grinvale), cards);
    return badge.Activated();
  };
  EXPECT_TRUE(lightsFor(1));
  EXPECT_FALSE(lightsFor(5)) << "exactly the six that it takes";
  EXPECT_TRUE(lightsFor(1));
}

TEST(Upgrades, FoundFightersAreOrderedByLevelAndThenByTheirShareOfCards) {
  MenuGame game;
  UpgradeManager& upgrades = UpgradeManager::Instance();
  upgrades.AddUpgradeIdentifierCardsCount(CardOf(Grinvale), 4);  // Of 6.
  upgrades.AddUpgradeIdentifierCardsCount(CardOf(Shark), 5);     // Of 12.

  // The smaller share comes first: 5/12 is below 4/6, although Shark has more cards. Crimsonjack,
  // already unlocked, comes last and drops out when the flag is false.
  EXPECT_EQ(TypesOf(upgrades.GetFoundUpgrades(true)), std::vector({Shark, Grinvale, Crimsonjack}));
  EXPECT_EQ(TypesOf(upgrades.GetFoundUpgrades(false)), std::vector({Shark, Grinvale}));
  EXPECT_EQ(TypesOf(upgrades.GetNotFoundUpgrades()),
            std::vector({Puffcap, Frostbelle, Nightblade, Cock, Soldier}));
}

}  // namespace
}  // namespace holdout
