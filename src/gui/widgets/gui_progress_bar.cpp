/*
 * Two bars that show a share by width. The plain one sets its front bar at once. The one with kits
 * changes a target width, and OnUpdate slides the mask towards it until both agree. Initialize
 * must come before ConsumeKit and any slide, since it works out the width of a kit.
 */
#include "gui/widgets/gui_progress_bar.h"

#include "engine/content/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace holdout {

void GUIProgressBar::Describe(Fields<GUIProgressBar>& fields) {
  fields.Add("frontBarTransform", &GUIProgressBar::frontBarTransform).Required();
  fields.Add("value", &GUIProgressBar::value);
  fields.Add("valueOutline", &GUIProgressBar::valueOutline);
}

void GUIProgressBar::SetProgress(float newProgress, std::optional<float> number) {
  // The full width is measured on the first call, before the bar is narrowed; 0 means not yet
  // measured.
  if (initialWidth == 0) initialWidth = frontBarTransform->Width();
  progress = Clamp01(newProgress);
  frontBarTransform->SetWidth(initialWidth * progress);
  if (!number) return;

  for (Label* label : {value.Get(), valueOutline.Get()}) {
    // The cast drops the fraction, so 12.9 reads 12.
    if (label != nullptr) label->SetText(std::to_string(static_cast<int>(*number)));
  }
}

void GUIProgressBarWithKits::Describe(Fields<GUIProgressBarWithKits>& fields) {
  GUIProgressBar::Describe(fields);
  fields.Add("mask", &GUIProgressBarWithKits::mask).Required();
  fields.Add("kitImage", &GUIProgressBarWithKits::kitImage).Required();
  fields.Add("kitSpeed", &GUIProgressBarWithKits::kitSpeed);
}

void GUIProgressBarWithKits::OnCreate() {
  initialMaxWidth = targetWidth = currentWidth = mask->Width();
  kits = {kitImage};
}

void GUIProgressBarWithKits::Initialize(int kitsNumber) {
  // The count must be above 0. A mask 120 wide with 4 kits gives 30 for each.
  kitWidth = initialMaxWidth / kitsNumber;
  while (std::ssize(kits) < kitsNumber) {
    kits.emplace_back(Instantiate(*kitImage, &FrontBar().Object()));
  }
  // Surplus images are switched off and kept, so a later call with a larger count can use them
  // again.
  for (int index = 0; index < std::ssize(kits); ++index) kits[index]->SetActive(index < kitsNumber);
  SlideTo(0);
}

void GUIProgressBarWithKits::ConsumeKit() {
  // Counted from where it is heading, or a shot fired during the last one's slide would be lost.
  SlideTo(std::max(0.0f, targetWidth - kitWidth));
}

void GUIProgressBarWithKits::FillKits(float share) {
  // Jumps without a slide, as current and target width are equal; the mask follows at the next
  // update. The share is not clamped here.
  currentWidth = initialMaxWidth * share;
  SlideTo(currentWidth);
}

void GUIProgressBarWithKits::SetRectWidth(float width) { mask->SetWidth(width); }

void GUIProgressBarWithKits::SlideTo(float width) {
  targetWidth = width;
  dirty = true;
}

void GUIProgressBarWithKits::OnUpdate() {
  if (!dirty) return;
  // kitSpeed counts kits per second: with kits 30 wide, a speed of 2 covers 60 in a second.
  currentWidth = MoveTowards(currentWidth, targetWidth, CustomDeltaTime() * kitWidth * kitSpeed);
  SetRectWidth(currentWidth);
  // MoveTowards ends exactly on the target, so this comparison does stop the updates.
  dirty = currentWidth != targetWidth;
}

}  // namespace holdout
