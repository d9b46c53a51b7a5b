/*
 * Checks what chests hold, how they fill the slots, unpack and are stored, and what the popup of a
 * slot does. Contents are random, so those tests roll them many times and judge each roll, or
 * compare the lists of the content with one another. The slot and popup tests put chests into a
 * MenuGame and move its clock, either with the game running on (RefocusAfter) or across a restart
 * (ComeBackAfter). After a restart the chests come from the stored list, so they are fetched from
 * Chests() again.
 */
#include <gtest/gtest.h>

#include <fmt/core.h>
#include <set>

#include "core/storage/custom_player_prefs.h"
#include "engine/content/fields.h"
#include "progression/chests/chest_stuff_distribution.h"
#include "progression/chests/views/chest.h"
#include "progression/menu_game.h"
#include "progression/upgrades/currency_controller.h"

namespace holdout {
namespace {

using enum ChestType;
using enum Chest::ChestState;

// The index counts the chests there are, not the slots: a lone chest in slot 2 has index 0. An
// index past the end throws.
Chest::ChestState StateOf(int index) {
  return Chests().CurrentChests().at(index)->GetChest()->State();
}

TEST(ChestContents, FollowTheGuaranteesTheChancesAndTheDispersion) {
  TestGame game(EmptyScene());
  const auto chest = FromData<ChestStuffDistribution>(DataNode::Parse(R"({
    "minCardsAmount": 3, "maxCardsAmount": 5, "possibleCharacters": ["Shark"], "guaranteedCards": ["Character"],
    "cardTypeChancePairs": {"Gem": 60}, "cardRarityChancePairs": {"Blue": 100},
    "cardAmounts": {"Gold": {"Blue": 100}, "Character": {"Blue": 7}}})"));

  std::set<int> sizes;
  std::map<CardType, std::set<int>> amounts;
  // Two or three cards a roll are left to chance and 40% of those are gold, which makes some two
  // hundred gold cards, enough to expect both ends of the range to turn up.
  for (int roll = 0; roll < 200; ++roll) {
    const std::vector<CardInfo> cards = chest.GetCardInfos();
    sizes.insert(static_cast<int>(cards.size()));
    // The guaranteed card comes first, and Shark is the only character it can be.
    ASSERT_EQ(cards[0].characterType, CharacterType::Shark);
    for (const CardInfo& card : cards) amounts[card.type].insert(card.amount);
  }
  // The maximum of 5 is itself never reached.
  EXPECT_EQ(sizes, std::set({3, 4}));
  EXPECT_EQ(amounts[CardType::Character], std::set({7}));
  EXPECT_EQ(amounts[CardType::Gem], std::set({0})) << "it has no amounts";
  EXPECT_EQ(*amounts[CardType::Gold].begin(), 100) << "gold takes the 40% that are left";
  // The dispersion adds less than a tenth to the listed 100, so 110 stays out of reach.
  EXPECT_EQ(*amounts[CardType::Gold].rbegin(), 109);
}

TEST(ChestContents, NoShippedChestHasAnEmptyCard) {
  MenuGame game;
  for (const ChestType type :
       {Wood, Fortified, Green, Violet, Blue, Red, vip1, vip2, vip3, vip4, vip5, progress1,
        progress2, progress3, tutorial1, tutorial2, tutorial3}) {
    for (int roll = 0; roll < 100; ++roll) {
      for (const CardInfo& card : Chests().GetChestStuffValues(type))
        ASSERT_GT(card.amount, 0) << EnumName(type);
    }
  }
}

TEST(ChestContents, TheFirstChestHoldsAtLeastItsListedCards) {
  MenuGame game;
  const auto listed = Content::Load<ChestPresettedStuff>("chests/first_contents");
  ASSERT_EQ(listed->cards.size(), 3u);
  for (int roll = 0; roll < 50; ++roll) {
    const std::vector<CardInfo> cards = Chests().GetChestStuffValues(tutorial1);
    ASSERT_EQ(cards.size(), listed->cards.size());
    // Compared one by one, so the order of the listed cards counts too.
    for (std::size_t index = 0; index < cards.size(); ++index) {
      const CardInfo& card = cards[index];
      const CardInfo& expected = listed->cards[index];
      EXPECT_EQ(card.type, expected.type);
      EXPECT_EQ(card.characterType, expected.characterType);
      // Gold and gems may come with a little more.
      EXPECT_GE(card.amount, expected.amount);
      if (card.type == CardType::Character) {
        EXPECT_EQ(card.amount, expected.amount);
      }
    }
  }
}

TEST(ChestContents, GrowByLevelInOneListALevel) {
  TestGame game(EmptyScene());
  const auto byLevel = Content::Load<ChestDistribution>("chests/by_level");
  const std::size_t levels = byLevel->totalCards.size();
  for (const auto* list : {&byLevel->gold, &byLevel->gems, &byLevel->gemsToUnpack})
    EXPECT_EQ(list->size(), levels);
  for (const auto& [rarity, counts] : byLevel->guaranteedCards) {
    // An assertion that stops the test, because the loop below reads these lists by level.
    ASSERT_EQ(counts.size(), levels) << EnumName(rarity);
    EXPECT_EQ(byLevel->extraCardChances.At(rarity).size(), levels) << EnumName(rarity);
  }
  for (std::size_t level = 0; level < levels; ++level) {
    int guaranteed = 0;
    float chances = 0;
    for (const auto& [rarity, counts] : byLevel->guaranteedCards) {
      guaranteed += counts[level];
      chances += byLevel->extraCardChances.At(rarity)[level];
    }
    // The guaranteed cards must fit into the total. Whatever room is left goes to extra cards,
    // whose rarities need chances that add up to one.
    EXPECT_LE(guaranteed, byLevel->totalCards[level]) << "level " << level + 1;
    EXPECT_NEAR(chances, 1, 1e-4) << "level " << level + 1;
    if (level > 0) {
      EXPECT_GE(byLevel->gold[level], byLevel->gold[level - 1]);
    }
  }
  EXPECT_GT(byLevel->hoursToUnpack, 0);
  EXPECT_LT(byLevel->hoursToUnpack, 24);
}

TEST(ChestSlots, FillWithTheScriptedChestsThenByPlaceAndThenNoMore) {
  MenuGame game;
  // The place is set once for all the chests below, yet the first three ignore it: only the
  // fourth, Violet, goes by place 4.
  Chests().SetPlayerPlace(4);
  for (const ChestType expected : {tutorial1, tutorial2, tutorial3, Violet}) {
    EXPECT_EQ(Chests().CreateChestsByPlace().at(0)->GetChestInfo().chestType, expected);
  }
  // All four slots are taken now, so a further match brings no chest.
  EXPECT_TRUE(Chests().CreateChestsByPlace().empty());

  Chests().SetPlayerPlace(5);
  // Full slots do not stand in the way of a video's chest, which is opened at once and goes by the
  // place as well.
  const auto byVideo = Chests().CreateAdsChest();
  EXPECT_EQ(byVideo->GetChestInfo().chestType, Green);
  ChestController::Instance().OpenChestWithoutTimeout(byVideo);
  ComeBackAfter(game, 0);
  EXPECT_EQ(ChestController::Instance().ChestsCount(), 4) << "the video's chest was in no slot";
}

TEST(ChestSlots, AreStoredAsTypedJsonAndSurviveDamageAndTimeZones) {
  MenuGame game;
  // The type is stored as a number, 4 for Blue, so changing the order of the types would change
  // the chests in existing saves. A chest that has not been started has the earliest possible
  // time.
  game.GiveChest(Blue, 1);
  EXPECT_EQ(
      CustomPlayerPrefs::GetString("chestsInfoKey"),
      R"([{"chestType":4,"startTime":{"__type":"DateTime","iso":"0001-01-01T00:00:00Z"},"chestPosition":1}])");

  // In turn: no object, an empty one, an unknown type, two positions outside the slots 0 to 3, and
  // a time that cannot be read. Then comes a sound Red chest in slot 2, and last a chest that
  // claims the same slot and loses it to the earlier record.
  CustomPlayerPrefs::SetString("chestsInfoKey", R"([7, {}, {"chestType":99,"chestPosition":0},
      {"chestType":0,"chestPosition":4}, {"chestType":0,"chestPosition":-1},
      {"chestType":0,"startTime":{"__type":"DateTime","iso":"soon"},"chestPosition":0},
      {"chestType":5,"startTime":{"__type":"DateTime","iso":"0001-01-01T05:00:00Z"},"chestPosition":2},
      {"chestType":1,"chestPosition":2}])");
  game.Clock().SetUtcOffset(TimeSpan::FromHours(9));
  ComeBackAfter(game, 0);
  ASSERT_EQ(Chests().CurrentChests().size(), 1u);
  EXPECT_EQ(Chests().CurrentChests()[0]->GetChestInfo().chestType, Red);
  // Five o'clock on the very first day still counts as not started, even with the clock nine hours
  // off UTC.
  EXPECT_EQ(StateOf(0), WaitingForUnpack);
}

TEST(ChestSlots, ADamagedListCostsOnlyTheChestsWhoseRecordsItDamaged) {
  MenuGame game;
  game.GiveChest(Blue, 0);
  game.GiveChest(Wood, 1);
  game.GiveChest(Red, 2);
  const std::string list = CustomPlayerPrefs::GetString("chestsInfoKey");
  // The records are joined by "},{", so two characters further on is the opening brace of the next
  // record.
  const std::size_t second = list.find("},{") + 2;
  const std::size_t third = list.find("},{", second) + 2;
  std::string flipped = list;
  // Puts a byte that no valid UTF-8 text contains into the name of the second record's first
  // field.
  flipped[list.find("\"chestType\"", second) + 3] = '\xff';
  std::string unquoted = list;
  // Takes away the opening quote of a name, which breaks the syntax in the middle of the list.
  unquoted.erase(list.find("\"chestPosition\"", second), 1);
  // The first text breaks off twenty characters into the third record, so Blue and Wood remain.
  // The other two spoil the second record, and Red must be found behind it.
  const std::pair<std::string, ChestType> damaged[] = {
      {list.substr(0, third + 20), Wood}, {flipped, Red}, {unquoted, Red}};

  for (const auto& [text, secondType] : damaged) {
    CustomPlayerPrefs::SetString("chestsInfoKey", text);
    ComeBackAfter(game, 0);
    ASSERT_EQ(Chests().CurrentChests().size(), 2u) << text;
    EXPECT_EQ(Chests().CurrentChests()[0]->GetChestInfo().chestType, Blue) << text;
    EXPECT_EQ(Chests().CurrentChests()[1]->GetChestInfo().chestType, secondType) << text;
  }
}

TEST(ChestSlots, UnpackOneAtATimeAndGetCheaperAsTheyDo) {
  MenuGame game;
  const auto first = game.GiveChest(Blue, 0);  // Two hours, twelve gems.
  const auto second = game.GiveChest(Wood, 1);
  EXPECT_TRUE(Shows(game, "2H") && Shows(game, " 30M"));
  EXPECT_EQ(first->GemsToUnpack(), 12);

  Chests().StartUnpacking(first);
  // Ignored, as the first chest is still unpacking.
  Chests().StartUnpacking(second);
  EXPECT_FALSE(second->IsActivated());
  ClickSlot(game, 1);
  EXPECT_TRUE(game.Has("Busy"));
  EXPECT_FALSE(game.Has("Start"));

  game.RefocusAfter(0.9);
  // 1.1 of the 2 hours are left, and 12 * 1.1 / 2 = 6.6 is rounded down.
  EXPECT_EQ(first->GemsToUnpack(), 6);
  game.RefocusAfter(1.09);
  // After 1.99 hours the share left is worth 0.06 gems, but a chest that is not ready costs at
  // least one.
  EXPECT_EQ(first->GemsToUnpack(), 1);
  game.RefocusAfter(0.02);
  EXPECT_EQ(StateOf(0), Unlocked);

  // The popup has stayed open through all those rebuilds of the slots.
  game.Click("START");
  EXPECT_EQ(StateOf(1), Unpacking);
}

TEST(ChestSlots, ARunningChestBehindAFinishedOneIsWatchedAfterARestart) {
  MenuGame game;
  Chests().Unlock(game.GiveChest(Wood, 0));
  Chests().StartUnpacking(game.GiveChest(Wood, 1));
  // A Wood chest takes half an hour, so the game comes back two seconds before the second one is
  // done.
  ComeBackAfter(game, 0.5 - 2.0 / 3600);
  ASSERT_EQ(StateOf(0), Unlocked);
  ASSERT_EQ(StateOf(1), Unpacking);

  // Passes the end of the unpacking with no click or restart, so the game has to notice it by
  // itself, past the finished chest in front.
  game.Wait(3);
  EXPECT_EQ(StateOf(1), Unlocked);
}

TEST(ChestSlots, KeepAChestThatIsNotReadyAfterAll) {
  MenuGame game;
  Chests().Unlock(game.GiveChest(Wood, 0));
  // The clock goes back to before the chest was done, and the game is made to ask for the time
  // again.
  game.SkipHours(-5);
  HttpManager::Instance().GetTimeHTTP().GetTime(true);
  game.RunFrames(3);

  ClickSlot(game, 0);
  // The click must not pay out: the chest stays in the list and goes back to unpacking.
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Chests().GetChestInfosFromPlayerPrefs().size(), 1u);
  EXPECT_EQ(StateOf(0), Unpacking);
}

TEST(ChestSlots, AChestStartedInTheFutureWaitsNoLongerAndCostsNoMoreThanItsOwnTime) {
  // The second start is so late that adding the chest's two hours would run past the year 9999.
  for (const std::string_view start : {"2027-06-15T12:00:00Z", "9999-12-31T23:59:59Z"}) {
    SCOPED_TRACE(start);
    MenuGame game;
    game.GiveChest(Blue, 0);  // Two hours, twelve gems.
    CustomPlayerPrefs::SetString(
        "chestsInfoKey",
        fmt::format(R"([{{"chestType":4,"startTime":{{"__type":"DateTime","iso":"{}"}},)"
                    R"("chestPosition":0}}])",
                    start));
    ComeBackAfter(game, 0);
    const auto chest = Chests().CurrentChests().at(0);
    EXPECT_EQ(StateOf(0), Unpacking);
    // As if it had been started as the game came back, a few frames ago.
    EXPECT_LE(chest->TimeToUnpack(), TimeSpan(2, 0, 0));
    // Ten seconds are allowed for the restart. Once any time has passed, the price rounds down
    // from 12 to 11.
    EXPECT_GE(chest->TimeToUnpack(), TimeSpan(1, 59, 50));
    EXPECT_THAT(chest->GemsToUnpack(), testing::AnyOf(11, 12));

    ComeBackAfter(game, 2.01);
    EXPECT_EQ(StateOf(0), Unlocked);
  }
}

TEST(ChestSlots, ShowTheDaysOfAChestOfADayOrMore) {
  // 75 hours are three days and three hours. Parts that are zero are left out, as the next line
  // shows.
  EXPECT_EQ(Chest::GetDuration(TimeSpan(75, 30, 0)), "3D 3H 30M");
  EXPECT_EQ(Chest::GetDuration(TimeSpan(48, 0, 0)), "2D");
  EXPECT_EQ(Chest::GetDuration(TimeSpan(0, 30, 0)), " 30M");
  // From a day on, the time shows days, hours and minutes, and the five seconds are dropped.
  EXPECT_EQ(Chest::GetTime(TimeSpan(72, 0, 5)), "3D 00:00");
}

TEST(ChestPopup, AWholeVideoTakesHalfAnHourOffOrOpensTheChest) {
  // Two hours less the video's half hour leave 1.5. After 1.7 hours only 0.3 are left, less than
  // the video takes off, so the time stops at zero and the chest is unlocked.
  const struct { double hoursGone, hoursLeft; } rows[] = {{0, 1.5}, {1.7, 0}};
  for (const auto& [hoursGone, hoursLeft] : rows) {
    SCOPED_TRACE(fmt::format("{} hours after the start", hoursGone));
    MenuGame game;
    const auto chest = game.GiveChest(Blue, 0);  // Two hours.
    Chests().StartUnpacking(chest);
    game.RefocusAfter(hoursGone);
    ClickSlot(game, 0);
    game.Click("-30 MIN");
    ASSERT_TRUE(game.WaitUntil([&] { return !game.Has("ChestUpgradePopup"); }));
    game.RunFrames(1);
    EXPECT_NEAR(chest->TimeToUnpack().TotalHours(), hoursLeft, 0.01);
    EXPECT_EQ(StateOf(0), hoursLeft > 0 ? Unpacking : Unlocked);
  }
}

TEST(ChestPopup, ChangesNothingWithoutInternetGemsOrAWholeVideo) {
  MenuGame game;
  const auto chest = game.GiveChest(Blue, 0);
  Chests().StartUnpacking(chest);

  HttpManager::Instance().SetIsInternetAvaliable(false);
  ClickSlot(game, 0);
  EXPECT_TRUE(game.Has("NetworkIssueScreen"));
  EXPECT_FALSE(game.Has("ChestUpgradePopup"));

  ComeBackAfter(game, 0);
  // Ten gems fall short of the 11 or 12 that the chest costs so soon after its start, so OpenNow
  // must leave them alone.
  CurrencyController::Instance().AddGem(10);
  ClickSlot(game, 0);
  game.Click("OpenNow");
  EXPECT_EQ(Gems(), 10);

  game.Click("-30 MIN");
  game.Until("VideoPanel");
  // Closes the video before its end, which must earn nothing: the popup stays, and more than 119
  // of the 120 minutes are left.
  game.Call("VideoPanel.OnClose");
  game.Wait(1);
  EXPECT_TRUE(game.Has("ChestUpgradePopup"));
  EXPECT_GT(Chests().CurrentChests()[0]->TimeToUnpack().TotalMinutes(), 119);
}

}  // namespace
}  // namespace holdout
