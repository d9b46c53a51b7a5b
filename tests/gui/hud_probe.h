#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "support/test_game.h"

namespace holdout {

/// The visible widgets whose path ends like this, back to front.
inline std::vector<Driver::Widget> WidgetsAt(const Driver& game, std::string_view pathEnd) {
  std::vector<Driver::Widget> widgets = game.Widgets();
  std::erase_if(widgets, [&](const Driver::Widget& one) { return !one.path.ends_with(pathEnd); });
  return widgets;
}

/// These two throw when no such widget is visible.
inline Vec2 MiddleOf(const Driver& game, std::string_view pathEnd) {
  return WidgetsAt(game, pathEnd).at(0).rectangle.Center();
}

inline std::string TextOf(const Driver& game, std::string_view pathEnd) {
  return WidgetsAt(game, pathEnd).at(0).text;
}

}  // namespace holdout
