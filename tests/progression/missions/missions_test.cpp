/*
 * Feeds the mission counters through the missions controller and checks the texts, rewards, chests
 * and daily resets that follow. Progress goes in by AddValue or SetValue, Claim takes the reward
 * through the popup, and results are read from the saved records or the listed texts. Daily state
 * lives in the save, so a new day is reached either by refocusing the running game or by
 * restarting it. The last two tests leave the menu, for a match with quest items on its map and
 * for an empty scene with daily keys.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "characters/character.h"

#include "match/location/location.h"
#include "progression/menu_game.h"
#include "progression/missions/pickups/daily_keys_controller.h"
#include "progression/missions/pickups/daily_quest_items.h"
#include "progression/missions/views/daily_chest.h"
#include "progression/missions/views/daily_mission.h"
#include "progression/missions/views/daily_mission_item.h"
#include "progression/missions/views/daily_mission_popup.h"
#include "support/test_match.h"

namespace holdout {
namespace {

using enum MissionType;

// Returns a reference into the saved list, so writing to it changes the save. The search result is
// not checked: the mission must be in the list.
MissionValue& Record(MissionType type) {
  return *std::ranges::find(*Saved().GetMissionsData().MissionValues(), type,
                            &MissionValue::missionType);
}

std::string TextOf(MissionType type) {
  for (const MissionItemInfo& info : Missions().UpdatedMissionInfos()) {
    if (info.missionType == type) return info.description;
  }
  // A plain text stands for absence, so tests can compare it like a description.
  return "not listed";
}

/// Presses the claim button of the popup's row, wherever that is scrolled to.
void Claim(Driver& game, MissionType type) {
  Missions().ShowPopup();
  for (auto* row :
       Scenes::FindFirst<DailyMissionPopup>()->GetComponentsInChildren<DailyMissionItem>(true)) {
    if (row->GetMissionType() != type) continue;
    // Calls the handler itself, even for an unfinished mission, so refusing the reward is up to
    // the game. If no row matches, nothing is claimed and nothing fails here.
    row->OnClaimButtonClick();
    break;
  }
  game.RunFrames(2);
}

TEST(QuestPanel, FoldsAwayUnderItsArrowAndOpensAgain) {
  MenuGame game;
  SceneObject& panel = Scenes::FindFirst<DailyMission>()->Object();
  const RectTransform& list = RectTransform::Of(*panel.FindDescendant("List"));
  const SceneObject& arrow = *panel.FindDescendant("Fold")->FindDescendant("Icon");
  // The later sizes are compared with this one, so the test stops if the panel does not start
  // open.
  ASSERT_EQ(list.Size(), Vec2(500, 344));

  game.Click("Fold");
  game.Wait(0.5f);
  EXPECT_EQ(list.Size(), Vec2(0, 344)) << "it folds sideways";
  EXPECT_EQ(arrow.LocalScale().x, -1);

  game.Click("Fold");
  // A tenth of a second catches the list half open. With the 0.4 seconds below it gets the same
  // half second as the folding had.
  game.Wait(0.1f);
  EXPECT_GT(list.Size().x, 0) << "on its way";
  EXPECT_LT(list.Size().x, 500);
  game.Wait(0.4f);
  EXPECT_EQ(list.Size(), Vec2(500, 344));
  EXPECT_EQ(arrow.LocalScale().x, 1);
}

TEST(Achievements, PayForEveryThresholdThatACounterJumps) {
  MenuGame game;
  const MissionType coins = PickUpCoinsOnLocationAchievement;  // 25, 100, 250...; 100 gold each.
  // One short of the first threshold, so this claim must pay nothing.
  Missions().AddValue(coins, 24);
  Claim(game, coins);
  EXPECT_EQ(Gold(), 0);

  // 24 + 7 = 31 passes 25, and 31 + 80 = 111 passes 100, both before a claim. The three claims
  // below then pay twice, 200 gold, and leave 250 as the next goal.
  Missions().AddValue(coins, 7);
  Missions().AddValue(coins, 80);
  for (int tap = 0; tap < 3; ++tap) Claim(game, coins);
  EXPECT_EQ(Gold(), 200);
  EXPECT_EQ(TextOf(coins), "Pick up coins 111/250");
}

TEST(Achievements, RestAtTheirLastThreshold) {
  MenuGame game;
  // Puts the record straight at its last threshold instead of earning the earlier ones.
  Record(GetFirstPlaceAchievement).currentLevel = 6;
  Missions().SetValue(GetFirstPlaceAchievement, 250);
  Claim(game, GetFirstPlaceAchievement);

  // No time passes: the restart just sends the record through the save and back.
  ComeBackAfter(game, 0);
  EXPECT_EQ(TextOf(GetFirstPlaceAchievement), "Be the last one standing 250/250");
  // A count beyond the last threshold must not make the mission claimable again.
  Missions().AddValue(GetFirstPlaceAchievement, 1);
  EXPECT_FALSE(Record(GetFirstPlaceAchievement).isAchieved);
}

TEST(DailyQuests, FreezeWhenDoneGoWhenClaimedAndReturnAfterADay) {
  MenuGame game;
  // Twelve kills arrive one by one, but the quest stops counting at 10. The keys quest is done
  // too, so the summary stands at 2 of 4.
  for (int kill = 0; kill < 12; ++kill) Missions().AddValue(KillEnemiesDaily, 1);
  Missions().AddValue(PickUpKeysFromChestsDaily, 2);
  EXPECT_EQ(TextOf(KillEnemiesDaily), "Defeat enemies 10/10");
  EXPECT_EQ(TextOf(GetAllDailyQuestsDaily), "Finish daily quests 2/4");
  // With the keys quest finished, no more daily keys are on offer.
  EXPECT_FALSE(DailyKeysController::Instance().AreDailyKeysAvaliable());

  Claim(game, KillEnemiesDaily);
  EXPECT_EQ(std::tuple(Gold(), Gems(), Missions().DailyPoints()), std::tuple(60, 2, 20));
  // Progress after the claim must not bring the quest back, nor may the 23.9 hours, which fall
  // short of a day.
  Missions().AddValue(KillEnemiesDaily, 10);
  game.RefocusAfter(23.9);
  EXPECT_EQ(TextOf(KillEnemiesDaily), "not listed");

  // Completes the 24 hours. The quest returns at zero and the points from yesterday are gone.
  game.RefocusAfter(0.1);
  EXPECT_TRUE(Shows(game, "DEFEAT ENEMIES 0/10"));
  EXPECT_EQ(Missions().DailyPoints(), 0);
  EXPECT_FALSE(Record(PickUpKeysFromChestsDaily).isAchieved) << "an unclaimed reward is lost";
}

TEST(DailyQuests, ResetADayAfterTheGameCameBackWhenTheLastResetWasStampedInTheFuture) {
  MenuGame game;
  // With a stamp a year ahead, waiting for a day to pass since then would block the reset for a
  // year.
  Saved().GetMissionsData().SetDailyQuestUpdateTime(DateTime::Now().AddDays(365));
  Missions().AddValue(KillEnemiesDaily, 3);
  // The first refocus must keep the progress. The day is counted from here, so 24.1 hours later
  // the reset is due.
  game.RefocusAfter(0);
  EXPECT_EQ(Record(KillEnemiesDaily).currentValue, 3);

  game.RefocusAfter(24.1);
  EXPECT_EQ(Record(KillEnemiesDaily).currentValue, 0);
}

TEST(DailyQuests, AreNotPaidAgainWhenTheGameIsKilledAfterAClaim) {
  MenuGame game;
  Missions().AddValue(KillEnemiesDaily, 10);
  // The save is copied before quitting and put back afterwards, which throws away whatever
  // quitting wrote. The restart thus sees just what had been stored at the moment of the kill, as
  // if the game had never shut down properly.
  const auto killAndRestart = [&] {
    const std::string file = SaveManager::Filename();
    std::filesystem::copy_file(file, file + ".then");
    game.Quit();
    std::filesystem::rename(file + ".then", file);
    ComeBackAfter(game, 0);
  };
  Claim(game, KillEnemiesDaily);
  killAndRestart();
  EXPECT_EQ(TextOf(KillEnemiesDaily), "not listed");

  game.Click("AllQuests");
  // One claimed quest gives 20 points, enough for the first chest but not for this one.
  game.Click("SecondChest");
  EXPECT_FALSE(game.Has("OpenChestScreen")) << "it takes 60 points";
  game.Click("FirstChest");
  EXPECT_TRUE(game.Has("OpenChestScreen"));
  // Killed with the chest still on screen: its opening must already be in the save, or the first
  // chest could be taken twice.
  killAndRestart();
  game.Click("AllQuests");
  game.Click("FirstChest");
  EXPECT_FALSE(game.Has("OpenChestScreen"));
}

TEST(DailyQuests, AddTheirPointsUpTowardsTheNextChest) {
  MenuGame game;
  Missions().AddValue(KillEnemiesDaily, 10);
  Missions().AddValue(PickUpKeysFromChestsDaily, 1);
  Missions().AddValue(UpgradeCharacterDaily, 1);
  // Three quests are done but two are claimed, so the points stand at 40: finishing alone earns
  // none.
  for (const MissionType type : {KillEnemiesDaily, PickUpKeysFromChestsDaily}) Claim(game, type);
  EXPECT_EQ(Missions().DailyPoints(), 40);
  game.Click("SecondChest");
  EXPECT_FALSE(game.Has("OpenChestScreen")) << "it takes 60 points";

  // The third claim brings exactly 60, which is enough.
  Claim(game, UpgradeCharacterDaily);
  game.Click("SecondChest");
  EXPECT_TRUE(game.Has("OpenChestScreen"));
}

TEST(DailyQuests, AChestOpenedYesterdayOpensAgainToday) {
  MenuGame game;
  // Gives false if the chest stays shut, since TapThroughChest then returns -1.
  const auto earnTheFirstChest = [&] {
    Missions().AddValue(KillEnemiesDaily, 10);
    Claim(game, KillEnemiesDaily);
    game.Click("FirstChest");
    return TapThroughChest(game) > 0;
  };
  ASSERT_TRUE(earnTheFirstChest());
  // A day later both the quest and the chest's opened mark must have been reset, or the second
  // round could not earn and open it.
  ComeBackAfter(game, 24);
  EXPECT_TRUE(earnTheFirstChest());
}

TEST(Missions, AreListedMainQuestFirstAndThenByProgress) {
  MenuGame game;
  // The shares are 3/10 for kills, 1/2 for chests and 1/1 for the upgrade. The finished upgrade
  // also puts the summary quest at 1/4, just below the kills. The main quest comes first with no
  // progress, and the two untouched quests come last.
  Missions().AddValue(KillEnemiesDaily, 3);
  Missions().AddValue(OpenChestsDaily, 1);
  Missions().AddValue(UpgradeCharacterDaily, 1);

  std::vector<MissionType> order;
  for (const auto& info : Missions().UpdatedMainMenuMissionInfos())
    order.push_back(info.missionType);
  EXPECT_EQ(order, std::vector({UnlockNewCharactersAchievement, UpgradeCharacterDaily,
                                OpenChestsDaily, KillEnemiesDaily, GetAllDailyQuestsDaily,
                                PickUpItemsOnLocationDaily, PickUpKeysFromChestsDaily}));
}

TEST(Missions, KeepTheirProgressWhenAnOlderSaveHasOtherMissions) {
  MenuGame game;
  // The replaced list holds one mission that the game does not list and lacks most that it does.
  // Loading must keep the 3, add the absent ones at zero and leave the unknown one out.
  Saved().GetMissionsData().SetMissionValues(
      {{.missionType = GetLevelUpAchievement},
       {.missionType = KillEnemiesAchievement, .currentValue = 3}});
  ComeBackAfter(game, 0);
  EXPECT_EQ(TextOf(KillEnemiesAchievement), "Defeat enemies 3/5");
  EXPECT_EQ(TextOf(OpenChestsDaily), "Open chests 0/2");
  EXPECT_EQ(TextOf(GetLevelUpAchievement), "not listed");
}

TEST(LostMaps, CountOnlyForThePlayerAndStayFoundForTheDay) {
  TestMatch match;
  DailyQuestItemsContainer& spots = match.Map().GetDailyQuestItemsContainer();
  // A copy, because the container's own list shrinks when a map is picked up.
  const std::vector<DailyQuestItemPlace*> today = spots.GetDailyQuestItemPositions();
  ASSERT_GE(today.size(), 3u) << "the quest asks for three";

  // The bot stands on the second spot and the player on the first. The count of 1 and the second
  // spot's survival show that the bot collects nothing.
  match.AddBot(today[1]->Position());
  match.Teleport(*match.player, today[0]->Position());
  match.Wait(0.3f);
  EXPECT_EQ(Record(PickUpItemsOnLocationDaily).currentValue, 1);
  EXPECT_EQ(today[0]->GetComponentInChildren<DailyQuestItem>(), nullptr);
  EXPECT_EQ(spots.GetDailyQuestItemPositions(), std::vector(today.begin() + 1, today.end()));

  // Index 99 fits no spot on this map, so the saved choice is dropped and as many spots as before
  // are drawn.
  Saved().GetMissionsData().DailyQuestItemsIndexes()->front() = {99};
  EXPECT_EQ(spots.GetDailyQuestItemPositions().size(), today.size())
      << "drawn anew, as they do not fit";

  // The game may be closed between the turn of the day and the next match.
  ComeBackAfter(match, 25);
  // A second restart with no time passing: the choice cleared by the new day must stay cleared in
  // the save.
  ComeBackAfter(match, 0);
  EXPECT_FALSE(Saved().GetMissionsData().DailyQuestItemsIndexes());
}

TEST(DailyKeys, AllGoTogetherEvenAfterSomeHaveGoneWithAnEarlierMatch) {
  TestGame game(EmptyScene());
  DailyKeysController& keys = DailyKeysController::Instance();
  const Ref<Component> earlier = game.Make<Component>(R"({"components": {"RectTransform": {}}})");
  const Ref<Component> current = game.Make<Component>(R"({"components": {"RectTransform": {}}})");
  keys.AddDailyKeyItem(*earlier);
  keys.AddDailyKeyItem(*current);
  // Destroys the first key at once while the controller still has it on its list. The removal
  // below has to get past that dead entry and still reach the second key.
  DestroyNow(earlier->Object());

  keys.RemoveAllDailyKeyItems();
  game.RunFrames();
  // The reference turns false once its object is gone. It is checked after the frames have run, so
  // the removal need not be immediate.
  EXPECT_FALSE(current);
}

}  // namespace
}  // namespace holdout
