/*
 * Checks the rectangles that layout components give their children, in screen pixels with y
 * counted up from the bottom. Each test authors a small tree, reads the result after the frame
 * that Add runs, then changes one thing and reads again. The canvas starts at one unit per pixel,
 * so authored sizes can be compared directly.
 */
#include "engine/ui/label.h"
#include "engine/ui/layout/aspect_ratio_fitter.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/ui_test_app.h"

namespace holdout {
namespace {

TEST(RowLayout, SharesOutSpareRoomAndClosesGaps) {
  UiTestApp app;
  SceneObject& row = app.Add(R"({
    "components": { "RectTransform": { "anchor": "bottom-left", "size": [500, 100] },
                    "RowLayout": { "spacing": 10, "padding": 20, "stretch": true } },
    "children": {
      "A": { "components": { "RectTransform": { "size": 100 } } },
      "Back": { "components": { "LayoutElement": { "ignoreLayout": true } } },
      "B": { "components": { "LayoutElement": { "flexible": 1 } } }
    } })");
  // Padding takes 20 from each side. B starts at 20 + 100 + 10 = 130 and gets the spare width, 500
  // - 40 - 110 = 350. Back ignores the layout and keeps its parent's full rectangle.
  EXPECT_THAT(app.RectOf("A"), IsRect(20, 20, 100, 60));
  EXPECT_THAT(app.RectOf("B"), IsRect(130, 20, 350, 60));
  EXPECT_THAT(app.RectOf("Back"), IsRect(0, 0, 500, 100));

  // A hidden child gives up its spacing as well as its width, so B grows to 500 - 40 = 460.
  row.Find("A")->SetActive(false);
  app.Step();
  EXPECT_THAT(app.RectOf("B"), IsRect(20, 20, 460, 60));
}

TEST(ColumnLayout, GrowsWithANestedLabelWithinTheFrame) {
  UiTestApp app;
  auto& label = app.Add<Label>(R"({
    "components": { "RectTransform": { "anchor": "top-left", "size": 300 }, "ColumnLayout": { "fit": "Height" } },
    "children": {
      "Inner": {
        "components": { "RectTransform": { "size": 300 }, "ColumnLayout": { "fit": "Height", "padding": 5 } },
        "children": { "Text": { "components": {
          "RectTransform": { "size": 200 }, "Label": { "size": 40, "lineSpacing": 1.5, "fit": "Height" } } } }
      },
      "Last": { "components": { "RectTransform": { "size": [300, 70] } } }
    } })");
  EXPECT_THAT(app.RectOf("Last"), IsRect(0, 960, 300, 70));

  // Inner goes from 5 + 40 + 5 = 50 high to 110, as the second line adds 40 * 1.5 = 60. One Step
  // must carry that through both columns, so Last drops from 960 to 900.
  label.SetText("a\nb");
  app.Step();
  EXPECT_THAT(app.RectOf("Last"), IsRect(0, 900, 300, 70));
  EXPECT_THAT(app.RectOf("Widget"), IsRect(0, 900, 300, 180));
}

TEST(GridLayout, FillsRowsFromTheTopLeft) {
  UiTestApp app;
  auto& grid = app.Add<GridLayout>(R"({
    "components": { "RectTransform": { "anchor": "bottom-left", "size": [320, 500] },
                    "GridLayout": { "cellSize": [100, 50], "spacing": 10, "align": "top-left" } },
    "children": { "Cell": { "repeat": { "count": 3, "step": 0 }, "components": { "RectTransform": {} } },
                  "Last": { "components": { "RectTransform": {} } } } })");
  // Three columns fit exactly, 3 * 100 + 2 * 10 = 320, so the fourth cell opens the second row at
  // 500 - 50 - 10 - 50 = 390.
  EXPECT_THAT(app.RectOf("Last"), IsRect(0, 390, 100, 50));

  // Four cells in two rows make two columns, which moves Last to the second one, at 100 + 10.
  grid.SetFixedRows(2);
  app.Step();
  EXPECT_THAT(app.RectOf("Last"), IsRect(110, 390, 100, 50));
}

TEST(AspectRatioFitter, FitsItsParentAsThatChanges) {
  UiTestApp app;
  auto& fitter = app.Add<AspectRatioFitter>(R"({ "components": { "AspectRatioFitter": {} } })");
  EXPECT_THAT(app.RectOf("Widget"), IsRect(420, 0, 1080, 1080));

  Screen::SetSize(1920, 1440);
  app.Step();
  EXPECT_THAT(app.RectOf("Widget"), IsRect(240, 0, 1440, 1440));
  // No Step follows: the new ratio has to show in the rectangle without another frame.
  fitter.SetAspectRatio(2);
  EXPECT_THAT(app.RectOf("Widget"), IsRect(0, 240, 1920, 960));
}

}  // namespace
}  // namespace holdout
