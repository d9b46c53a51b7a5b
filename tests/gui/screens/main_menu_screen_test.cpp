/*
 * Drives the main menu and the screens opened from it: the fighter, the backdrop, the nickname and
 * the tuning of settings. Clicks and typed text go in through the driver, and results are read
 * from the saved data, the global settings, the widgets' colours or captured pictures. Several
 * tests reopen a screen in a loop, where a later pass relies on the earlier one having left the
 * stored values alone.
 */
#include "gui/screens/main_menu_screen.h"
#include "core/motion/bounce.h"
#include "core/settings/global_settings.h"
#include "engine/content/enum_info.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/assets/picture.h"
#include "engine/system/storage/preferences.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gui/framework/gui_manager.h"
#include "gui/menu/gui_character.h"
#include "gui/menu/gui_character_player.h"
#include "gui/menu/player_panel_screen.h"
#include "progression/save/save_manager.h"
#include "support/menu_game.h"
#include "support/pictures.h"

namespace holdout {
namespace {

// Gives a reference to the live data, so tests can change it in place and see what a click has
// stored.
Data& Saved() { return SaveManager::Instance().GetData(); }

// Both the named object and a T there must exist, as neither result is checked before it is
// dereferenced.
template <class T>
T& Below(const Component& screen, std::string_view name) {
  return *screen.Object().FindDescendant(name)->GetComponentInChildren<T>();
}

TEST(MainMenu, TheSchemeButtonsSaveAndShowTheChoice) {
  MenuGame game;
  const Image& oneStick = Below<Image>(game.Find<MainMenuScreen>(), "OneStick");
  EXPECT_EQ(oneStick.GetColor(), kWhite);

  game.Click("OneStick");
  EXPECT_EQ(Saved().GetSettingsData().InputType(), InputControllerType::SingleStick);
  EXPECT_EQ(oneStick.GetColor(), MainMenuScreen::K_MMS_SETLECTED_BG_COLOR);

  game.Click("TwoSticks");
  EXPECT_EQ(Saved().GetSettingsData().InputType(), InputControllerType::DoubleStick);
  EXPECT_EQ(oneStick.GetColor(), kWhite);
}

TEST(MainMenu, TheFighterTurnsWithTheDistanceFromThePress) {
  MenuGame game;
  const SceneObject& model = game.Find<GUICharacter>().Object();
  const Vec2 start = game.PlaceOf("Content/Fighter").Center();

  // A drag of 100 pixels gives 50 degrees, half a degree per pixel. Holding it for a second shows
  // that the turn follows the distance: one that added up over time would go past 50.
  game.Press(start);
  game.Move(start - Vec2(100, 0));
  game.Wait(1);
  game.Release();
  game.Wait(0.5f);
  EXPECT_NEAR(model.LocalEulerAngles().y, 50, 2);
}

TEST(MainMenu, EachFighterIsMadeOnceAndShownAlone) {
  MenuGame game;
  auto& panel = game.Find<PlayerPanelScreen>();
  const GUICharacter* first = panel.GetGUICharacter();

  for (const CharacterType type : EnumValues<CharacterType>()) {
    panel.SetCurrentCharacter(type);
    game.RunFrames();
    // The comparison turns into a count: no fighter for None, exactly one for any other type.
    EXPECT_EQ(panel.GetComponentsInChildren<GUICharacter>().size(), type != CharacterType::None);
  }
  // This is the fighter the menu began with, so the same pointer shows it was kept through the
  // changes and not made anew.
  panel.SetCurrentCharacter(CharacterType::Crimsonjack);
  EXPECT_EQ(panel.GetGUICharacter(), first);
}

TEST(MainMenu, TheFightersCatcherWaitsSwitchedOffAndThenKeepsToThem) {
  MenuGame game;
  SceneObject& catcher = *game.Find<MainMenuScreen>().Object().FindDescendant("Catcher");
  const SceneObject& anchor = *game.Find<PlayerPanelScreen>().Object().FindDescendant("Anchor");
  EXPECT_FALSE(catcher.IsActive());

  // Following begins only with the switch, and covers both the place and the turn of the anchor.
  catcher.SetActive(true);
  game.Wait(0.1f);
  EXPECT_LT(Distance(catcher.Position(), anchor.Position()), 1e-3f);
  EXPECT_LT(Angle(catcher.Rotation(), anchor.Rotation()), 0.1f);

  // Once it has a lifetime it only counts it, and lets the body go.
  SceneObject& loose = game.Make(R"({
    "components": {
      "RigidBody": { "isKinematic": true, "useGravity": false },
      "GUICharacterPlayer": { "rigidBody": ".", "anchor": "Target", "lifetime": 0.5 }
    },
    "children": { "Target": { "position": [3, 0, 0] } }
  })");
  // The target is three units away and gravity is off, so only following could move the body.
  // Staying at the origin shows that a lifetime rules that out.
  loose.SetActive(true);
  game.Wait(0.1f);
  EXPECT_EQ(loose.Position(), kZero);
}

TEST(MainMenu, TheLevelBarFillsUpAtTheLastLevel) {
  MenuGame game;
  Saved().GetPlayerData().SetExperience(100'000'000);
  EXPECT_TRUE(game.Shows("MAX LEVEL"));
}

// The colours that only the backdrop's windmill, houses, gliders and rocks have near the menu.
constexpr PackedColor kBackdropsThings[] = {{0xA8, 0x70, 0x3E, 255}, {0xD9, 0x55, 0x3F, 255},
                                            {0x3F, 0x7F, 0xC4, 255}, {0xF0, 0x46, 0x3C, 255},
                                            {0xFF, 0xC6, 0x2E, 255}, {0x9B, 0xA5, 0xB1, 255},
                                            {0x7F, 0x8A, 0x9B, 255}};

// Works in two halves for each window: the boxes of the panels are searched for the colours of the
// backdrop's things, then the canopies are counted while the clouds drift.
TEST(MainMenu, TheBackdropKeepsItsBuildingsAndGlidersClearOfThePanelsAndTheCloudsFromSquareToWide) {
  for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2560, 1080}}) {
    DriverOptions options;
    options.game.width = width;
    options.game.height = height;
    MenuGame game(std::move(options));
    // The quest column with the gaps between its rows, the top bar's counters, the right column and
    // the chest slots.
    std::map<std::string, Rect> panels;
    for (const Driver::Widget& widget : game.Widgets()) {
      for (const char* panel :
           {"Content/Quests", "Content/FreeChest", "TopBar/Currencies", "TopBar/LevelBar",
            "Content/Collection", "Content/Vip", "Content/Gift", "Content/ChestSlots"}) {
        if (widget.path.find(panel) == std::string::npos) continue;
        // The first widget of a panel sets its box and later ones widen it. Boxes from (0, 0) to
        // (10, 10) and from (5, 5) to (20, 8) join into (0, 0) to (20, 10).
        const auto [place, isNew] = panels.try_emplace(panel, widget.rectangle);
        if (!isNew)
          place->second = Rect::FromCorners(glm::min(place->second.Min(), widget.rectangle.Min()),
                                            glm::max(place->second.Max(), widget.rectangle.Max()));
      }
    }
    // A panel whose name matched no widget would otherwise go unchecked. This must come before the
    // quest column is added as a ninth entry.
    ASSERT_EQ(panels.size(), 8u);
    const Rect quests = panels.at("Content/Quests");
    panels["quest column"] =
        Rect::FromCorners(quests.Min(), {quests.Max().x, panels.at("Content/FreeChest").Max().y});

    // The panels had to be measured before this, since hiding them takes their widgets away. The
    // top bar is a screen of its own and is hidden separately.
    game.Find<MainMenuScreen>().Object().Find("Content")->SetActive(false);
    GUIManager::Instance().HideScreenByType(ScreenType::TopBar);
    game.RunFrames();
    const Picture backdrop = game.Capture();
    for (const auto& [panel, box] : panels) {
      // A pixel or two of the lighthouse's roof may touch the fighters button at 4:3.
      EXPECT_LE(PixelsLike(backdrop, kBackdropsThings, box), 8)
          << panel << " at " << width << "x" << height;
    }

    // Both canopies stay whole in clear sky through a whole drift of each cloud, seen every two
    // seconds.
    const std::vector<LoopPositionBounce*> clouds =
        game.Find<MainMenuScreen>()
            .Object()
            .Find("Scenery")
            ->GetComponentsInChildren<LoopPositionBounce>();
    ASSERT_EQ(clouds.size(), 2u);
    // The picture without clouds gives the count to compare with, so whatever else covers a canopy
    // counts on both sides.
    for (LoopPositionBounce* cloud : clouds) cloud->Object().SetActive(false);
    game.RunFrames();
    const Picture clearSky = game.Capture();
    for (LoopPositionBounce* cloud : clouds) cloud->Object().SetActive(true);
    // The fewest pixels of each canopy seen, and when.
    std::pair<int, float> fewest[std::size(kCanopies)];
    // Starts at the largest count so that the first capture replaces it. Pairs compare by count
    // first and then by moment, so the earliest of equal counts is kept.
    std::ranges::fill(fewest, std::pair{INT_MAX, 0.0f});
    // Takes 17 captures, at 2, 4 and so on up to 34 seconds.
    for (float moment = 2; moment <= 34; moment += 2) {
      game.Wait(2);
      const Picture sky = game.Capture();
      for (size_t i = 0; i < std::size(kCanopies); ++i)
        fewest[i] = std::min(fewest[i], {PixelsLike(sky, kCanopies[i].second), moment});
    }
    // Four pixels may be missing: with 300 in the clear sky, 296 passes and 295 fails.
    for (size_t i = 0; i < std::size(kCanopies); ++i) {
      EXPECT_GE(fewest[i].first, PixelsLike(clearSky, kCanopies[i].second) - 4)
          << "the " << kCanopies[i].first << " canopy after " << fewest[i].second << " s at "
          << width << "x" << height;
    }
  }
}

TEST(Nickname, IsSavedInCapitalsAndNeverEmpty) {
  MenuGame game;
  // The order matters: the empty text comes second and must leave the name saved by the first. The
  // accented letter shows that capitals are not limited to plain Latin ones.
  for (const char* typed : {"ab é", ""}) {
    game.Click("LevelBar");
    game.Find<InputField>().SetText(typed);
    game.Click("Save");
    EXPECT_FALSE(game.Has("NicknameScreen"));
    EXPECT_EQ(Saved().GetPlayerData().Nickname(), "AB É");
  }
  EXPECT_TRUE(game.Shows("AB É"));
}

TEST(Nickname, TakesTheKeysFromTheMenuWhileItIsTyped) {
  MenuGame game;
  PlayerData& player = Saved().GetPlayerData();
  // The U key adds to these points on the menu, so they reveal whether a typed letter got through
  // to it.
  const int points = player.VipExperience();
  const auto tap = [&game](Key key) {
    game.SetKey(key, true);
    game.SetKey(key, false);
  };

  game.Click("LevelBar");
  for (int press = 0; press < 3; ++press) {
    // Sends both the key and its letter, as a real keyboard does: the field takes the letter, and
    // the menu must not react to the key.
    game.SetKey(Key::U, true);
    game.Type("u");
    game.SetKey(Key::U, false);
  }
  game.SetKey(Key::Enter, true);
  // The Enter that closes the nickname screen must not be seen as a fresh press by anything behind
  // it.
  EXPECT_FALSE(Input::GetKeyDown(Key::Enter));
  game.SetKey(Key::Enter, false);
  EXPECT_FALSE(game.Has("NicknameScreen"));
  EXPECT_EQ(player.Nickname(), "PLAYER1UUU");
  EXPECT_EQ(player.VipExperience(), points);

  // The same key now earns ten points, which shows that it was the open field that held it back
  // before.
  tap(Key::U);
  EXPECT_EQ(player.VipExperience(), points + 10);
}

bool IsRefused(const BaseScreen& screen, std::string_view row) {
  // Reads the refusal from the field's colour and also checks the range label: it must share the
  // field's colour when that is the danger colour, and differ from it otherwise.
  const Color field = Below<InputField>(screen, row).GetComponent<Image>()->GetColor();
  EXPECT_EQ(Below<Label>(Below<InputField>(screen, row), "Range").GetColor() == field,
            field == Content::ParseColor("danger"))
      << row;
  return field == Content::ParseColor("danger");
}

TEST(Tuning, AppliesWhatTheGameCanPlayWithAndKeepsTheRestOnScreenAsRefused) {
  MenuGame game;
  // Set beforehand to show that Apply leaves the scheme alone when none was picked in the
  // dropdown.
  Saved().GetSettingsData().SetInputType(InputControllerType::Keyboard);
  // Covers text that is no number, values far outside, infinity, and 1.9 and 8.5 just beyond the
  // ends of 2 to 8.
  for (const char* badSpeed : {"fast", "0", "-2", "Infinity", "1.9", "8.5", "1000"}) {
    game.Click("TopBar/Settings");
    const auto& screen = *game.Find<Dropdown>().GetComponentInParent<BaseScreen>();
    EXPECT_TRUE(game.Shows("2 to 8"));
    Below<InputField>(screen, "Speed").SetText(badSpeed);
    Below<InputField>(screen, "Snapshots").SetText("");
    Below<InputField>(screen, "SendRate").SetText("25");
    Below<InputField>(screen, "SerializeRate").SetText("61");
    game.Click("Apply");

    // Each number is judged alone: the send rate of 25 is taken, while the three refused ones keep
    // their earlier values of 4, 1 and 20.
    EXPECT_EQ(GlobalSettings::CharacterSpeed(), 4) << badSpeed;
    EXPECT_EQ(GlobalSettings::SynchronizationSnapshotsCount(), 1);
    EXPECT_EQ(GlobalSettings::NetworkSendRate(), 25);
    EXPECT_EQ(GlobalSettings::NetworkSendRateOnSerialize(), 20);
    EXPECT_EQ(Saved().GetSettingsData().InputType(), InputControllerType::Keyboard);
    ASSERT_TRUE(game.Has("GlobalSettingsScreen")) << badSpeed;
    EXPECT_TRUE(IsRefused(screen, "Speed") && IsRefused(screen, "Snapshots") &&
                IsRefused(screen, "SerializeRate"));
    EXPECT_FALSE(IsRefused(screen, "SendRate"));

    // The upper end itself is allowed, and the refusal goes as soon as the text is changed.
    // Closing without Apply drops the 8, so the next pass still finds a speed of 4.
    Below<InputField>(screen, "Speed").SetText("8");
    EXPECT_FALSE(IsRefused(screen, "Speed"));
    game.Click("Frame/Close");
  }

  game.Click("TopBar/Settings");
  const auto& screen = *game.Find<Dropdown>().GetComponentInParent<BaseScreen>();
  // Opening the screen again forgets the refusals of the last visit.
  EXPECT_FALSE(IsRefused(screen, "Snapshots"));
  Below<InputField>(screen, "Speed").SetText("2");
  game.Click("Apply");
  EXPECT_FALSE(game.Has("GlobalSettingsScreen"));
  EXPECT_EQ(GlobalSettings::CharacterSpeed(), 2);
}

TEST(Tuning, StaysOpenWhileAnyOneNumberIsOutOfItsRange) {
  MenuGame game;
  const std::pair<const char*, const char*> refused[] = {
      {"Speed", "8.1"}, {"Snapshots", "11"}, {"SendRate", "0"}, {"SerializeRate", "61"}};
  const std::string_view rows[] = {"Speed", "Snapshots", "SendRate", "SerializeRate"};
  for (const auto& [bad, text] : refused) {
    game.Click("TopBar/Settings");
    const auto& screen = *game.Find<Dropdown>().GetComponentInParent<BaseScreen>();
    // 5 is within all four ranges, so only the row spoiled next can be refused.
    for (const std::string_view row : rows) Below<InputField>(screen, row).SetText("5");
    Below<InputField>(screen, bad).SetText(text);
    game.Click("Apply");

    ASSERT_TRUE(game.Has("GlobalSettingsScreen")) << bad;
    for (const std::string_view row : rows) EXPECT_EQ(IsRefused(screen, row), row == bad) << bad;
    game.Click("Frame/Close");
  }
}

TEST(Tuning, AStoredValueBeyondItsRangeIsReadAsItsNearestEnd) {
  MenuGame game;
  const std::pair<float, float> speeds[] = {{1000, 8}, {-3, 2}, {8.5f, 8}, {5.5f, 5.5f}};
  for (const auto& [stored, read] : speeds) {
    // Writes past the screen and its checks, so the limits have to hold on reading: 1000 is read
    // as 8 and -3 as 2, while 5.5 stays as it is.
    Preferences::SetFloat(GlobalSettings::CHARACTER_SPEED_PREFS_KEY, stored);
    EXPECT_EQ(GlobalSettings::CharacterSpeed(), read) << stored;
  }
  Preferences::SetInt(GlobalSettings::NETWORK_SEND_RATE_PREFS_KEY, 0);
  EXPECT_EQ(GlobalSettings::NetworkSendRate(), 1);
}

TEST(Tuning, OnlyApplyStoresAChosenScheme) {
  MenuGame game;
  // Close comes first, while the scheme a new game starts with is still stored. Were it to store
  // the choice, the first check would fail.
  const std::pair<const char*, InputControllerType> endings[] = {
      {"Frame/Close", InputControllerType::DoubleAutoSticks},
      {"Apply", InputControllerType::DoubleStick}};
  for (const auto& [button, expected] : endings) {
    game.Click("TopBar/Settings");
    game.Wait(0.3f);
    // Clicking the current choice opens the list, and the next click picks from it. On the second
    // pass this also needs the dropdown to show the old scheme again.
    game.Click("Auto Sticks");
    game.Click("Double Stick");
    game.Click(button);
    EXPECT_EQ(Saved().GetSettingsData().InputType(), expected);
  }
}

}  // namespace

}  // namespace holdout
