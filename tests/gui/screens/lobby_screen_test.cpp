/*
 * Drives the lobby from the menu's Play button to the drop, checking the pin on the map, the
 * countdown and the line of key hints. Presses are aimed from the boxes of drawn widgets, and
 * results are read from the lobby's elements or the texts on screen. The last test carries on into
 * the match, to compare what the hints promised with how the fighter really moves.
 */
#include "gui/screens/lobby_screen.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gui/hud_probe.h"
#include "gui/lobby/map_interacted_element.h"
#include "match/game_manager.h"
#include "support/menu_game.h"
#include "support/test_match.h"

namespace holdout {
namespace {

// The game must be on the main menu. The returned screen may be read after leaving the lobby, as
// the test that enters twice does.
LobbyScreen& EnterLobby(MenuGame& game) {
  game.Click("Play");
  game.Until("LobbyScreen");
  return game.Find<LobbyScreen>();
}

TEST(Lobby, APressOnTheMapMovesThePinButNotOffTheIslandAndOneBesideItDoesNot) {
  MenuGame game;
  // A drop point is already chosen on entering, before any press.
  EXPECT_TRUE(EnterLobby(game).IsSpawnLocationSelected());
  EXPECT_TRUE(game.Shows("50 LAND, 1 SURVIVES"));
  const Rect map = game.PlaceOf("Window/Map");
  const auto& element = game.Find<MapInteractedElement>();

  // Screen y runs down while the map's z runs up, so a press a quarter of the way from the top
  // lands at z = 1 - 0.25 = 0.75.
  game.Click(map.Min() + map.Size() * Vec2(0.75f, 0.25f));
  EXPECT_LT(Distance(element.NormalizedPosition(), Vec3(0.75f, 0, 0.75f)), 0.01f);

  // The sea at the map's rim is drawn, but no one may drop there.
  game.Click(Vec2(map.x + 5, map.Center().y));
  // Five pixels in from the left edge would be almost x = 0, but the pin stops at 0.1 and keeps
  // its z of 0.5. The presses beside the map are then measured against this place.
  const Vec3 atTheRim = element.NormalizedPosition();
  EXPECT_LT(Distance(atTheRim, Vec3(0.1f, 0, 0.5f)), 0.01f);

  const Rect keys = game.PlaceOf("Lobby/Keys");
  const Rect chart = game.PlaceOf("Lobby/Chart");
  const Vec2 besideTheMap[] = {keys.Center(),
                               {keys.x + 40, keys.Center().y},
                               {map.x - 5, map.Center().y},
                               {map.Center().x, map.Max().y + 5},
                               {map.Center().x, chart.Max().y - 3}};
  for (const Vec2& press : besideTheMap) {
    game.Click(press);
    EXPECT_EQ(element.NormalizedPosition(), atTheRim) << press.x << ", " << press.y;
  }
}

TEST(Lobby, TheSignpostTakesTheNamesOffTheMapAndPutsThemBack) {
  MenuGame game;
  EnterLobby(game);
  // The button lies on the chart, so its clicks must not be taken for a new drop point.
  const Vec3 drop = game.Find<MapInteractedElement>().NormalizedPosition();
  ASSERT_TRUE(game.Shows("Village"));

  game.Click("Chart/Names");
  EXPECT_FALSE(game.Shows("Village"));
  game.Click("Chart/Names");
  EXPECT_TRUE(game.Shows("Village"));
  EXPECT_EQ(game.Find<MapInteractedElement>().NormalizedPosition(), drop);
}

TEST(Lobby, LeavingDuringTheCountdownDoesNotHurryTheNextMatch) {
  MenuGame game;
  const LobbyScreen& lobby = EnterLobby(game);
  // Leaves with one second to go, when a countdown that wrongly ran on would soon end.
  ASSERT_TRUE(game.WaitUntil([&] { return lobby.RemainingTime() == 1; }));
  game.Click("Lobby/Exit");
  game.RunFrames();
  EXPECT_EQ(GameManager::Instance().Room(), nullptr);

  EnterLobby(game);
  // Longer than the second that was left of the first countdown, so a leftover of it would have
  // started the match by now.
  game.Wait(2.2f);
  EXPECT_TRUE(game.Has("LobbyScreen"));
  EXPECT_FALSE(lobby.IsAllUsersConnected());
  EXPECT_TRUE(game.WaitUntil([&] { return game.Has("Character"); }));
  EXPECT_FALSE(game.Has("LobbyScreen"));
}

TEST(Lobby, TheCountdownDropsThePlayerAsItReachesTheEnd) {
  MenuGame game;
  EnterLobby(game);
  // Looks through the widgets afresh on each call and gives an empty text while no countdown is
  // drawn.
  const auto countdown = [&game] {
    for (const Driver::Widget& widget : game.Widgets()) {
      if (widget.path.ends_with("/Countdown")) return widget.text;
    }
    return std::string();
  };
  ASSERT_TRUE(game.WaitUntil([&] { return !countdown().empty(); }));
  EXPECT_EQ(countdown(), "4");

  std::vector<std::string> shown;
  int framesOfOne = 0;
  while (game.Has("LobbyScreen")) {
    // Notes a text only when it changes, so 4, 4, 3 is kept as 4, 3. A skipped, repeated or blank
    // number would show up in the list.
    if (shown.empty() || shown.back() != countdown()) shown.push_back(countdown());
    if (countdown() == "1") ++framesOfOne;
    game.RunFrames();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1"}));
  // The 1 may stand for one second and a spare frame. Longer would mean that the drop lags behind
  // the countdown.
  EXPECT_LE(framesOfOne, Driver::kFramesPerSecond + 1);
}

// A keyboard player learns every key here, so the line must stay whole on any window shape.
TEST(Lobby, TheKeysStayOnOneLineInsideTheWindowFromSquareToWide) {
  for (const auto& [width, height] : {std::pair{1024, 768}, {1680, 720}}) {
    DriverOptions options;
    options.game.width = width;
    options.game.height = height;
    MenuGame game(std::move(options));
    game.Click("OneStick");  // Whose line is the longer.
    const Label& keys = *EnterLobby(game).Object().Find("Keys")->GetComponent<Label>();
    const RectTransform& box = RectTransform::Of(keys.Object());
    const Rect shown = box.ScreenRect();
    // A text that needs no more width than its box has does not wrap.
    EXPECT_LE(keys.PreferredWidth(), box.Size().x) << width;
    EXPECT_GE(shown.x, 0) << width;
    EXPECT_LE(shown.Max().x, width) << width;
    EXPECT_LE(shown.Max().y, height) << width;
  }
}

// With keys and mouse the one-stick scheme still moves by its stick, so W A S D do nothing there.
TEST(Lobby, TheKeysLineNamesWhatTheChosenControlsDoInTheMatch) {
  for (const char* choice : {"OneStick", "TwoSticks"}) {
    MenuGame game;
    game.Click(choice);
    EnterLobby(game);
    const std::string line = TextOf(game, "Lobby/Keys");
    const bool promisesKeys = line.find("W A S D") != std::string::npos;
    const bool promisesStick = line.find("THE STICK") != std::string::npos;
    // Exactly one of the two must be named: a line with both, or with neither, fails.
    EXPECT_NE(promisesKeys, promisesStick) << choice << ": " << line;

    game.RunFrames(2);
    game.Click("Map");
    game.Until("Character");
    Character& fighter = *Ref(TestMatch::Room().Player().GetCharacter());
    // The fighter must have landed first, since the distance below counts height too and a fall
    // would pass for walking.
    ASSERT_TRUE(game.WaitUntil([&] { return !fighter.Info().InAir(); }, 60)) << choice;
    game.Wait(0.5f);
    const Vec3 before = fighter.Position();
    game.SetKey(Key::W, true);
    game.Wait(1);
    game.SetKey(Key::W, false);
    const bool keysMove = Distance(fighter.Position(), before) > 1;
    EXPECT_EQ(keysMove, promisesKeys) << choice;
    EXPECT_EQ(!WidgetsAt(game, "MoveStick/Knob").empty(), promisesStick) << choice;
  }
}

}  // namespace

}  // namespace holdout
