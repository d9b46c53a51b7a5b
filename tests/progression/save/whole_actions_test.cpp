#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <thread>

#include "engine/system/storage/data_folder.h"
#include "engine/system/storage/files.h"
#include "engine/system/storage/saved_files.h"
#include "engine/ui/label.h"
#include "gui/framework/gui_manager.h"
#include "match/room/auto_characters_spawner.h"
#include "progression/collection/collection_item.h"
#include "progression/menu_game.h"
#include "progression/missions/views/daily_mission_item.h"
#include "progression/missions/views/daily_mission_popup.h"
#include "progression/upgrades/currency_controller.h"
#include "support/test_match.h"

// Each action that moves value is done in a child process that dies at one moment of it; the
// next start must find the progress of the actions before it, or of all of them, and nothing in
// between.

namespace holdout {
namespace {

namespace fs = std::filesystem;

constexpr int kDied = 77;
constexpr int kLived = 0;

/// HOLDOUT_LONG=1 runs the long form.
int Rounds(int shortForm, int longForm) {
  return std::getenv("HOLDOUT_LONG") ? longForm : shortForm;
}

/// A disk that can be slow, full, read-only or unable to read a file, and a process that dies at
/// a chosen rename, once armed.
class DyingDisk final : public DataFolderHooks {
 public:
  std::error_code BeforeRead(const fs::path& path) override {
    return path.filename() == unreadable ? std::make_error_code(std::errc::io_error)
                                         : std::error_code();
  }

  std::error_code BeforeWrite(const fs::path& /*path*/) override {
    if (isArmed && writeDelay.count() > 0) std::this_thread::sleep_for(writeDelay);
    return writeError;
  }

  std::error_code BeforeRename(const fs::path& /*from*/, const fs::path& /*to*/) override {
    if (isArmed && ++renames == dieAtRename) _exit(kDied);
    // A full disk still changes names; a read-only one does not.
    return writeError == std::errc::read_only_file_system ? writeError : std::error_code();
  }

  bool isArmed = false;
  int renames = 0;
  int dieAtRename = 0;  ///< 0 lives on.
  std::chrono::microseconds writeDelay{0};
  std::error_code writeError;
  std::string unreadable;
};

/// What the banner says of restored progress, or nothing when there is none.
std::optional<std::string> RestoredBanner(const MenuGame& game) {
  for (const Driver::Widget& widget : game.Widgets()) {
    if (widget.text == "Nothing was lost." || widget.text.starts_with("Lost: ")) return widget.text;
  }
  return std::nullopt;
}

/// Damage done to one file of the data folder, as a disk or a hand would do it.
struct FileDamage {
  const char* name;
  std::function<void(const fs::path&)> damage;
};

void Rewrite(const fs::path& path, const std::function<void(std::string&)>& change) {
  std::string text = Files::Read(path).value_or("");
  change(text);
  Files::Write(path, text);
}

/// A number in the file becomes a text: the gold where there is one, or else the first.
void GiveANumberTheWrongType(std::string& text) {
  const std::size_t from = text.find("\"GoldAmount\"");
  const std::size_t colon = text.find(':', from == std::string::npos ? 0 : from);
  std::size_t digits = colon;
  while (digits != std::string::npos &&
         text.find_first_not_of(" ", digits + 1) != text.find_first_of("0123456789", digits + 1)) {
    digits = text.find(':', digits + 1);
  }
  ASSERT_NE(digits, std::string::npos) << text;
  const std::size_t start = text.find_first_of("0123456789", digits);
  const std::size_t end = text.find_first_not_of("0123456789", start);
  text.replace(start, end - start, "\"lots\"");
}

const FileDamage kFileDamages[] = {
    {"emptied", [](const fs::path& path) { Files::Write(path, ""); }},
    {"removed", [](const fs::path& path) { fs::remove(path); }},
    {"cut",
     [](const fs::path& path) { Rewrite(path, [](std::string& t) { t.resize(t.size() / 2); }); }},
    {"flipped",
     [](const fs::path& path) {
       Rewrite(path, [](std::string& t) { t[t.size() / 2] = static_cast<char>(~t[t.size() / 2]); });
     }},
    {"wrong type", [](const fs::path& path) { Rewrite(path, GiveANumberTheWrongType); }},
};

constexpr const char* kTheTwoFiles[] = {"data2.json", "preferences.json"};

/// Everything that holds value, in one line, so that a failure shows what differs.
std::string Progress() {
  std::string text = fmt::format("gold {} gems {}", Gold(), Gems());
  const UpgradeManager& upgrades = UpgradeManager::Instance();
  for (const auto& identifier : upgrades.UpgradeIdentifiers()) {
    text += fmt::format(" | {} {}/{}", identifier->valueID, upgrades.GetCardsCount(*identifier),
                        upgrades.GetUpgradeLevel(*identifier));
  }
  for (const auto& chest : Chests().CurrentChests()) {
    const ChestInfo& info = chest->GetChestInfo();
    text += fmt::format(" | chest {} in {}{}{}", static_cast<int>(info.chestType),
                        info.chestPosition, chest->IsActivated() ? " started" : "",
                        chest->TimeToUnpack() == TimeSpan() ? " ready" : "");
  }
  MissionsData& missions = Saved().GetMissionsData();
  for (const MissionValue& value : missions.MissionValues().value_or(std::vector<MissionValue>{})) {
    text += fmt::format(" | mission {} {}@{}{}{}", static_cast<int>(value.missionType),
                        value.currentValue, value.currentLevel, value.isAchieved ? " done" : "",
                        value.isAvaliable ? "" : " off");
  }
  const StatisticsData& statistics = Saved().GetStatisticsData();
  return text + fmt::format(" | points {} experience {} made {} opened {} matches {}",
                            missions.DailyPoints(), Saved().GetPlayerData().Experience(),
                            statistics.CreatedChestsCount, statistics.OpenedChestsCount,
                            statistics.MatchesCount);
}

/// Copies the files of a data folder as `cp -r` does, with new times in no particular order: the
/// start must not go by them.
void CopyFolder(const fs::path& from, const fs::path& to) {
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

using Step = std::function<void(TestGame&)>;

/// A profile, a way into the game, and the actions done there one after the other.
struct Scenario {
  std::function<std::unique_ptr<TestGame>(DriverOptions)> start;
  std::vector<Step> steps;
};

std::unique_ptr<TestGame> AtTheMenu(DriverOptions options) {
  return std::make_unique<MenuGame>(std::move(options));
}

std::unique_ptr<TestGame> InAMatch(DriverOptions options) {
  return std::make_unique<TestMatch>(MatchOptions{}, std::move(options));
}

/// Three chests (one waiting, one ready to open), gems for the waiting one, gold and cards for an
/// upgrade, and a daily quest that is done and waits to be claimed.
void MakeProfile(const fs::path& folder) {
  DriverOptions options;
  options.game.dataFolder = folder.string();
  MenuGame game(std::move(options));
  CurrencyController::Instance().AddGem(30);
  CurrencyController::Instance().AddGold(500);
  UpgradeManager::Instance().AddUpgradeIdentifierCardsCount(CardOf(CharacterType::Crimsonjack), 8);
  game.GiveChest(ChestType::Blue, 0);
  Chests().Unlock(game.GiveChest(ChestType::Wood, 1));
  game.GiveChest(ChestType::Green, 3);
  Missions().AddValue(MissionType::KillEnemiesDaily, 10);
  game.RunFrames(2);
}

void ClaimTheQuest(TestGame& game) {
  Missions().ShowPopup();
  for (auto* row :
       Scenes::FindFirst<DailyMissionPopup>()->GetComponentsInChildren<DailyMissionItem>(true)) {
    if (row->GetMissionType() == MissionType::KillEnemiesDaily) row->OnClaimButtonClick();
  }
  game.RunFrames(2);
  GUIManager::Instance().HideScreenByType(ScreenType::DailyMissionPopup);
  game.RunFrames(2);
}

void UnlockTheWaitingChestNow(TestGame& game) {
  ClickSlot(game, 0);
  game.Click("UNLOCK NOW");
  game.RunFrames(2);
}

void OpenTheReadyChest(TestGame& game) {
  ClickSlot(game, 1);
  TapThroughChest(game);
}

void UpgradeTheFirstFighter(TestGame& game) {
  game.Click("Collection");
  for (CollectionItem* card : Scenes::FindAll<CollectionItem>()) {
    const auto labels = card->GetComponentsInChildren<Label>();
    if (std::ranges::count(labels, "Crimsonjack", &Label::Text) == 0) continue;
    ClickOn(game, card->Object());
    game.Wait(0.4f);
    ClickOn(game, *card->Object().FindDescendant("Upgrade"));
    break;
  }
  game.Click("Buy");
  game.RunFrames(2);
}

void WinTheMatch(TestGame& game) {
  auto& match = static_cast<TestMatch&>(game);
  Character& rival = match.AddBot(match.player->Position() + Vec3(3, 0, 0));
  TestMatch::Room().GetAutoCharactersSpawner()->SetCharactersCount(2);
  match.Kill(rival, match.player.Get());
  match.RunFrames(2);
}

void WaitForTheResult(TestGame& game) { game.Until("ResultScreen", 10); }

void ClaimTheMatchChest(TestGame& game) {
  game.Click("Claim");
  game.Until("MainMenuScreen");
  game.RunFrames(2);
}

/// Where the folders of one scenario are, and the states that whole prefixes of it leave.
class WholeActions {
 public:
  explicit WholeActions(Scenario played) : scenario(std::move(played)) {
    MakeProfile(profile.Path());
    for (int done = 0; done <= std::ssize(scenario.steps); ++done) {
      Reset();
      EXPECT_EQ(RunChild(done, {}), kLived);
      // As the run that did the actions left it, before any start after it.
      if (done == std::ssize(scenario.steps)) {
        CopyFolder(work.Path(), after.Path());
      }
      prefixes.push_back(ProgressAfterRestart());
    }
  }

  const std::vector<std::string>& Prefixes() const { return prefixes; }

  /// Kills the actions at each rename in turn, and gives how many renames they make.
  int KillAtEveryRename() {
    for (int rename = 1;; ++rename) {
      SCOPED_TRACE(fmt::format("killed at rename {}", rename));
      const int status = KillTheActionsAt(rename);
      if (status != kDied) {
        EXPECT_EQ(status, kLived);
        return rename - 1;
      }
      ExpectAWholePrefix();
      if (testing::Test::HasFailure()) return rename;
    }
  }

  /// Damages each file in turn after the actions, every way there is: the next start finds the
  /// state of some commit, and the banner says whether anything was lost.
  void DamageEachFileAfterwards() {
    for (const char* file : kTheTwoFiles) {
      for (const FileDamage& damage : kFileDamages) {
        SCOPED_TRACE(fmt::format("{} {}", file, damage.name));
        Reset(after);
        damage.damage(work.Path() / file);
        ExpectAWholeStateTruthfullyTold();
        if (testing::Test::HasFailure()) return;
      }
    }
  }

  /// Damages a file after the actions, and kills the start after it at each rename of its first
  /// commit, which writes what was restored.
  void KillTheFirstCommitAfterADamagedStart(const char* file, const FileDamage& damage) {
    for (int rename = 1;; ++rename) {
      SCOPED_TRACE(fmt::format("{} {}, killed at rename {}", file, damage.name, rename));
      Reset(after);
      damage.damage(work.Path() / file);
      const int status = RunChild(0, [rename](DyingDisk& disk) {
        disk.isArmed = true;
        disk.dieAtRename = rename;
      });
      ExpectAWholeStateTruthfullyTold(false);
      if (status != kDied || testing::Test::HasFailure()) {
        EXPECT_EQ(status, kLived);
        EXPECT_GT(rename, 1) << "The start wrote what it restored.";

        return;
      }
    }
  }

  /// Kills the actions at each rename, and damages the journal left behind each way: the start
  /// after it finds the state of some commit, and tells the player.
  void KillAtEveryRenameAndDamageTheJournal() {
    int damagedJournals = 0;
    for (int rename = 1;; ++rename) {
      const int status = KillTheActionsAt(rename);
      if (status != kDied) break;
      const fs::path journal = work.Path() / SavedFiles::kJournalName;
      const std::optional<std::string> text = Files::Read(journal);
      if (!text) continue;
      for (const std::function<void(std::string&)>& damage :
           std::vector<std::function<void(std::string&)>>{
               [](std::string& t) { t.resize(t.size() / 2); },
               [](std::string& t) { t[t.size() * 3 / 4] ^= 0x01; }}) {
        SCOPED_TRACE(
            fmt::format("killed at rename {}, damaged journal {}", rename, damagedJournals));
        Files::Write(journal, *text);
        Rewrite(journal, damage);
        ExpectAWholeStateTruthfullyTold();
        ++damagedJournals;
        if (testing::Test::HasFailure()) return;
        KillTheActionsAt(rename);
      }
    }
    EXPECT_GT(damagedJournals, 0);
  }

  /// Kills the actions at each rename that leaves a journal, damages the journal, and kills the
  /// start that sets it aside as soon as the menu is up: the start after that tells what was
  /// lost, and once that has quit, or stood long enough to be read before a kill, no start tells
  /// it again.
  void KillTheStartThatSetsADamagedJournalAside() {
    int damagedJournals = 0;
    for (int rename = 1;; ++rename) {
      const int status = KillTheActionsAt(rename);
      if (status != kDied) break;
      const fs::path journal = work.Path() / SavedFiles::kJournalName;
      if (!fs::exists(journal)) continue;
      Rewrite(journal, [](std::string& t) { t.resize(t.size() / 2); });
      ++damagedJournals;
      TemporaryFolder damaged;
      CopyFolder(work.Path(), damaged.Path());
      for (const bool isKilledAfterReading : {false, true}) {
        SCOPED_TRACE(fmt::format("killed at rename {}{}", rename,
                                 isKilledAfterReading ? ", then after the banner was read" : ""));
        Reset(damaged);
        EXPECT_EQ(RunChild(0, {}), kLived);
        if (isKilledAfterReading) {
          EXPECT_EQ(ReadTheBannerAndDie(3), kLived) << "The damage is told.";
        } else {
          ExpectAWholeStateTruthfullyTold();
        }
        MenuGame again(On());
        EXPECT_FALSE(RestoredBanner(again)) << "Told once.";
        if (testing::Test::HasFailure()) return;
      }
    }
    EXPECT_GT(damagedJournals, 0);
  }

  /// Kills the actions at each rename that leaves a journal, and starts again on a disk that cannot
  /// read the journal, where the player does the actions once more: the start after that, which
  /// reads it, finds the state of some commit.
  void KillAtEveryRenameAndFailToReadTheJournalOnce() {
    int journals = 0;
    for (int rename = 1;; ++rename) {
      SCOPED_TRACE(fmt::format("killed at rename {}", rename));
      const int status = KillTheActionsAt(rename);
      if (status != kDied) break;
      if (!fs::exists(work.Path() / SavedFiles::kJournalName)) continue;
      ++journals;
      EXPECT_EQ(RunChild(std::ssize(scenario.steps),
                         [](DyingDisk& disk) { disk.unreadable = SavedFiles::kJournalName; }),
                kLived);
      ExpectAWholePrefix();
      if (testing::Test::HasFailure()) return;
    }
    EXPECT_GT(journals, 0);
  }

  /// Kills the actions on a slow disk after a random time, `rounds` times.
  void KillAtRandom(int rounds) {
    std::mt19937 random(19);
    for (int round = 0; round < rounds; ++round) {
      SCOPED_TRACE(fmt::format("round {}", round));
      Reset();
      const auto delay =
          std::chrono::microseconds(std::uniform_int_distribution<>(0, 120'000)(random));
      RunChild(
          std::ssize(scenario.steps),
          [](DyingDisk& disk) { disk.writeDelay = std::chrono::milliseconds(5); }, delay);
      ExpectAWholePrefix();
      if (testing::Test::HasFailure()) return;
    }
  }

 private:
  void Reset() { Reset(profile); }

  /// Runs the actions afresh in a child that dies at the rename `rename`, if they make that many,
  /// and leaves the folder as that kill left it.
  int KillTheActionsAt(int rename) {
    Reset();
    return RunChild(std::ssize(scenario.steps),
                    [rename](DyingDisk& disk) { disk.dieAtRename = rename; });
  }

  void Reset(const TemporaryFolder& from) {
    for (const auto& entry : fs::directory_iterator(work.Path())) fs::remove_all(entry.path());
    CopyFolder(from.Path(), work.Path());
  }

  DriverOptions On(std::shared_ptr<DyingDisk> disk = {}) const {
    DriverOptions options;
    options.game.dataFolder = work.Path().string();
    if (disk)
      options.configure = [disk](ApplicationConfig& config) { config.dataFolderHooks = disk; };
    return options;
  }

  /// Runs the first `steps` actions in a child and leaves it as a kill would, without quitting.
  /// With a `killAfter`, the parent kills it that long after the actions began.
  int RunChild(int steps, const std::function<void(DyingDisk&)>& prepare,
               std::optional<std::chrono::microseconds> killAfter = {}) {
    int ends[2];
    if (pipe(ends) != 0) return -1;
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
      close(ends[0]);
      Play(steps, prepare, ends[1]);
    }
    close(ends[1]);
    char started = 0;
    const bool hasStarted = read(ends[0], &started, 1) == 1;
    if (hasStarted && killAfter) {
      std::this_thread::sleep_for(*killAfter);
      kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    close(ends[0]);
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGKILL && killAfter ? kDied : -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  [[noreturn]] void Play(int steps, const std::function<void(DyingDisk&)>& prepare,
                         int report) try {
    auto disk = std::make_shared<DyingDisk>();
    if (prepare) prepare(*disk);
    std::unique_ptr<TestGame> game = scenario.start(On(disk));
    game->RunFrames(2);
    disk->isArmed = true;
    if (write(report, "!", 1) != 1) _exit(3);
    for (int step = 0; step < steps; ++step) scenario.steps[step](*game);
    game->RunFrames(2);
    _exit(kLived);
  } catch (...) {
    _exit(2);
  }

  /// Starts, leaves the banner for `seconds`, and dies: kLived when a banner told a restore.
  int ReadTheBannerAndDie(float seconds) const {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
      try {
        MenuGame game(On());
        const bool isTold = RestoredBanner(game).has_value();
        game.Wait(seconds);
        _exit(isTold ? kLived : 3);
      } catch (...) {
        _exit(2);
      }
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string ProgressAfterRestart() const {
    MenuGame game(On());
    return Progress();
  }

  void ExpectAWholePrefix() const {
    EXPECT_THAT(ProgressAfterRestart(), testing::AnyOfArray(prefixes));
  }

  /// A restart finds the progress of some whole prefix of the actions, and the banner says
  /// "Nothing was lost." exactly when it is that of all of them.
  /// A start that only finishes what a killed start restored, and loses nothing, need not tell
  /// it again: `isToldAnyway` is false for it.
  void ExpectAWholeStateTruthfullyTold(bool isToldAnyway = true) const {
    MenuGame game(On());
    const std::string progress = Progress();
    EXPECT_THAT(progress, testing::AnyOfArray(prefixes));
    const std::optional<std::string> banner = RestoredBanner(game);
    const bool isAll = progress == prefixes.back();
    if (isToldAnyway || !isAll) {
      ASSERT_TRUE(banner) << "The damage is told.";
    }
    if (!banner) return;
    if (isAll) {
      EXPECT_EQ(*banner, "Nothing was lost.");
    } else {
      EXPECT_THAT(*banner, testing::StartsWith("Lost: "));
    }
  }

  Scenario scenario;
  TemporaryFolder profile;
  TemporaryFolder work;
  /// The folder as the actions left it.
  TemporaryFolder after;
  std::vector<std::string> prefixes;
};

/// The actions must have written something, or the test would show nothing.
void ExpectWholeAtEveryRename(Scenario scenario) {
  WholeActions actions(std::move(scenario));
  ASSERT_FALSE(testing::Test::HasFailure());
  EXPECT_NE(actions.Prefixes().front(), actions.Prefixes().back());
  EXPECT_GT(actions.KillAtEveryRename(), 0);
}

TEST(WholeActions, AQuestClaimPaysOnceOrNotAtAll) {
  ExpectWholeAtEveryRename({AtTheMenu, {ClaimTheQuest}});
}

TEST(WholeActions, GemsPaidToUnlockAChestNowAreNeverLost) {
  ExpectWholeAtEveryRename({AtTheMenu, {UnlockTheWaitingChestNow}});
}

TEST(WholeActions, AnOpenedChestIsNeverGoneWithoutItsContents) {
  ExpectWholeAtEveryRename({AtTheMenu, {OpenTheReadyChest}});
}

TEST(WholeActions, AnUpgradeIsNeverPaidForWithoutItsLevel) {
  ExpectWholeAtEveryRename({AtTheMenu, {UpgradeTheFirstFighter}});
}

TEST(WholeActions, TheRewardsOfAMatchComeWholeAndOnce) {
  ExpectWholeAtEveryRename({InAMatch, {WinTheMatch, WaitForTheResult, ClaimTheMatchChest}});
}

TEST(WholeActions, KilledAtRandomOnASlowDiskTheGameKeepsAWholePrefix) {
  WholeActions actions({AtTheMenu, {ClaimTheQuest, UnlockTheWaitingChestNow, OpenTheReadyChest}});
  ASSERT_FALSE(testing::Test::HasFailure());
  actions.KillAtRandom(Rounds(8, 200));
}

struct NamedScenario {
  const char* name;
  Scenario scenario;
  friend void PrintTo(const NamedScenario& named, std::ostream* out) { *out << named.name; }
};

/// Each action, then each of the two files damaged in turn.
class DamagedAfterAnAction : public testing::TestWithParam<NamedScenario> {};

TEST_P(DamagedAfterAnAction, StartsFromOneWholeStateAndTellsExactlyWhatWasLost) {
  WholeActions actions(GetParam().scenario);
  ASSERT_FALSE(testing::Test::HasFailure());
  EXPECT_NE(actions.Prefixes().front(), actions.Prefixes().back());
  actions.DamageEachFileAfterwards();
}

INSTANTIATE_TEST_SUITE_P(
    Actions, DamagedAfterAnAction,
    testing::Values(NamedScenario{"AQuestClaim", Scenario{AtTheMenu, {ClaimTheQuest}}},
                    NamedScenario{"AnUnlock", Scenario{AtTheMenu, {UnlockTheWaitingChestNow}}},
                    NamedScenario{"AnOpening", Scenario{AtTheMenu, {OpenTheReadyChest}}},
                    NamedScenario{"AnUpgrade", Scenario{AtTheMenu, {UpgradeTheFirstFighter}}},
                    NamedScenario{
                        "AMatchsEnd",
                        Scenario{InAMatch, {WinTheMatch, WaitForTheResult, ClaimTheMatchChest}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WholeActions, KilledDuringTheFirstCommitAfterADamagedStartTheGameKeepsAWholeState) {
  WholeActions actions({AtTheMenu, {ClaimTheQuest}});
  ASSERT_FALSE(testing::Test::HasFailure());
  actions.KillTheFirstCommitAfterADamagedStart("data2.json", kFileDamages[3]);
  actions.KillTheFirstCommitAfterADamagedStart("preferences.json", kFileDamages[1]);
}

TEST(WholeActions, AJournalDamagedAfterAKillIsToldAndLeavesAWholeState) {
  WholeActions actions({AtTheMenu, {ClaimTheQuest}});
  ASSERT_FALSE(testing::Test::HasFailure());
  actions.KillAtEveryRenameAndDamageTheJournal();
}

TEST(WholeActions, AJournalThatCannotBeReadIsFinishedOnceItCanAndPaysOnce) {
  WholeActions actions({AtTheMenu, {ClaimTheQuest}});
  ASSERT_FALSE(testing::Test::HasFailure());
  actions.KillAtEveryRenameAndFailToReadTheJournalOnce();
}

TEST(WholeActions, ALossToldByAStartThatWasKilledIsToldByTheNextOne) {
  WholeActions actions({AtTheMenu, {ClaimTheQuest}});
  ASSERT_FALSE(testing::Test::HasFailure());
  actions.KillTheStartThatSetsADamagedJournalAside();
}

/// Starts the game on `folder` with the disk that `prepare` makes, armed from the first moment,
/// and leaves it as a kill would: kDied when it died at the chosen rename, kLived otherwise.
int StartOnce(const fs::path& folder, const std::function<void(DyingDisk&)>& prepare) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    try {
      auto disk = std::make_shared<DyingDisk>();
      disk->isArmed = true;
      prepare(*disk);
      DriverOptions options;
      options.game.dataFolder = folder.string();
      options.configure = [disk](ApplicationConfig& config) { config.dataFolderHooks = disk; };
      MenuGame game(std::move(options));
      game.RunFrames(2);
      _exit(kLived);
    } catch (...) {
      _exit(2);
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(WholeActions, AFirstStartCutShortInAFolderWithoutCopiesLeavesTheDamagedFileToMendAgain) {
  TemporaryFolder older;
  MakeProfile(older.Path());
  // As an older version left it: no copies, no list of them.
  for (const fs::directory_entry& entry : fs::directory_iterator(older.Path())) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".last-good") || name == SavedFiles::kCopiedFilesName) {
      fs::remove(entry.path());
    }
  }
  for (const auto& [file, damage] :
       {std::pair{"preferences.json", kFileDamages[4]}, std::pair{"data2.json", kFileDamages[2]}}) {
    TemporaryFolder damaged;
    CopyFolder(older.Path(), damaged.Path());
    damage.damage(damaged.Path() / file);
    // What a start on a sound disk restores, and tells.
    std::string restored;
    std::optional<std::string> told;
    {
      TemporaryFolder sound;
      CopyFolder(damaged.Path(), sound.Path());
      DriverOptions options;
      options.game.dataFolder = sound.Path().string();
      MenuGame game(std::move(options));
      restored = Progress();
      told = RestoredBanner(game);
    }
    ASSERT_THAT(told, testing::Optional(testing::StartsWith("Lost: ")));

    TemporaryFolder work;
    const auto expectTheSameAtTheNextStart = [&] {
      DriverOptions options;
      options.game.dataFolder = work.Path().string();
      MenuGame game(std::move(options));
      EXPECT_EQ(Progress(), restored);
      EXPECT_EQ(RestoredBanner(game), told);
    };
    for (int rename = 1;; ++rename) {
      SCOPED_TRACE(fmt::format("{} {}, killed at rename {}", file, damage.name, rename));
      fs::remove_all(work.Path());
      CopyFolder(damaged.Path(), work.Path());
      const int status =
          StartOnce(work.Path(), [rename](DyingDisk& disk) { disk.dieAtRename = rename; });
      expectTheSameAtTheNextStart();
      if (status != kDied || testing::Test::HasFailure()) {
        EXPECT_EQ(status, kLived);
        break;
      }
    }
    for (const std::errc error :
         {std::errc::no_space_on_device, std::errc::read_only_file_system}) {
      SCOPED_TRACE(
          fmt::format("{} {}, {}", file, damage.name, std::make_error_code(error).message()));
      fs::remove_all(work.Path());
      CopyFolder(damaged.Path(), work.Path());
      EXPECT_EQ(
          StartOnce(work.Path(),
                    [error](DyingDisk& disk) { disk.writeError = std::make_error_code(error); }),
          kLived);
      expectTheSameAtTheNextStart();
    }
  }
}

TEST(WholeActions, AQuestIsMarkedClaimedBeforeItPays) {
  TemporaryFolder folder;
  MakeProfile(folder.Path());
  DriverOptions options;
  options.game.dataFolder = folder.Path().string();
  MenuGame game(std::move(options));
  const auto isDue = [] {
    const auto values =
        Saved().GetMissionsData().MissionValues().value_or(std::vector<MissionValue>{});
    return std::ranges::any_of(values, [](const MissionValue& value) {
      return value.missionType == MissionType::KillEnemiesDaily && value.isAchieved;
    });
  };
  ASSERT_TRUE(isDue());
  int payments = 0;
  const auto subscription = CurrencyController::Instance().OnGoldAmountChanged.Subscribe([&](int) {
    ++payments;
    EXPECT_FALSE(isDue()) << "Paid while the quest could still be claimed.";
  });
  ClaimTheQuest(game);
  CurrencyController::Instance().OnGoldAmountChanged.Unsubscribe(subscription);
  EXPECT_GT(payments, 0);
}

}  // namespace
}  // namespace holdout
