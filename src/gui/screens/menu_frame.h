#pragma once

#include "gui/framework/top_bar_screen.h"

namespace holdout {

// What the menu screens do to the screens around them.

/// Gives the bar, for the caller to listen to until `HideTopBarAndBackground`.
TopBarScreen& ShowTopBar(TopBarScreen::State state);
void ShowBackground(bool isOpaque);
/// Also ends the listener's subscriptions to the bar's buttons.
void HideTopBarAndBackground(const Component& listener);
/// Stops the match, if one is running, and brings up the main menu.
void LeaveMatchForMenu();

}  // namespace holdout
