#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/application.h"
#include "engine/system/storage/data_folder.h"
#include "engine/system/storage/saved_files.h"
#include "progression/menu_game.h"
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

  game.Wait(10);
  EXPECT_FALSE(game.Has("ProgressNoticeScreen")) << "it goes away by itself";
  Save(game);
  EXPECT_FALSE(game.Has("ProgressNoticeScreen")) << "the same failure is told once";

  disk->isFull = false;
  game.Wait(1);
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

}  // namespace
}  // namespace holdout
