/*
 * Registers the colour and the raycast flag, which Image and Label add to their own fields.
 */
#include "engine/ui/graphic.h"

#include "engine/content/fields.h"

namespace holdout {

void Graphic::Describe(Fields<Graphic>& fields) {
  fields.Add("color", &Graphic::color);
  fields.Add("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace holdout
