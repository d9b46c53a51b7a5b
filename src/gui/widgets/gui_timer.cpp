/*
 * Passes progress on as the image's fill amount, and does nothing without an image.
 */
#include "gui/widgets/gui_timer.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"

namespace holdout {

void GUITimer::Describe(Fields<GUITimer>& fields) { fields.Add("image", &GUITimer::image); }

void GUITimer::SetProgress(float progress) {
  if (image) image->SetFillAmount(progress);
}

}  // namespace holdout
