/*
 * Multiplies its alpha into the inherited tint and can only turn pointer catching off, so an inner
 * group cannot win back pointers an outer one gave up.
 */
#include "engine/ui/canvas_group.h"

#include "engine/content/fields.h"

namespace holdout {

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
  fields.Add("alpha", &CanvasGroup::alpha);
  fields.Add("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void CanvasGroup::Influence(WidgetState& state) const {
  state.tint.a *= alpha;
  state.catchesPointers = state.catchesPointers && blocksRaycasts;
}

}  // namespace holdout
