/*
 * Plays one match through the driver, from the main menu and back to it, and gathers its outcome
 * and costs in a `BenchmarkResult`. `Play` runs the stages in a fixed order, since each begins on
 * the screen where the one before it ended. They share `room`, which `Start` sets and whose
 * turning null marks the end of the match. A screen that does not come, or a match that does not
 * end, stops the run with a `DriverError`. `ToJson` turns the result into one line and adds the
 * drawing members only on request.
 */
#include "playtest/benchmark.h"

#include <fmt/format.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <numeric>

#include "engine/render/frame/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/system/random.h"
#include "engine/system/screen.h"
#include "engine/ui/rect_transform.h"
#include "gui/lobby/map_interacted_element.h"
#include "match/game_manager.h"
#include "match/location/location_manager.h"
#include "match/room/auto_characters_spawner.h"
#include "match/room/local_room.h"
#include "playtest/driver.h"

namespace holdout {
namespace {

constexpr int kLongestMatch = 15 * 60;  ///< Seconds.
/// Seconds for a screen to come to rest.
constexpr float kSettlingTime = 2;

double ResidentMegabytes() {
  long pages = 0;
  long residentPages = 0;
  // The first two numbers count pages: the whole address space, then the part held in memory.
  // 25600 resident pages of 4096 bytes give 100.
  std::ifstream("/proc/self/statm") >> pages >> residentPages;
  return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double Mean(const std::vector<double>& values) {
  return values.empty() ? 0 : std::reduce(values.begin(), values.end()) / values.size();
}

/// {"scene lit":[draws,triangles],...}, the most triangles first.
std::string ToJson(const std::map<std::string, DrawStats>& parts) {
  std::vector<std::pair<std::string, DrawStats>> sorted(parts.begin(), parts.end());
  // The map hands the names over in order, and a stable sort keeps that order among parts with
  // equal triangles, so the output does not vary.
  std::ranges::stable_sort(sorted, std::greater{},
                           [](const auto& part) { return part.second.triangles; });
  std::string json;
  for (const auto& [name, stats] : sorted) {
    json += fmt::format(R"({}"{}":[{},{}])", json.empty() ? "" : ",", name, stats.draws,
                        stats.triangles);
  }
  return "{" + json + "}";
}

// Takes a copy because `nth_element` reorders it. `percent` must stay below 100, which would point
// past the end. For 200 values and 99 the index is 198, the second largest.
double Percentile(std::vector<double> values, int percent) {
  if (values.empty()) return 0;
  const auto at = values.begin() + values.size() * percent / 100;
  std::ranges::nth_element(values, at);
  return *at;
}

class BenchmarkMatch {
 public:
  BenchmarkMatch(Driver& driver, const BenchmarkOptions& options) : driver(driver) {
    result.options = options;
  }

  BenchmarkResult Play() {
    // The driver gathers errors over its whole life, so only the growth since this point belongs
    // to this match.
    const std::size_t errorsBefore = driver.Errors().size();
    Start();
    ChooseDropPoint();
    Watch();
    ReturnToMenu();
    result.errors = static_cast<int>(driver.Errors().size() - errorsBefore);
    result.objects = Scenes::ObjectCount();
    result.rssMb = ResidentMegabytes();
    result.commits = SavedFiles::Costs();
    return result;
  }

 private:
  void Start() {
    Graphics::SetBreakdown(result.options.breakdown);
    driver.Until("MainMenuScreen");
    driver.Wait(kSettlingTime);
    // Seeded after the menu has settled and right before the click, so random numbers drawn while
    // the menu came up have no influence on the match.
    Random::Seed(result.options.seed);
    driver.Click("Play");
    room = GameManager::Instance().Room();
    if (!room) throw DriverError("the match did not start");

    if (const int bots = result.options.bots; bots > 0) {
      AutoCharactersSpawner& spawner = *room->GetAutoCharactersSpawner();
      // The second limit is raised only where it is too low: 20 bots with a maximum of 10 give 21,
      // while a maximum of 50 stays.
      spawner.SetLimits(bots, std::max(spawner.MaxCharactersCount(), bots + 1));
    }
    result.loadMs = driver.LastFrameMs();
    driver.WaitUntil([&] {
      result.loadMs += driver.LastFrameMs();
      return !LocationManager::Instance().IsBusy();
    });
  }

  void ChooseDropPoint() {
    // The middle of the map is all land.
    constexpr float kReach = 0.3f;
    driver.Until("LobbyScreen");
    driver.RunFrames();
    const Rect map =
        RectTransform::Of(Scenes::FindFirst<MapInteractedElement>()->Object()).ScreenRect();
    // Comes from the game's seeded random numbers, so the drop point follows from the seed. On a
    // map 1000 wide it lies at most 300 to either side of the middle.
    const Vec2 point = map.Center() + Random::InsideUnitCircle() * map.Size() * kReach;
    // The rectangle counts y from the bottom and `Click` counts it from the top. On a screen 720
    // high, 500 becomes 220.
    driver.Click(Vec2(point.x, Screen::Height() - point.y));
    // The character appears only after the drop, and watching a room without one would measure
    // nothing of the player's match.
    if (!driver.WaitUntil([&] { return room->Player().GetCharacter() != nullptr; })) {
      throw DriverError("nobody was dropped");
    }
  }

  void Watch() {
    MatchWatcher watcher(*room);
    std::vector<double> frameTimes;
    driver.SetAutoplay(true, result.options.seed);
    // The condition doubles as the sampler: it runs once before the first frame and once after
    // each, so no frame goes unobserved, the one that ends the match included.
    const bool hasEnded = driver.WaitUntil(
        [&] {
          watcher.Observe();
          frameTimes.push_back(driver.LastFrameMs());
          if (result.options.render) Draw();
          return !room;
        },
        kLongestMatch);
    // Comes before the check, so the autoplayer lets go of its keys even when the match did not
    // end.
    driver.SetAutoplay(false);
    if (!hasEnded) throw DriverError(fmt::format("seed {} did not end", result.options.seed));

    result.match = watcher.Record();
    result.frameMsMean = Mean(frameTimes);
    result.frameMsP99 = Percentile(frameTimes, 99);
    // Stays 0 when nothing was drawn, as `Mean` of no values is 0.
    result.renderMsMean = Mean(renderTimes);
  }

  void Draw() {
    // A few frames a second tell as much as all of them, and a software renderer is slow.
    constexpr int kFramesPerPicture = 20;
    // Counts after the test, so the frames watched as number 0, 20, 40 and so on are drawn, and
    // even a short match gets a picture.
    if (framesWatched++ % kFramesPerPicture != 0) return;
    // Wall time, unlike the frame times, which count only the processor time of the thread.
    const auto start = std::chrono::steady_clock::now();
    driver.Draw();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    renderTimes.push_back(took.count());
    const DrawStats stats = Graphics::Stats();
    // Both comparisons must come before the maxima are raised below, or no frame would ever exceed
    // them and the breakdowns would stay empty.
    if (stats.draws > result.drawsMax) result.mostDraws = Graphics::Breakdown();
    if (stats.triangles > result.trianglesMax) result.mostTriangles = Graphics::Breakdown();
    result.drawsMax = std::max(result.drawsMax, stats.draws);
    result.trianglesMax = std::max(result.trianglesMax, stats.triangles);
  }

  void ReturnToMenu() {
    driver.Until("ResultScreen");
    driver.Wait(kSettlingTime);
    // The button depends on how the match went, so the panel on show decides which one to click.
    driver.Click(driver.Has("ClaimPanel") ? "Claim" : "Skip");
    driver.Until("MainMenuScreen");
    driver.Wait(kSettlingTime);
  }

  Driver& driver;
  BenchmarkResult result;
  // Null before `Start` and again once the game has taken the room down.
  Ref<LocalRoom> room;
  std::vector<double> renderTimes;
  int framesWatched = 0;
};

}  // namespace

std::string BenchmarkResult::ToJson() const {
  // The bot's name and state go through `dump`, which adds the quotes and escapes what JSON does
  // not allow bare. The digest is a string of 16 hexadecimal digits, because many JSON readers
  // round large whole numbers.
  std::string members = fmt::format(
      R"("seed":{},"seconds":{:.1f},"place":{},"kills":{},"deaths":{},"zone_deaths":{},)"
      R"("bots_armed":{:.2f},"longest_stall":{:.1f},"longest_stall_at":[{:.1f},{:.1f}],)"
      R"("longest_stall_bot":{},"longest_stall_state":{},"errors":{},"frame_ms_mean":{:.3f},)"
      R"("frame_ms_p99":{:.3f},"load_ms":{:.0f},"rss_mb":{:.0f},"objects":{},"crates":{},)"
      R"("crates_astray":{},"digest":"{:016x}")",
      options.seed, match.seconds, match.place, match.kills, match.deaths, match.zoneDeaths,
      match.botsArmed, match.longestStall, match.longestStallAt.x, match.longestStallAt.z,
      nlohmann::json(match.longestStallBot).dump(), nlohmann::json(match.longestStallState).dump(),
      errors, frameMsMean, frameMsP99, loadMs, rssMb, objects, match.crates, match.cratesAstray,
      match.digest);
  // Each part from here on brings its own leading comma, so it can be added or left out without
  // touching the others.
  members += fmt::format(R"(,"lives_at_sea":{},"sea_walked_s":{:.1f})", match.livesAtSea,
                         match.seaWalkedSeconds);
  members += fmt::format(R"(,"commits":{},"commit_syncs_max":{},"commit_ms_max":{:.2f})",
                         commits.commits, commits.mostSyncs, commits.longestMs);
  if (options.render) {
    members += fmt::format(R"(,"draws_max":{},"triangles_max":{},"render_ms_mean":{:.2f})",
                           drawsMax, trianglesMax, renderMsMean);
  }
  if (options.breakdown) {
    // The qualifier is needed: inside this member a plain `ToJson` would name the member itself
    // and hide the function for the parts.
    members += fmt::format(R"(,"most_draws":{},"most_triangles":{})", holdout::ToJson(mostDraws),
                           holdout::ToJson(mostTriangles));
  }
  return "{" + members + "}";
}

BenchmarkResult PlayBenchmarkMatch(Driver& driver, const BenchmarkOptions& options) {
  return BenchmarkMatch(driver, options).Play();
}

}  // namespace holdout
