/*
 * Plays short matches, or a bare game with its GUI, and reads the heads-up display back as a
 * player would see it. The tests drive it through HUD elements, character components or simulated
 * fingers, let frames or seconds pass, and then look widgets up by the end of their path. Such a
 * lookup is a snapshot of what is visible, so it is repeated after each change. Reading a text or
 * a middle throws if the widget is not showing, which makes those reads checks of visibility too.
 */
#include <gtest/gtest.h>

#include "characters/character.h"
#include "characters/health/character_shield.h"
#include "characters/widgets/character_screen_follower.h"
#include "combat/backpack/backpack_weapon.h"
#include "combat/weapons/weapon.h"
#include "engine/content/content.h"
#include "engine/render/frame/camera.h"
#include "engine/system/screen.h"
#include "engine/system/storage/data_folder.h"
#include "engine/system/storage/files.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gui/framework/gui_manager.h"
#include "gui/hud/after_death_notification_hud_element.h"
#include "gui/hud/frag_info_hud_element.h"
#include "gui/hud/statistic_hud_element.h"
#include "gui/hud_probe.h"
#include "match/game_manager.h"
#include "support/test_app.h"
#include "support/test_match.h"

namespace holdout {

namespace {

TEST(MatchHud, TheKillFeedPutsTheNewestOnTopAndEmptiesItself) {
  TestGame game;
  game.RunFrames(2);
  auto& feed = GUIManager::Instance().GetHUDElement<FragInfoHUDElement>(HUDElementType::FragInfo);
  feed.Show(false);

  // The waits bracket how long a line lives. ANN's line is still there just after three seconds,
  // when CAT's joins it, and is gone a second and a half later, when CAT's is only that old.
  feed.SetFragInfo("ANN", "BOB", WeaponType::Uzi, false, false);
  game.Wait(3);
  // A death without a killer or a weapon still gets a line of its own, with the victim's name in
  // it.
  feed.SetFragInfo("", "CAT", WeaponType::None, false, false);
  game.RunFrames();
  const auto victims = WidgetsAt(game, "Victim");
  ASSERT_EQ(victims.size(), 2u);
  EXPECT_EQ(victims[0].text, "CAT");
  EXPECT_LT(victims[0].rectangle.y, victims[1].rectangle.y);

  game.Wait(1.5f);
  EXPECT_EQ(WidgetsAt(game, "Victim").size(), 1u);
  // Showing the feed again also clears it, as CAT's line has not timed out by itself yet.
  feed.Show(false);
  EXPECT_TRUE(WidgetsAt(game, "Victim").empty());
}

TEST(MatchHud, TheKillFeedShowsEachNameInTheColourOfItsSide) {
  TestMatch match;
  const Color ours = *Color::FromHex("#4DB8FF");
  const Color theirs = *Color::FromHex("#FFF8EA");
  // Reads the names and colours from the labels themselves, because a widget snapshot is used here
  // only for text and place. The newest line is the first child of "Lines", so this must be called
  // right after the kill it is meant to describe.
  const auto newestLine = [] {
    const SceneObject& lines = *GUIManager::Instance()
                                    .GetHUDElementByType(HUDElementType::FragInfo)
                                    .Object()
                                    .Find("Lines");
    const auto part = [&](std::string_view name) {
      const Label& label = *Ref(lines.Children().at(0)->Find(name)->GetComponent<Label>());
      return std::pair{label.Text(), label.GetColor()};
    };
    return std::pair{part("Killer"), part("Victim")};
  };
  Character& bot = match.AddBot({3, 0, 0});
  Character& other = match.AddBot({-3, 0, 0});
  Character& prey = match.AddBot({-3, 0, 3});

  // The first argument dies and the second gets the credit. The player has to be the killer here
  // before dying in the last step.
  match.Kill(bot, match.player.Get());
  const auto [killer, victim] = newestLine();
  EXPECT_EQ(killer, std::pair(match.player->GetNickname(), ours));
  EXPECT_EQ(victim, std::pair(bot.GetNickname(), theirs));

  match.Kill(prey, &other);
  const auto [otherKiller, otherVictim] = newestLine();
  EXPECT_EQ(otherKiller, std::pair(other.GetNickname(), theirs));
  EXPECT_EQ(otherVictim, std::pair(prey.GetNickname(), theirs));

  // The player's own name keeps its colour on either side of the line.
  match.Kill(*match.player.Get(), &other);
  const auto [playersKiller, player] = newestLine();
  EXPECT_EQ(playersKiller, std::pair(other.GetNickname(), theirs));
  EXPECT_EQ(player, std::pair(match.player->GetNickname(), ours));
}

TEST(MatchHud, TheShieldBarShowsOnlyWhileThereIsShield) {
  TestMatch match;
  CharacterShield& shield = *Ref(match.player->GetComponent<CharacterShield>());
  const auto bar = [&] { return WidgetsAt(match, "Root/Shield/ShieldBar/Value"); };
  match.RunFrames();
  EXPECT_TRUE(bar().empty()) << "none at the start";

  // The amount is a change and not a new total, so 40 followed by -40 ends at nothing and the bar
  // has to go.
  shield.ChangeShieldAmount(40);
  match.RunFrames();
  ASSERT_EQ(bar().size(), 1u);
  EXPECT_EQ(bar()[0].text, "40");

  shield.ChangeShieldAmount(-40);
  match.RunFrames();
  EXPECT_TRUE(bar().empty()) << "none once it is used up";
}

TEST(MatchHud, ANoticeGivesWayToTheNextAndThenTimesOut) {
  TestGame game;
  game.RunFrames(2);
  GUIManager& gui = GUIManager::Instance();

  gui.ShowHUDElementByType(HUDElementType::DangerZone);
  // Notices share one place: showing the second takes the first away at once, without a frame in
  // between.
  gui.ShowHUDElementByType(HUDElementType::KillNotification);
  EXPECT_FALSE(game.Has("ZoneNotice"));

  game.Wait(1);
  // The same notice is shown again while it is still up. It has to be there one second after this
  // call and gone after two, which are the second and third seconds since it first appeared.
  gui.ShowHUDElementByType(HUDElementType::KillNotification);
  game.Wait(1);
  EXPECT_TRUE(game.Has("KillNotice"));
  game.Wait(1);
  EXPECT_FALSE(game.Has("KillNotice"));
}

TEST(MatchHud, TheCountersKeepWhatWasWrittenBeforeTheyFirstShowed) {
  TestGame game;
  game.RunFrames(2);
  auto& counters =
      GUIManager::Instance().GetHUDElement<StatisticHUDElement>(HUDElementType::Statistic);

  // These are written while the row has not been shown yet, so the values must be kept until its
  // labels come up. The kills are left alone on purpose to see their starting value, and 90
  // seconds reads as "90", not as minutes.
  counters.SetPlayersLeftCount(50);
  counters.SetRemainingTime(90);
  counters.Show(false);

  EXPECT_EQ(TextOf(game, "Players/Label"), "50");
  EXPECT_EQ(TextOf(game, "Kills/Label"), "0");
  EXPECT_EQ(TextOf(game, "Timer/Label"), "90");
}

TEST(MatchHud, TheCountersStartAtNoughtWhateverTheirLabelsSay) {
  // Declared before the game, so the folder outlives it and the edited template stays readable for
  // as long as the game runs.
  const TemporaryFolder folder;
  // The same row, only with a timer that says something else until it is set.
  std::string counters;
  {
    // An app has to be running for the shipped content to be read. It is closed at the end of this
    // block, before the real game starts.
    const TestApp shipped;
    counters = Content::ReadFile("templates/hud/statistic.json");
  }
  // The three closing braces end the picture, its components and the object that holds them. The
  // text added after it is therefore a sibling of the clock icon. The match is exact, so the
  // spacing in the shipped template counts.
  const std::string clock = R"("Image": { "sprite": "ui/icons/clock" } } })";
  counters.insert(counters.find(clock) + clock.size(),
                  R"(, "Label": { "components": { "Label": { "text": "--" } } })");
  Files::Write(folder.Path() / "templates/hud/statistic.json", counters);
  TestGame game({.configure = [&folder](ApplicationConfig& config) {
    // Placed ahead of the other content folders so that the edited row is found first, while
    // everything else still comes from the folders behind it.
    config.contentFolders.insert(config.contentFolders.begin(), folder.Path());
  }});
  game.RunFrames(2);
  GUIManager::Instance().GetHUDElement<StatisticHUDElement>(HUDElementType::Statistic).Show(false);

  // Nothing has been set, so the timer shows "0" only if the element writes its starting values
  // over the "--" in the template.
  for (const char* label : {"Players/Label", "Kills/Label", "Timer/Label"}) {
    EXPECT_EQ(TextOf(game, label), "0") << label;
  }
}

// A fall closes the panel and takes its button away, as the leaving tests show.
TEST(MatchHud, AnEmoteIsPerformedAndClosesThePanel) {
  TestMatch match;
  match.Click("Emotes");
  // Gives the panel time to open before its button is pressed.
  match.Wait(0.3f);
  match.Click("Floss");
  EXPECT_FALSE(match.Has("EmojiPopupButton"));
  EXPECT_TRUE(match.player->Info().IsDancing());
}

TEST(MatchHud, TheAfterDeathPanelFollowsTheCameraButKeepsThePlayersPlace) {
  TestMatch match;
  Character& killer = match.AddBot({3, 0, -4});
  Character& next = match.AddBot({6, 0, -4});
  // A bot that takes no part in the kills. With it, the second killer is not the last of the bots
  // added here once both deaths are over.
  match.AddBot({18, 0, 2});
  match.Kill(*match.player, &killer);
  match.Until("AfterDeathNotificationHUDElement");
  // Taken before anyone else dies, since the place must stay the one the player finished in when
  // the watched fighter changes.
  const std::string place = TextOf(match, "Place/Number");
  EXPECT_EQ(TextOf(match, "Panel/Name"), killer.GetNickname());

  match.Wait(3);
  match.Kill(killer, &next);
  // Leaves the camera time to pass from the dead killer to the one who beat them, after which the
  // panel should name the new fighter.
  match.Wait(5);
  EXPECT_EQ(TextOf(match, "Panel/Name"), next.GetNickname());
  EXPECT_EQ(TextOf(match, "Place/Number"), place);
}

TEST(MatchHud, TheAfterDeathPanelNamesTheWatchedFighterWholeOrShowsTheCut) {
  TestGame game;
  game.RunFrames(2);
  auto& panel = GUIManager::Instance().GetHUDElement<AfterDeathNotificationHUDElement>(
      HUDElementType::AfterDeath);
  panel.Show(false);
  // The label is held as well as read by path, because the snapshot gives the text but not the
  // width it is drawn at.
  const Label& name = *Ref(panel.Object().Find("Panel/Name")->GetComponent<Label>());
  // Bots pass a hundred within a few matches, and a nickname may take fourteen letters.
  const std::pair<const char*, const char*> names[] = {
      {"PLAYER165", "PLAYER165"},
      {"WWWWWWWWWWWWWW", "WWWWWWWWWWWWWW"},
      {"ÅSA", "ÅSA"},
      {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLM…"},
  };
  for (const auto& [given, shown] : names) {
    panel.SetWatched(given, 3);
    game.RunFrames();
    EXPECT_EQ(TextOf(game, "Panel/Name"), shown) << given;
    // A text of the right length could still spill out, so the drawn width is held against the
    // label's own box.
    EXPECT_LE(name.RenderedWidth(), RectTransform::Of(name.Object()).Width()) << given;
  }
}

/// Where a fighter stands whose head shows at this pixel, counted from the top left.
Vec3 GroundUnder(Vec2 pixel) {
  constexpr float kHeadHeight = 2.3f;
  // The camera counts pixels from the bottom and the caller from the top, so y is turned over.
  const Vec2 fromBottom{pixel.x, Screen::Height() - pixel.y};
  const Ray ray = GameManager::Instance().CameraInstance().ScreenPointToRay(fromBottom);
  // Solves for the distance at which the ray is at head height. With the camera 12.3 high and a
  // ray falling 0.5 per unit, that is (2.3 - 12.3) / -0.5 = 20 units along it. The ray must not
  // run level with the ground.
  const Vec3 head = ray.GetPoint((kHeadHeight - ray.origin.y) / ray.direction.y);
  return Flat(head);
}

TEST(MatchHud, OverheadWidgetsFadeUnderTheHudAndComeBackInTheOpen) {
  TestMatch match;
  Character& bot = match.AddBot(match.player->Position() + kRight * 3.0f);
  const CharacterScreenFollower& overhead = *Ref(bot.GetCharacterScreenFollower());
  const CanvasGroup& fader = *Ref(overhead.Object().GetComponentInChildren<CanvasGroup>());
  match.Wait(0.5f);
  EXPECT_EQ(fader.Alpha(), 1);

  match.Teleport(bot, GroundUnder(MiddleOf(match, "MiniMap/OpenMap")));
  match.Wait(0.5f);
  // Makes sure that the low alpha below comes from fading and not from a widget that was switched
  // off altogether.
  ASSERT_TRUE(overhead.NicknameRoot().IsActive());
  EXPECT_GT(fader.Alpha(), 0);
  EXPECT_LT(fader.Alpha(), 0.5f);

  // The bot stays where it is. Only the map above it goes, so the return to full alpha shows that
  // hidden HUD elements no longer count as cover.
  GUIManager::Instance().HideHUDElementByType(HUDElementType::MiniMap);
  match.Wait(0.5f);
  EXPECT_EQ(fader.Alpha(), 1);
}

TEST(MatchHud, AFightersNameAndBarsStayOnScreenAtEitherSide) {
  TestMatch match;
  Character& bot = match.AddBot(match.player->Position() + kRight * 3.0f);
  const CharacterScreenFollower& overhead = *Ref(bot.GetCharacterScreenFollower());
  const Label& name = *Ref(overhead.NicknameRoot().GetComponentInChildren<Label>());
  // Three pixels from the right edge and then from the left, where a name centred over the head
  // would run off the screen.
  for (const float x : {Screen::Width() - 3.0f, 3.0f}) {
    match.Teleport(bot, GroundUnder({x, Screen::Height() * 0.55f}));
    match.Wait(0.5f);
    ASSERT_TRUE(name.Object().IsActive());
    const RectTransform& box = RectTransform::Of(name.Object());
    const Rect shown = box.ScreenRect();
    // Turns the drawn width from layout units into screen pixels and halves it. A text 60 wide in
    // a box of 200 that covers 300 pixels gives 60 / 200 * 300 / 2 = 45. Only the text has to stay
    // on screen; the box around it may stick out.
    const float halfText = name.RenderedWidth() / box.Size().x * shown.width / 2;
    EXPECT_GE(shown.x + shown.width / 2 - halfText, 0) << x;
    EXPECT_LE(shown.x + shown.width / 2 + halfText, Screen::Width()) << x;
    const Rect bar = RectTransform::Of(overhead.HpRoot()).ScreenRect();
    EXPECT_GE(bar.x, 0) << x;
    EXPECT_LE(bar.Max().x, Screen::Width()) << x;
  }
}

TEST(BackpackHud, ATapSelectsAndALongHoldThrowsOut) {
  TestMatch match;
  BackpackWeapon& weapons = *match.player->Info().GetBackpackWeapon();
  weapons.InjectWeapon(WeaponType::Uzi, true);
  weapons.InjectWeapon(WeaponType::AWP, true);
  // The AWP is in hand from here on, so a change to the Uzi can be told apart from nothing
  // happening.
  weapons.SelectWeaponByType(WeaponType::AWP);
  match.Wait(1);
  const auto held = [&] { return match.player->CurrentWeapon().GetWeaponType(); };
  // The first "Rarity" widget belongs to the Uzi's cell. Its middle is where the finger goes, and
  // the other point lies 200 pixels higher, clear of the cells.
  const Vec2 uzi = MiddleOf(match, "Rarity");
  const Vec2 elsewhere = uzi - Vec2(0, 200);

  // A press that slides off is over: coming back later without pressing lifts nothing.
  match.Press(uzi);
  match.Move(elsewhere);
  match.Release();
  match.Move(uzi);
  // Longer than the 2.1 seconds that lift a weapon further down, so a hold that was still being
  // counted would show up here.
  match.Wait(2.2f);
  EXPECT_EQ(held(), WeaponType::AWP);
  EXPECT_EQ(MiddleOf(match, "Rarity"), uzi);

  match.Click(uzi);
  match.Wait(1);
  EXPECT_EQ(held(), WeaponType::Uzi);

  match.Press(uzi);
  match.Wait(2.1f);
  match.Move(elsewhere);
  // The lifted cell follows the finger and is drawn over the others, which puts it at the back of
  // a list that runs back to front.
  EXPECT_LT(Distance(WidgetsAt(match, "Rarity").back().rectangle.Center(), elsewhere), 1);
  // Letting go away from the cells throws the weapon out, so the Uzi leaves the backpack and one
  // cell remains.
  match.Release();
  match.RunFrames();
  EXPECT_FALSE(weapons.HasWeapon(WeaponType::Uzi));
  EXPECT_EQ(WidgetsAt(match, "Rarity").size(), 1u);
}

// The debug overlay's switch for the ammunition row, which four held fingers show.
TEST(BackpackHud, TheDebugButtonFitsItsLabelAndLeavesTheTimerAndTheMinimapFree) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {1680, 720}}) {
    DriverOptions options;
    options.game.debug = true;
    options.game.width = width;
    options.game.height = height;
    TestMatch match({}, std::move(options));
    // Four fingers side by side at x = 100, 150, 200 and 250, held for three frames so that the
    // overlay notices them together.
    for (int finger = 0; finger < 4; ++finger) match.Press({100.0f + 50 * finger, 400}, finger);
    match.RunFrames(3);
    for (int finger = 0; finger < 4; ++finger) match.Release(finger);
    match.RunFrames();

    const auto buttons = WidgetsAt(match, "DebugGui");
    // Several buttons share the path of the overlay, so the right one is picked by its text.
    const auto ammo = std::ranges::find(buttons, "Turn on Ammo", &Driver::Widget::text);
    ASSERT_NE(ammo, buttons.end()) << width;
    for (const Driver::Widget& other : match.Widgets()) {
      const bool isNeighbour = other.path.ends_with("Counters/Timer") ||
                               other.path.ends_with("MiniMap/OpenMap") ||
                               other.text == "Switch CHARACTER";
      if (!isNeighbour) continue;
      EXPECT_FALSE(ammo->rectangle.Overlaps(other.rectangle)) << other.path << other.text << width;
    }
    // A button that fits its label stays narrow: under 320 pixels on a screen 1280 wide.
    EXPECT_LT(ammo->rectangle.width, 0.25f * width);
  }
}

}  // namespace

}  // namespace holdout
