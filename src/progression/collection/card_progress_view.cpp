/*
 * Shows a card's level and its progress towards a maximum, writing the same values to each wired
 * text and bar. SetLevel and SetProgress both switch the level's root, so the later call decides
 * whether it is seen.
 */
#include "progression/collection/card_progress_view.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace holdout {

void CardProgressView::Describe(Fields<CardProgressView>& fields) {
  fields.Add("defaultProgressRoot", &CardProgressView::defaultProgressRoot).Required();
  fields.Add("maxProgressRoot", &CardProgressView::maxProgressRoot).Required();
  fields.Add("progressBars", &CardProgressView::progressBars);
  fields.Add("progressTexts", &CardProgressView::progressTexts);
  fields.Add("currentLevelRoot", &CardProgressView::currentLevelRoot).Required();
  fields.Add("currentLevelTexts", &CardProgressView::currentLevelTexts);
}

void CardProgressView::SetLevel(bool isActive, int level) {
  currentLevelRoot->SetActive(isActive);
  for (Label* text : currentLevelTexts) text->SetText(std::to_string(level));
}

void CardProgressView::SetProgress(bool isActive, int current, int maximum) {
  // A maximum of 0 counts as full, which also keeps the division below from dividing by zero. With
  // 5 of 20 the fill is 0.25; with 30 of 20 it stops at 1, though the text reads "30/20".
  const bool isFull = current >= maximum;
  defaultProgressRoot->SetActive(isActive && !isFull);
  maxProgressRoot->SetActive(isActive && isFull);
  if (!isActive) return;

  currentLevelRoot->SetActive(!isFull);
  for (Label* text : progressTexts) text->SetText(fmt::format("{}/{}", current, maximum));
  const float fill = isFull ? 1 : static_cast<float>(current) / maximum;
  for (Image* bar : progressBars) bar->SetFillAmount(fill);
}

// The first text and bar stand for the rest, since SetProgress gives them all one value. The level
// is not copied.
void CardProgressView::CopyProgress(const CardProgressView& other) {
  defaultProgressRoot->SetActive(other.defaultProgressRoot->IsActiveSelf());
  maxProgressRoot->SetActive(other.maxProgressRoot->IsActiveSelf());
  if (!other.progressTexts.empty()) {
    for (Label* text : progressTexts) text->SetText(other.progressTexts.front()->Text());
  }
  if (!other.progressBars.empty()) {
    for (Image* bar : progressBars) bar->SetFillAmount(other.progressBars.front()->FillAmount());
  }
}

}  // namespace holdout
