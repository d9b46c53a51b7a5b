/*
 * Renders four widgets side by side and samples the captured picture to see that fills, masks and
 * group alpha leave just the right pixels lit. The screen and the canvas reference are both 400 by
 * 100, so each grid cell covers 100 pixels of x, in the order the children are authored.
 */
#include "engine/render/assets/picture.h"
#include "engine/system/screen.h"
#include "support/test_game.h"

namespace holdout {
namespace {

TEST(Painting, FillsMasksAndFadesShowOnlyTheirPart) {
  TestGame game(EmptyScene());
  Screen::SetSize(400, 100);
  game.Make(R"({
    "components": { "Canvas": { "referenceSize": [400, 100] }, "Image": { "color": "black" },
                    "GridLayout": { "cellSize": 100 } },
    "children": {
      "Bar": { "components": { "Image": { "sprite": "ui/rounded", "fill": "Up", "fillAmount": 0.3 } } },
      "Dial": { "components": { "Image": { "fill": "Clockwise", "fillAmount": 0.25 } } },
      "Porthole": { "components": { "Image": { "sprite": "ui/circle", "enabled": false }, "Mask": {} },
                    "children": { "Inside": { "components": { "Image": {} } } } },
      "Faded": { "components": { "CanvasGroup": { "alpha": 0.5 } },
                 "children": { "Inside": { "components": { "Image": {} } } } }
    } })");
  game.RunFrames();
  const Picture picture = game.Capture();

  // Picture rows count down from the top, so y 80 lies within the bar's lowest 30 pixels and y 60
  // above them. The dial's quarter is its top right. The porthole's disabled image still masks its
  // child, and half of 255 gives about 128.
  const struct {
    int x, y, brightness;
  } spots[] = {{50, 80, 255}, {50, 60, 0},    {1, 98, 0},  {195, 5, 255}, {175, 75, 0},
               {125, 25, 0},  {250, 50, 255}, {205, 5, 0}, {350, 50, 128}};
  for (const auto& [x, y, brightness] : spots) {
    EXPECT_NEAR(picture.At(x, y).r, brightness, 3) << x << ", " << y;
  }
}

}  // namespace
}  // namespace holdout
