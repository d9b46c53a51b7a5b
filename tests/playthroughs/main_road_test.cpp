/*
 * Plays matches through the interface, by keyboard and mouse or by touch, from the menu to the
 * fighter's death and back. Player adds steering, aiming and the steps between screens to
 * TestGame, and GlideEast and RunAbout build the checks of landing and running out of them.
 * MainRoad walks the whole way twice with each kind of controls, while the Leaving tests go out by
 * other doors: the lobby, mid-air, and the time around the fall. A Steer holds its key or thumb
 * down until LetGo, so the two belong together.
 */
#include <fmt/core.h>

#include "characters/health/character_health.h"
#include "match/game_manager.h"
#include "progression/chests/cards_chest_controller.h"
#include "progression/save/save_manager.h"
#include "support/test_match.h"

namespace holdout {
namespace {

using testing::Contains;
using testing::Each;
using testing::Field;
using testing::HasSubstr;
using testing::Not;

// Two separate pointers, so that one thumb can go on steering while the other aims.
constexpr int kLeftThumb = 0;
constexpr int kRightThumb = 1;
constexpr Vec2 kMoveStick{220, 520};
constexpr Vec2 kAimStick{1060, 520};
constexpr float kStickReach = 150;
constexpr Vec2 kScreenCenter{640, 360};

/// Someone at the game with a keyboard and mouse, or with two thumbs.
class Player : public TestGame {
 public:
  explicit Player(const std::string& controls, bool isShortMatch = false)
      : TestGame(Options(controls, isShortMatch)), isTouch(controls == "touch") {}

  // Looked up anew on each call, so it gives the fighter of the current match. It needs a match to
  // be under way.
  static Character& Fighter() { return *Ref(TestMatch::Room().Player().GetCharacter()); }

  void GoToLobby() {
    Click("Play");
    Until("SearchGameScreen");
    Until("LobbyScreen");
    RunFrames(2);
  }

  /// Picks the middle of the map.
  void Drop() {
    GoToLobby();
    Click("Map");
    Until("Character");
  }

  /// `direction` is along the world's x or z.
  void Steer(Vec3 direction) {
    if (isTouch) {
      Press(kMoveStick, kLeftThumb);
      // The screen's y grows downwards, so z is negated: running towards +z takes the thumb from y
      // 520 up to 370.
      Move(kMoveStick + Vec2{direction.x, -direction.z} * kStickReach, kLeftThumb);
    } else {
      // A single key is held, and x wins over z, so a diagonal would run along x alone. LetGo
      // relies on the key remembered here.
      heldKey = direction.x != 0 ? (direction.x > 0 ? Key::D : Key::A)
                                 : (direction.z > 0 ? Key::W : Key::S);
      SetKey(heldKey, true);
    }
  }

  void LetGo() {
    if (isTouch) {
      Release(kLeftThumb);
    } else {
      SetKey(heldKey, false);
    }
  }

  /// Gives the ground covered.
  float Run(Vec3 direction, float seconds) {
    const Vec3 start = Fighter().Position();
    Steer(direction);
    Wait(seconds);
    LetGo();
    // Only the ground along `direction` counts: sliding sideways along an obstacle adds nothing,
    // and being pushed back counts as negative. The result is in world units only if `direction`
    // has length one.
    return Dot(Fighter().Position() - start, direction);
  }

  // The fighter must face where the player aims and not where he runs. With the mouse the drag
  // starts 100 to the right of the screen's center, with touch on the right-hand stick.
  void AimEastWhileRunningNorth() {
    const int hand = isTouch ? kRightThumb : kMousePointer;
    const Vec2 from = isTouch ? kAimStick : kScreenCenter + Vec2{100, 0};
    Steer(kForward);
    Press(from, hand);
    Move(from + Vec2{kStickReach, 0}, hand);
    Wait(0.5f);
    // Within some 26 degrees of east, checked while both the steering and the aim are still held.
    EXPECT_GT(Fighter().Object().Forward().x, 0.9f);
    Release(hand);
    LetGo();
  }

  // Being back means more than seeing the menu: the room, the location and the whole HUD of the
  // match must be gone too.
  void ExpectMainMenu() {
    Until("MainMenuScreen", 5);
    Wait(0.5f);
    EXPECT_EQ(GameManager::Instance().Room(), nullptr);
    EXPECT_FALSE(Has("Location"));
    EXPECT_THAT(Widgets(), Each(Field(&Widget::path, Not(HasSubstr("HUD/")))));
  }

 private:
  // Static, because it runs before the base class, and so the player, has been built.
  static DriverOptions Options(const std::string& controls, bool isShortMatch) {
    DriverOptions options;
    options.game.controls = controls;
    if (!isShortMatch) return options;
    options.configure = [](ApplicationConfig& config) {
      config.contentFolders.emplace_back("tests/content");
      config.contentVariants.emplace_back("short_match");
    };
    return options;
  }

  bool isTouch;
  Key heldKey = Key::W;
};

void GlideEast(Player& player) {
  const Vec3 start = player.Fighter().Position();
  EXPECT_LT(Distance(start, Vec3{0, 40, 0}), 2);
  player.Steer(kRight);
  // Steering is held all the way down, since the distance checked below is covered in the air.
  ASSERT_TRUE(player.WaitUntil([&] { return !player.Fighter().Info().InAir(); }, 10));
  player.LetGo();
  EXPECT_GT(player.Fighter().Position().x, 5) << "Steered east";
}

void RunAbout(Player& player) {
  player.AimEastWhileRunningNorth();
  // One way or another is clear of scenery.
  float longestRun = 0;
  for (const Vec3& direction : {kRight, -kRight, -kForward, kForward}) {
    // Once a run has covered 7 units, the directions that remain are skipped. After runs of 3 and
    // 8, for instance, the other two are not tried.
    if (longestRun < 7) longestRun = std::max(longestRun, player.Run(direction, 2));
  }
  // Some four units a second, a little more just after aiming.
  EXPECT_GT(longestRun, 7);
  EXPECT_LT(longestRun, 10);

  player.Wait(0.3f);
  SceneObject& wall =
      player.Make(R"({ "components": { "BoxCollider": { "size": [20, 4, 0.2] } } })");
  // Two units ahead, where a free run of one second would cover about four. Less than two covered
  // means that the wall has stopped the fighter.
  wall.SetPosition(player.Fighter().Position() + kForward * 2.0f);
  EXPECT_LT(player.Run(kForward, 1), 2);
  Destroy(wall);
}

class MainRoad : public testing::TestWithParam<const char*> {};

// Both matches are played in the same game, so whatever the first leaves behind meets the second.
TEST_P(MainRoad, LeadsFromPlayToDeathInTheZoneAndBackTwice) {
  Player player(GetParam(), true);
  for (int match = 1; match <= 2; ++match) {
    SCOPED_TRACE(match);
    player.Drop();
    GlideEast(player);
    RunAbout(player);

    player.Click("OpenMap");
    EXPECT_TRUE(player.Has("MapHUDElement"));
    player.Click(kScreenCenter);
    EXPECT_FALSE(player.Has("MapHUDElement"));

    // Kept through the wait, so that the checks after the death ask this same fighter.
    const Ref<Character> fighter = player.Fighter();
    ASSERT_TRUE(player.WaitUntil([&] { return fighter->IsDead(); }));
    // No target means that no other fighter dealt the blow, which leaves the zone.
    EXPECT_EQ(fighter->GetCharacterHealth().HittedByTarget(), nullptr);
    player.Until("AfterDeathNotificationHUDElement");
    player.Wait(0.5f);
    player.Click("Continue");
    player.Wait(1);
    EXPECT_THAT(player.Widgets(), Contains(Field(&Driver::Widget::text, HasSubstr("#50"))));
    player.Click("Claim");
    player.ExpectMainMenu();
  }
}

// The parameter itself becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(By, MainRoad, testing::Values("keyboard", "touch"),
                         [](const auto& info) { return std::string(info.param); });

TEST(Leaving, WorksFromTheLobbyAndInMidAir) {
  Player player("keyboard");
  player.GoToLobby();
  player.Click("Exit");
  player.ExpectMainMenu();

  player.Drop();
  player.Steer(kRight);
  player.Wait(1);
  for (const char* button : {"Pause", "Quit", "Leave"}) {
    player.Click(button);
    player.Wait(0.5f);
  }
  player.ExpectMainMenu();
  // The key is let go only here, so the match has been left with the steering still held.
  player.LetGo();
}

bool ShowsTheEmotes(const Player& player) {
  return std::ranges::any_of(player.Widgets(), [](const Driver::Widget& widget) {
    return widget.path.find("EmotePanel/Container/Slide") != std::string::npos;
  });
}

// A player who is out watches the rest from the after-death panel, whose own button leads on. The
// match's menu, which warns that the match goes on, and the emotes of a fighter who is no more go
// with the fall, whether clicked, tapped or keyed, and the full map does not bring them back.
TEST(Leaving, AfterDeathGoesByThePanelAlone) {
  Player player("keyboard");
  player.Drop();
  player.Click("Emotes");
  player.Wait(0.5f);
  ASSERT_TRUE(ShowsTheEmotes(player));
  // The spots are noted while the fighter lives, so that they can be clicked and tapped later
  // whether or not the buttons are still there. A missing widget throws, as a click on a wrong
  // spot would prove nothing.
  const auto place = [&](std::string_view name) {
    for (const Driver::Widget& widget : player.Widgets()) {
      if (widget.path.ends_with(name)) return widget.rectangle.Center();
    }
    throw DriverError("No such widget: " + std::string(name));
  };
  const Vec2 pause = place("HUD/Buttons/Pause");
  const Vec2 emotes = place("HUD/Buttons/Emotes");

  player.Fighter().GetCharacterHealth().Hit(1000, nullptr);
  player.Until("AfterDeathNotificationHUDElement");
  player.Wait(0.5f);
  const auto expectNothingOpen = [&](std::string_view how) {
    EXPECT_FALSE(player.Has("PauseScreen")) << how;
    EXPECT_FALSE(ShowsTheEmotes(player)) << how;
  };
  // The emotes were open when the fighter was hit, so this shows that the fall itself closes them.
  expectNothingOpen("at the fall");
  const auto tryTheButtons = [&](std::string_view when) {
    for (const Vec2& button : {pause, emotes}) {
      player.Click(button);
      player.Wait(0.5f);
      expectNothingOpen(fmt::format("clicked {}", when));
      player.Press(button, kLeftThumb);
      player.Release(kLeftThumb);
      player.Wait(0.5f);
      expectNothingOpen(fmt::format("tapped {}", when));
    }
  };
  tryTheButtons("after the fall");
  player.SetKey(Key::Escape, true);
  player.SetKey(Key::Escape, false);
  player.Wait(0.5f);
  expectNothingOpen("with Escape");
  player.Click("OpenMap");
  player.Click(kScreenCenter);
  tryTheButtons("after the map");

  player.Click("Continue");
  player.Until("ResultScreen", 2);
  player.Click("Claim");
  player.ExpectMainMenu();
}

int Experience() { return SaveManager::Instance().GetData().GetPlayerData().Experience(); }

// Whoever is out has earned the place and its chest, and the match's menu must not throw them away.
TEST(Leaving, OnceThePlayerHasFallenGoesByTheResult) {
  Player player("keyboard");
  const auto chests = [] { return CardsChestController::Instance().CurrentChests().size(); };
  const auto claim = [&] {
    player.Until("ResultScreen", 2);
    EXPECT_THAT(player.Widgets(), Contains(Field(&Driver::Widget::text, HasSubstr("#50"))));
    player.Click("Claim");
    player.ExpectMainMenu();
  };

  // The menu that is open as the fighter falls gives way to the after-death panel.
  player.Drop();
  player.Click("Pause");
  player.Fighter().GetCharacterHealth().Hit(1000, nullptr);
  player.Until("AfterDeathNotificationHUDElement");
  player.Wait(0.5f);
  EXPECT_FALSE(player.Has("PauseScreen"));
  player.Click("Continue");
  claim();
  EXPECT_EQ(chests(), 1u);

  // Leaving in the moment between the fall and the panel settles the place there and then.
  const int experience = Experience();
  player.Drop();
  player.Click("Pause");
  player.Click("Quit");
  player.Fighter().GetCharacterHealth().Hit(1000, nullptr);
  // The question whether to leave was open before the fall, and it must still take the click this
  // soon after it.
  player.Wait(0.2f);
  player.Click("Leave");
  claim();
  // The first chest is still in its slot, so the count goes from one to two.
  EXPECT_EQ(chests(), 2u);
  EXPECT_GT(Experience(), experience);
}

}  // namespace
}  // namespace holdout
