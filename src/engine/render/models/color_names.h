#pragma once

#include <string_view>

#include "engine/math/math.h"

namespace holdout {

class DataNode;

/// The colour names in force in one model file: its own, unless whoever includes it replaces them.
struct ColorNames {
  Color Resolve(std::string_view text) const { return Resolve(text, kLongestChain); }

  const DataNode* own = nullptr;
  const DataNode* replaced = nullptr;
  const ColorNames* includer = nullptr;
  bool passesOwn = false;  ///< Its own names also hold in the models that it includes.

 private:
  static constexpr int kLongestChain = 4;

  /// Follows at most so many of its own names.
  Color Resolve(std::string_view text, int ownNames) const;
  Color ResolveName(std::string_view name, int ownNames) const;
};

}  // namespace holdout
