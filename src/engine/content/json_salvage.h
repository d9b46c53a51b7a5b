#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/data_node.h"

namespace holdout {

/// What could be read of a stored JSON text that a bad disk, a cut or a stray edit may have
/// damaged. Members on either side of a damaged spot are kept wherever the reader finds its way
/// back into the text; a text with invalid UTF-8 is dropped alone; of repeated keys the last one
/// counts.
struct SalvagedJson {
  /// Null when nothing at all could be read.
  DataNode value;
  /// The text was sound JSON, read as it stands.
  bool isWhole = false;
  /// Where values were lost, as paths of keys and indexes joined by '/' ("playerData/experience");
  /// the path of the enclosing container when the damage took the key with it.
  std::vector<std::string> damaged;

  static SalvagedJson Read(std::string_view text);
};

/// The number of single-letter insertions, deletions and substitutions that turn one text into the
/// other, counted in code points; stops counting at `limit`.
int EditDistance(std::string_view from, std::string_view to, int limit = 2);

}  // namespace holdout
