/*
 * Starts a search from the menu and checks that the radar's rim fills in step with it.
 */
#include "gui/screens/search_game_screen.h"

#include "engine/ui/image.h"
#include "support/menu_game.h"

namespace holdout {
namespace {

TEST(Search, TheRadarRimFillsAsTheSearchRunsOut) {
  MenuGame game;
  game.Click("Play");
  game.Until("SearchGameScreen");
  const SceneObject& screen = game.Find<SearchGameScreen>().Object();
  const Image& rim = *Ref(screen.Find("Radar/Progress")->GetComponent<Image>());
  EXPECT_LT(rim.FillAmount(), 0.05f);

  // The search takes 1.6 to 2.4 seconds.
  game.Wait(0.8f);
  // 0.8 seconds fill between 0.8 / 2.4 = 0.33 and 0.8 / 1.6 = 0.5, and the bounds leave some
  // slack.
  EXPECT_GT(rim.FillAmount(), 0.3f);
  EXPECT_LT(rim.FillAmount(), 0.52f);
}

}  // namespace
}  // namespace holdout
