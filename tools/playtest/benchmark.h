#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/render/frame/graphics.h"
#include "engine/system/storage/saved_files.h"
#include "playtest/match_watcher.h"

namespace holdout {

class Driver;

struct BenchmarkOptions {
  std::uint64_t seed = 1;
  /// How many are alive at once; 0 leaves it to the content.
  int bots = 0;
  bool render = false;
  bool breakdown = false;
};

/// What one match cost. Frame times are the processor's, so a busy machine does not add to them.
struct BenchmarkResult {
  /// One line.
  std::string ToJson() const;

  BenchmarkOptions options;
  MatchRecord match;
  int errors = 0;
  double frameMsMean = 0;
  double frameMsP99 = 0;
  double loadMs = 0;
  double rssMb = 0;
  int objects = 0;  ///< Alive once back in the menu.
  /// The progress written from the start to the menu after the match, as measured.
  SavedFiles::CommitCosts commits;
  // When it was drawn.
  int drawsMax = 0;
  int trianglesMax = 0;
  double renderMsMean = 0;
  /// Of the frames with the most draws and the most triangles, with `breakdown`.
  std::map<std::string, DrawStats> mostDraws;
  std::map<std::string, DrawStats> mostTriangles;
};

/// Has the autoplayer play one match, from the main menu back to it, and watches it to its end.
/// Throws `DriverError` when the game does not get there.
BenchmarkResult PlayBenchmarkMatch(Driver& driver, const BenchmarkOptions& options);

}  // namespace holdout
