/*
 * Plays local matches from the start to the result and checks who wins, what is reported and how
 * bots join. Most tests set the number of characters by hand, so that a player and one or two bots
 * make up a whole match and its end can be reached with a few kills. The first test breaks content
 * files to see a failed load end in the menu. The spawning tests at the end watch the counts of
 * the room and the places where bots appear.
 */
#include <fmt/format.h>

#include "characters/health/character_health.h"
#include "engine/render/frame/camera.h"
#include "engine/system/storage/data_folder.h"
#include "engine/system/storage/files.h"
#include "gui/hud/statistic_hud_element.h"
#include "match/game_manager.h"
#include "match/location/location.h"
#include "match/room/auto_characters_spawner.h"
#include "match/world/shore.h"
#include "match/zone/kill_zone_controller.h"
#include "support/recording_plugin.h"
#include "support/test_match.h"

namespace holdout {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

AutoCharactersSpawner& Spawner() { return *TestMatch::Room().GetAutoCharactersSpawner(); }

// Only a match reads these files, so a fault in one shows when PLAY is pressed.
TEST(LocalRoom, AMapThatDoesNotLoadSendsThePlayerBackToTheMenuAndSaysWhy) {
  struct Damage {
    const char* file;
    const char* text;
    const char* error;
  };
  // Both texts are well-formed JSON with one unknown name in them. The messages differ in form:
  // the settings file reports the field, the template the path of the object being built.
  const Damage damaged[] = {
      {"settings/match/zone.json",
       R"({ "type": "KillZoneConfig", "damageFrequncy": 1, "stagesSetups": [] })",
       R"(no field "damageFrequncy")"},
      {"templates/loot/crates/cheap.json", R"({ "base": "loot/bases/crate", "sise": 2 })",
       R"(Battle/Location/Island/TrappedCrate: an object has no "sise")"}};
  for (const auto& [file, text, problem] : damaged) {
    // Declared before the game, so it outlives it: the lambda below holds a reference to it. A new
    // folder for each row keeps the faults apart.
    const TemporaryFolder folder;
    Files::Write(folder.Path() / file, text);
    TestGame game({.configure = [&folder](ApplicationConfig& config) {
      // Put in front of the other content folders, so that the damaged file is found before the
      // shipped one.
      config.contentFolders.insert(config.contentFolders.begin(), folder.Path());
    }});
    // Named where it was read, not as the shipped file that it stands in for.
    const std::string error = fmt::format("{}: {}", (folder.Path() / file).string(), problem);
    game.ExpectError(error);
    game.Until("MainMenuScreen");
    game.Click("Play");
    game.Wait(2);
    EXPECT_TRUE(game.Has("MainMenuScreen")) << file;
    EXPECT_FALSE(game.Has("SearchGameScreen"));
    EXPECT_FALSE(game.Has("LobbyScreen"));
    // A failed load must not leave a half-built room behind for the next try.
    EXPECT_EQ(GameManager::Instance().Room(), nullptr);
    EXPECT_TRUE(game.HasLogged(error));

    // And the next try fares no worse.
    game.Click("Play");
    game.Wait(2);
    EXPECT_TRUE(game.Has("MainMenuScreen"));
  }
}

TEST(LocalRoom, TheLastOneStandingWinsAndSeesTheResult) {
  RecordingPlugin plugin;
  TestMatch match({}, plugin.In({}));
  Character& first = match.AddBot({5, 0, 0});
  Character& second = match.AddBot({-5, 0, 0});
  // The player and two bots are now the whole match, so the first kill leaves two and the second
  // decides it.
  Spawner().SetCharactersCount(3);
  TestMatch::Zone().SetEnabled(true);

  match.Kill(first, match.player);
  // Two are left, so neither the end of the match nor the stop of the zone may come yet.
  EXPECT_FALSE(match.Room().IsFinished());
  EXPECT_TRUE(TestMatch::Zone().IsEnabled());
  match.Kill(second, match.player);
  EXPECT_TRUE(match.player->IsVictoryDancing());
  // The zone closes no further over the winner's dance, and hurts nobody.
  EXPECT_FALSE(TestMatch::Zone().IsEnabled());
  EXPECT_THAT(plugin.Take("royal_finish"),
              Contains(AllOf(HasSubstr("win"), HasSubstr(R"("kills": 2)"))));

  match.Until("ResultScreen", 6);
  match.RunFrames(3);
  // The room and its map are gone by the time the result shows, so that screen cannot rely on
  // them.
  EXPECT_EQ(GameManager::Instance().Room(), nullptr);
  EXPECT_FALSE(match.Has("Location"));
}

TEST(LocalRoom, ThePlayerWhoDiedLastIsNotTheWinner) {
  // The last rival may be shot at while the player's fall is still being watched.
  for (const bool isSurvivorShot : {false, true}) {
    SCOPED_TRACE(isSurvivorShot);
    TestMatch match;
    Character& survivor = match.AddBot({5, 0, 0});
    Character& other = match.AddBot({-5, 0, 0});
    Spawner().SetCharactersCount(3);
    match.Kill(other);

    match.Kill(*match.player);
    // The survivor is already the last one alive, so this kill must have no effect: both runs
    // expect the same living, dancing winner.
    if (isSurvivorShot) match.Kill(survivor);
    // Unlike a win by the player's own shot, this end is not there at once and has to be waited
    // for.
    ASSERT_TRUE(match.WaitUntil([&] { return match.Room().IsFinished(); }, 3));

    EXPECT_FALSE(match.player->IsVictoryDancing());
    EXPECT_FALSE(survivor.IsDead());
    EXPECT_TRUE(survivor.IsVictoryDancing());
    match.Until("ResultScreen", 6);
    EXPECT_FALSE(std::ranges::any_of(match.Widgets(), [](const Driver::Widget& widget) {
      // Matched at the end of the text, so that a place such as #12 is not taken for #1.
      return widget.text.find("WIN") != std::string::npos || widget.text.ends_with("#1");
    }));
  }
}

TEST(LocalRoom, OfTheLastTwoOnlyTheOneHitFirstFalls) {
  constexpr float kOverkill = 10000;
  RecordingPlugin plugin;
  TestMatch match({}, plugin.In({}));
  Character& first = match.AddBot({5, 0, 0});
  Character& second = match.AddBot({-5, 0, 0});
  Spawner().SetCharactersCount(3);
  match.Kill(*match.player);
  // The player's death is counted with a delay. Without this wait the shots below would fall while
  // three still count.
  ASSERT_TRUE(match.WaitUntil([&] { return match.Room().CharactersCount() == 2; }, 3));

  // In one frame: the second's shot fells the first, whose own shot was already on its way.
  first.GetCharacterHealth().Hit(kOverkill, &second);
  // No frame runs between the two hits, so the dead shooter's hit arrives before anything else
  // could end the match. It must be ignored, or nobody would be left to win.
  second.GetCharacterHealth().Hit(kOverkill, &first);
  ASSERT_TRUE(match.WaitUntil([&] { return match.Room().IsFinished(); }, 1));

  EXPECT_TRUE(first.IsDead());
  EXPECT_FALSE(second.IsDead());
  EXPECT_TRUE(second.IsVictoryDancing());
  // The player is dead and made no kill here. The one kill reported matches the single hit that
  // `second` landed.
  EXPECT_THAT(plugin.Take("royal_finish"),
              Contains(AllOf(HasSubstr(R"("type_finish": win)"), HasSubstr(R"("kills": 1)"))));
}

TEST(LocalRoom, LeavingIsNoDeathAndTakesTheHudAlong) {
  RecordingPlugin plugin;
  TestMatch match({}, plugin.In({}));
  match.AddBot({5, 0, 0});
  Spawner().SetCharactersCount(2);

  // Leaves the match while the player is alive. Unlike closing the app during a match, this must
  // report no finish.
  GameManager::Instance().StopGame();
  match.Wait(0.2f);

  EXPECT_THAT(plugin.Take("royal_finish"), testing::IsEmpty());
  EXPECT_FALSE(match.Has("Character"));
  // Goes through the widgets by path, so a single leftover from the HUD fails the test, whatever
  // its name.
  for (const Driver::Widget& widget : match.Widgets())
    EXPECT_THAT(widget.path, Not(HasSubstr("HUD/")));
}

TEST(LocalRoom, TheLastTwoCanBeMadeUnbeatable) {
  TestMatch match;
  Character& bot = match.AddBot({5, 0, 0});
  Spawner().SetCharactersCount(2);

  // Takes one off the number of players left without a death: the HUD shows 1 while the player and
  // the bot both live. From then on even a hit of 1000 must not lower the bot's health.
  match.Room().DecrementPlayersLeftCount();
  EXPECT_EQ(match.Room().GetStatisticHUDElement().PlayersLeftCount(), 1);
  const float health = bot.GetCharacterHealth().Health();
  bot.GetCharacterHealth().Hit(1000, match.player);
  match.Wait(0.2f);
  EXPECT_FALSE(bot.IsDead());
  // Compared exactly, since a hit that is ignored leaves the value untouched.
  EXPECT_EQ(bot.GetCharacterHealth().Health(), health);
}

TEST(Spawning, TwentyBotsDropAndNeverMoreThanThereArePlayersLeft) {
  TestMatch match({.landed = false, .live = true});
  EXPECT_EQ(match.Room().CharactersCount(), 50);
  // Twenty bots are already on their way when the match starts, though the room counts 50
  // characters in it.
  EXPECT_EQ(match.Room().PendingAICount(), 20);

  // The player and the twenty to come are all there is room for.
  Spawner().SetCharactersCount(21);
  // Asks for one more bot although 1 + 20 already fills the 21 places. If it were let in, the
  // check in the loop would fail.
  Spawner().TrySpawnAICharacter();
  while (match.Room().PendingAICount() > 0) {
    match.RunFrames();
    // Checked in each frame, because a bot moves from pending to present along the way and must
    // not be counted twice. `ssize` keeps the sum signed.
    ASSERT_LE(std::ssize(match.Room().Characters()) + match.Room().PendingAICount(),
              match.Room().CharactersCount());
  }
  for (const Character* bot : match.Room().Player().AICharacters()) {
    EXPECT_NE(bot->Type(), CharacterType::Shark);
  }
}

TEST(Spawning, ALatecomerAppearsOffTheScreenOrOnTheZonesEdge) {
  TestMatch match;
  match.Wait(2);
  const KillZoneStage& stage = *match.Zone().CurrentZoneStage();
  const Shore& shore = *match.Map().GetComponentInChildren<Shore>();
  // The first circle lies out at sea: where all the points drawn on it are there, the last is
  // put on the nearest ground, at the shore.
  const auto isAtTheShore = [&](Vec3 point) {
    // Looks 1.5 units in four directions; one probe that is not ashore is enough to call the point
    // near the shore.
    return std::ranges::any_of(std::array{kRight, kForward, -kRight, -kForward},
                               [&](Vec3 way) { return !shore.IsAshore(point + way * 1.5f); });
  };
  int nearby = 0;
  for (int draw = 0; draw < 60; ++draw) {
    const Vec3 point = Spawner().GetSpawnedPostion(match.player);
    // A point on the circle's edge, give or take 0.01, may be in view, and so may one moved to the
    // shore. The checks below are for the other draws.
    if (std::abs(Distance(point, stage.CurrentPosition()) - stage.CurrentRadius()) < 0.01f ||
        isAtTheShore(point)) {
      continue;
    }
    ++nearby;
    // The view runs from 0 to 1 in height, so a value beyond either end is off the screen,
    // whatever x is.
    const float onScreen = Camera::Main()->WorldToViewportPoint(point).y;
    EXPECT_TRUE(onScreen < 0 || onScreen > 1) << onScreen;
    EXPECT_LT(Distance(point, match.player->Position()), 30);
  }
  // Makes sure that enough draws were judged: if the loop had skipped all 60, its checks would
  // have passed without testing anything.
  EXPECT_GT(nearby, 15);
}

TEST(Spawning, TheMatchGoesOnWithNobodyAlive) {
  TestMatch match({.landed = false});
  // Turned on by hand here, so that bots keep coming after the only character placed by the test
  // has died.
  Spawner().SetEnabled(true);

  match.Kill(*match.player);

  ASSERT_TRUE(match.WaitUntil([&] { return !match.Room().Player().AICharacters().empty(); }, 8));
  // 50 less the player. Bots that appear fill places already counted, so they do not raise the
  // number.
  EXPECT_EQ(match.Room().CharactersCount(), 49);
}

}  // namespace
}  // namespace holdout
