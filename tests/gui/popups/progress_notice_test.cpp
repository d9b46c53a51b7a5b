#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>

#include "characters/health/character_health.h"
#include "engine/animation/animator.h"
#include "engine/application.h"
#include "engine/content/enum_info.h"
#include "engine/render/assets/picture.h"
#include "engine/system/storage/data_folder.h"
#include "engine/system/storage/saved_files.h"
#include "gui/framework/gui_manager.h"
#include "gui/menu/gui_character.h"
#include "gui/menu/player_panel_screen.h"
#include "gui/popups/progress_notice_screen.h"
#include "gui/screens/open_chest_screen.h"
#include "gui/screens/result_screen.h"
#include "progression/chests/cards_chest_controller.h"
#include "progression/menu_game.h"
#include "support/pictures.h"
#include "support/test_match.h"

namespace holdout {
namespace {

constexpr const char* kCantSave = "Progress can't be saved";
constexpr const char* kRestored = "Progress restored";

/// A disk that fills up and empties when the test says so.
class Disk final : public DataFolderHooks {
 public:
  bool isFull = false;

  std::error_code BeforeWrite(const std::filesystem::path&) override {
    return isFull ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
  }
};

DriverOptions On(const std::shared_ptr<Disk>& disk, const TemporaryFolder* folder = nullptr) {
  DriverOptions options;
  if (folder) options.game.dataFolder = folder->Path().string();
  options.configure = [disk](ApplicationConfig& config) { config.dataFolderHooks = disk; };
  return options;
}

/// Saves a change: a save of what the disk already holds writes nothing.
void Save(Driver& game) {
  ++SaveManager::Instance().GetData().GetStatisticsData().MatchesCount;
  SaveManager::Instance().SaveData();
  game.RunFrames(3);
}

/// Whether the banner would take a tap anywhere.
bool TakesATap(const Driver& game) {
  return std::ranges::any_of(game.Widgets(), [](const Driver::Widget& widget) {
    return widget.path.find("ProgressNotice") != std::string::npos && widget.isTappable;
  });
}

TEST(ProgressNotice, SaysAtOnceThatProgressCantBeSavedAndAgainOnceSavingWorkedInBetween) {
  const auto disk = std::make_shared<Disk>();
  MenuGame game(On(disk));
  game.ExpectError("Cannot save the player's progress");
  EXPECT_FALSE(game.Has("ProgressNoticeScreen"));

  disk->isFull = true;
  Save(game);
  EXPECT_TRUE(Shows(game, kCantSave));
  EXPECT_TRUE(Shows(game, "The disk is full."));
  EXPECT_FALSE(TakesATap(game));
  game.Click("PLAY");
  EXPECT_FALSE(game.Has("MainMenuScreen")) << "the menu under the banner takes the tap";

  // It waits out the search and the drop point, which have no room for it on this window.
  game.Wait(20);
  EXPECT_FALSE(game.Has("ProgressNoticeScreen")) << "it goes away by itself";
  Save(game);
  EXPECT_FALSE(game.Has("ProgressNoticeScreen")) << "the same failure is told once";

  disk->isFull = false;
  game.Wait(4);  // Beyond the pause between tries that the match's own saves may have begun.
  Save(game);
  disk->isFull = true;
  Save(game);
  EXPECT_TRUE(Shows(game, kCantSave));
}

TEST(ProgressNotice, SaysInAMatchThatProgressCantBeSavedAndTheMatchGoesOn) {
  const auto disk = std::make_shared<Disk>();
  TestGame game(On(disk));
  game.ExpectError("Cannot save the player's progress");
  DropIn(game);

  disk->isFull = true;
  Save(game);
  EXPECT_TRUE(Shows(game, kCantSave));
  EXPECT_FALSE(TakesATap(game));
  EXPECT_FALSE(game.Has("PauseScreen"));
  game.Wait(2);
  EXPECT_TRUE(game.Has("BackpackHUDElement"));
}

TEST(ProgressNotice, SaysAgainOnTheWayBackToTheMenuWhileSavingStillFails) {
  const auto disk = std::make_shared<Disk>();
  MenuGame game(On(disk));
  game.ExpectError("Cannot save the player's progress");
  disk->isFull = true;
  Save(game);
  game.Wait(10);
  ASSERT_FALSE(game.Has("ProgressNoticeScreen"));

  PlayAShortMatch(game);
  EXPECT_TRUE(Shows(game, kCantSave)) << "the match just played is not kept either";
  EXPECT_TRUE(Shows(game, "The disk is full."));

  disk->isFull = false;
  game.Wait(10);
  PlayAShortMatch(game);
  EXPECT_FALSE(game.Has("ProgressNoticeScreen")) << "saving works again";
}

TEST(ProgressNotice, TellsTheMenuOnceThatProgressWasRestored) {
  TemporaryFolder folder;
  const auto disk = std::make_shared<Disk>();
  {
    TestGame game(On(disk, &folder));
    game.RunFrames(3);
    game.Restart();  // Which keeps the file that loaded whole as the last good copy.
    game.RunFrames(3);
  }
  std::ofstream(folder.Path() / "data2.json") << "{\"playerData\":";

  MenuGame game(On(disk, &folder));
  EXPECT_TRUE(Shows(game, kRestored));
  // Nothing of the file could be read, but its last good copy is what the last save left.
  EXPECT_TRUE(Shows(game, "Nothing was lost."));
  EXPECT_FALSE(TakesATap(game));

  game.Restart();
  game.RunFrames(6);
  EXPECT_FALSE(game.Has("ProgressNoticeScreen"));
}

void SayCantSave() {
  GUIManager::Instance()
      .GetScreen<ProgressNoticeScreen>(ScreenType::ProgressNotice)
      .Present({SavedFiles::Notice::Kind::CantSave, "The disk is full."});
}

std::optional<Rect> Banner(const Driver& game) {
  for (const Driver::Widget& widget : game.Widgets()) {
    if (widget.path.ends_with("Banner/CantSave")) return widget.rectangle;
  }
  return std::nullopt;
}

/// Titles, buttons and figures: what a player reads or taps. Whatever lies under all of the banner
/// is a backdrop, and fighters' names fade beneath it.
bool Matters(const Driver::Widget& widget, const Rect& banner) {
  if (widget.path.find("ProgressNotice") != std::string::npos) return false;
  if (widget.path.find("CharacterScreenFollower") != std::string::npos) return false;
  // It turns inside the radar, whose own box is checked; its box grows as it turns.
  if (widget.path.ends_with("Radar/Sweep")) return false;
  // The box that takes the menu fighter's taps holds more than the fighter, which is checked by
  // where it is drawn.
  if (widget.path.ends_with("MainMenu/Content/Fighter")) return false;
  const Rect& box = widget.rectangle;
  const bool isUnder = box.x <= banner.x && box.y <= banner.y && box.Max().x >= banner.Max().x &&
                       box.Max().y >= banner.Max().y;
  if (isUnder) return false;
  const bool isFigure = widget.path.ends_with("/Icon") || widget.path.ends_with("Crown") ||
                        widget.path.find("PlayerIcon") != std::string::npos ||
                        widget.path.find("/Radar") != std::string::npos;
  return !widget.text.empty() || widget.isTappable || isFigure;
}

/// Says so there, and checks what the banner leaves readable. Some screens have room for it only
/// on some shapes of window.
void ExpectTheBannerCoversNothing(TestGame& game, std::string_view where, bool mustShow) {
  SayCantSave();
  game.Wait(0.5f);
  const std::optional<Rect> banner = Banner(game);
  EXPECT_TRUE(banner || !mustShow) << where;
  if (!banner) return;
  for (const Driver::Widget& widget : game.Widgets()) {
    if (!Matters(widget, *banner)) continue;
    EXPECT_FALSE(widget.rectangle.Overlaps(*banner))
        << where << ": " << widget.path << " \"" << widget.text << "\"";
  }
}

void ShowResult(int place) {
  GUIManager& gui = GUIManager::Instance();
  gui.HideScreenByType(ScreenType::MainMenu);
  auto& result = gui.GetScreen<ResultScreen>(ScreenType::Result);
  result.SetPlace(place);
  result.Initialize();
  gui.ShowScreenByType(ScreenType::Result, true);
}

TEST(ProgressNotice, TheBannerCoversNoTitleButtonOrFigureOfTheScreenItIsOn) {
  for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2560, 1080}}) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    DriverOptions options;
    options.game.width = width;
    options.game.height = height;
    MenuGame game(std::move(options));
    game.Click("Play");
    game.Until("SearchGameScreen");
    ExpectTheBannerCoversNothing(game, "search", false);
    game.Until("LobbyScreen");
    ExpectTheBannerCoversNothing(game, "lobby", false);

    game.Click("Map");
    game.Until("Character");
    Character& fighter = *Ref(TestMatch::Room().Player().GetCharacter());
    ASSERT_TRUE(game.WaitUntil([&] { return !fighter.Info().InAir(); }, 60));
    GUIManager::Instance().ShowHUDElementByType(HUDElementType::DangerZone);
    ExpectTheBannerCoversNothing(game, "match", true);
    game.Wait(4);  // Until the notice has gone, which the map would leave showing under it.
    game.Click("MiniMap/OpenMap");
    ExpectTheBannerCoversNothing(game, "map", false);
    game.Click(Vec2(10, 10));
    GUIManager::Instance().ShowScreenByType(ScreenType::PausePopup);
    ExpectTheBannerCoversNothing(game, "pause", false);
    GUIManager::Instance().HideScreenByType(ScreenType::PausePopup);

    fighter.GetCharacterHealth().Hit(1000, nullptr);
    game.Until("AfterDeathNotificationHUDElement");
    ExpectTheBannerCoversNothing(game, "after death", true);
    game.Click("Continue");
    game.Until("ResultScreen");
    ExpectTheBannerCoversNothing(game, "result", true);
    game.Click("Claim");
    game.Until("MainMenuScreen");

    ShowResult(1);
    ExpectTheBannerCoversNothing(game, "a win", true);
    game.Click("Claim");
    while (CardsChestController::Instance().CurrentChests().size() < 4) {
      ShowResult(12);
      game.Click("Claim");
    }
    ShowResult(3);
    ExpectTheBannerCoversNothing(game, "full slots", false);
    game.Click("Skip");
    ShowResult(1);
    ExpectTheBannerCoversNothing(game, "a win with full slots", false);
    game.Click("Skip");

    GUIManager& gui = GUIManager::Instance();
    gui.HideScreenByType(ScreenType::MainMenu);
    auto& chest = gui.GetScreen<OpenChestScreen>(ScreenType::OpenChest);
    chest.Initialize(
        {{.type = CardType::Gold, .amount = 40}, {.type = CardType::Gem, .amount = 2}});
    chest.SetChestByType(CardsChestController::Instance().CreateAdsChest());
    gui.ShowScreenByType(ScreenType::OpenChest);
    ExpectTheBannerCoversNothing(game, "a chest opening", true);
    game.Click(Vec2(10, 10));
    game.Click(Vec2(10, 10));
    ExpectTheBannerCoversNothing(game, "what a chest held", true);
    game.Click(Vec2(10, 10));
    game.Until("MainMenuScreen");
    gui.HideScreenByType(ScreenType::MainMenu);
    gui.ShowScreenByType(ScreenType::Daily);
    ExpectTheBannerCoversNothing(game, "daily gifts", false);
  }
}

/// The smallest box that holds every pixel of `area` in which the two pictures differ.
std::optional<Rect> WhereTheyDiffer(const Picture& one, const Picture& other, const Rect& area) {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (int y = std::max(0, RoundToInt(area.y));
       y < std::min(one.Height(), RoundToInt(area.Max().y)); ++y) {
    for (int x = std::max(0, RoundToInt(area.x));
         x < std::min(one.Width(), RoundToInt(area.Max().x)); ++x) {
      const PackedColor a = one.At(x, y);
      const PackedColor b = other.At(x, y);
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 12) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = std::max(bottom, y + 1);
    }
  }
  if (left == INT_MAX) return std::nullopt;
  return Rect::FromCorners(Vec2(left, top), Vec2(right, bottom));
}

/// The box that takes the menu fighter's taps, which grows and moves with the window.
Rect StageOf(const Driver& game) {
  for (const Driver::Widget& widget : game.Widgets()) {
    if (widget.path.ends_with("MainMenu/Content/Fighter")) return widget.rectangle;
  }
  throw DriverError("no fighter on the menu");
}

/// Where the menu's fighters are drawn, hat to boots, through each of their idles, the cheer's jump
/// included, as a part of the stage's box: what the picture loses when the fighter is taken away.
Rect FightersOnTheStage() {
  DriverOptions options;
  options.game.width = 1280;
  options.game.height = 720;
  MenuGame game(std::move(options));
  auto& panel = game.Find<PlayerPanelScreen>();
  const Rect stage = StageOf(game);
  // Above the stage and half as wide again to each side.
  const Rect area = Rect::FromCorners({stage.x - stage.width / 2, 0},
                                      {stage.Max().x + stage.width / 2, stage.Max().y});
  std::optional<Rect> drawn;
  for (const CharacterType type : EnumValues<CharacterType>()) {
    if (type == CharacterType::None) continue;
    panel.SetCurrentCharacter(type);
    SceneObject& fighter = panel.GetGUICharacter()->Object();
    auto& animator = *fighter.GetComponent<Animator>();
    // How often to look at the plain idle, the wave and the cheer, a fifth of a second apart.
    for (const auto& [idle, looks] : {std::pair{0, 1}, {1, 6}, {2, 6}}) {
      animator.SetTrigger(ParameterId(GUICharacter::K_GC_RESTART));
      animator.SetInteger(ParameterId(GUICharacter::K_GC_IDLE_TYPE), idle);
      for (int look = 0; look < looks; ++look) {
        game.Wait(0.2f);
        const Picture with = game.Capture();
        fighter.SetActive(false);
        const Picture without = game.Capture();
        fighter.SetActive(true);
        const std::optional<Rect> box = WhereTheyDiffer(with, without, area);
        if (!box) throw DriverError("the fighter is nowhere to be seen");
        if (box->x <= area.x || box->Max().x >= area.Max().x) {
          throw DriverError("the fighter reaches beyond where it is looked for");
        }
        drawn = drawn ? Rect::FromCorners(glm::min(drawn->Min(), box->Min()),
                                          glm::max(drawn->Max(), box->Max()))
                      : *box;
      }
    }
  }
  return Rect::FromCorners((drawn->Min() - stage.Min()) / stage.Size(),
                           (drawn->Max() - stage.Min()) / stage.Size());
}

// Whichever fighter is chosen, whatever it does while the banner stands.
TEST(ProgressNotice,
     TheBannerStandsClearOfTheMenusFighterItsGlidersAndEveryControlFromSquareToWide) {
  const Rect reach = FightersOnTheStage();
  for (const auto& [width, height] :
       {std::pair{1024, 768}, {1280, 800}, {1280, 720}, {1920, 1080}, {2160, 1080}, {2560, 1080}}) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    DriverOptions options;
    options.game.width = width;
    options.game.height = height;
    MenuGame game(std::move(options));
    const Rect stage = StageOf(game);
    const Rect fighter = Rect::FromCorners(stage.Min() + reach.Min() * stage.Size(),
                                           stage.Min() + reach.Max() * stage.Size());
    const Picture menu = game.Capture();

    ExpectTheBannerCoversNothing(game, "menu", true);
    const std::optional<Rect> banner = Banner(game);
    ASSERT_TRUE(banner);
    EXPECT_FALSE(banner->Overlaps(fighter));
    // The gliders hang in the sky, above the flowers that share their colours.
    const Rect sky = Rect::FromCorners(banner->Min(),
                                       {banner->Max().x, std::min(banner->Max().y, height / 2.0f)});
    for (const auto& [canopy, colour] : kCanopies) {
      EXPECT_EQ(PixelsLike(menu, colour, sky), 0) << "the " << canopy << " glider";
    }
  }
}

// A notice that no one could read has not been told: it keeps its whole time for the next screen.
TEST(ProgressNotice, ABannerWithNoRoomWaitsForTheNextScreen) {
  MenuGame game;
  game.Click("Play");
  game.Until("LobbyScreen");
  SayCantSave();
  game.Wait(0.5f);
  ASSERT_FALSE(Banner(game)) << "the drop-point screen has no room on a wide window";
  game.Wait(10);
  game.Until("Character");
  game.Wait(1);
  EXPECT_TRUE(Banner(game));
}

}  // namespace
}  // namespace holdout
