#pragma once

#include <algorithm>
#include <string_view>

#include "support/test_game.h"

namespace holdout {

/// The real game on its main menu, with ways to read the screen.
class MenuGame : public TestGame {
 public:
  explicit MenuGame(DriverOptions options = {}) : TestGame(std::move(options)) {
    Until("MainMenuScreen");
    RunFrames(3);
  }

  bool Shows(std::string_view text) const {
    return std::ranges::any_of(Widgets(),
                               [text](const Widget& widget) { return widget.text == text; });
  }

  /// The pixels of the first visible widget whose path ends so.
  Rect PlaceOf(std::string_view pathEnd) const {
    for (const Widget& widget : Widgets()) {
      if (widget.path.ends_with(pathEnd)) return widget.rectangle;
    }
    throw DriverError("No such widget: " + std::string(pathEnd));
  }
};

}  // namespace holdout
