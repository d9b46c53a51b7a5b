#include "engine/ui/register_types.h"

#include "engine/content/fields.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/line_layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/model_view.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace holdout {

void RegisterUiTypes(TypeRegistry& types) {
  types.Add<RectTransform, Canvas, CanvasGroup, RectMask, Mask>();
  types.Add<Image, RawImage, Label, ModelView>();
  types.Add<Button, Toggle, Slider, Dropdown, InputField, ScrollView>();
  types.Add<RowLayout, ColumnLayout, GridLayout, LayoutElement, AspectRatioFitter>();
}

}  // namespace holdout
