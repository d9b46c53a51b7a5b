/*
 * Makes the UI's component types known to the type registry, grouped as rectangles and canvases,
 * things that draw, controls, and layout.
 */
#include "engine/ui/register_types.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/aspect_ratio_fitter.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/model_view.h"

namespace holdout {

void RegisterUiTypes(TypeRegistry& types) {
  // `RectTransform` comes in through the other headers, as do `RawImage` and `LayoutElement`, so
  // an include here may supply more than the type it is named after.
  types.Add<RectTransform, Canvas, CanvasGroup, RectMask, Mask>();
  types.Add<Image, RawImage, Label, ModelView>();
  types.Add<Button, Toggle, Slider, Dropdown, InputField, ScrollView>();
  types.Add<RowLayout, ColumnLayout, GridLayout, LayoutElement, AspectRatioFitter>();
}

}  // namespace holdout
