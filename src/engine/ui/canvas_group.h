#pragma once

#include "engine/ui/widget.h"

namespace holdout {

/// Fades a whole branch, or lets pointers pass through it.
class CanvasGroup final : public Widget {
 public:
  static void Describe(Fields<CanvasGroup>& fields);

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = Clamp01(value); }
  bool BlocksRaycasts() const { return blocksRaycasts; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

  void Influence(WidgetState& state) const override;

 private:
  float alpha = 1;
  bool blocksRaycasts = true;
};

}  // namespace holdout
