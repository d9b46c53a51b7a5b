#pragma once

#include "gui/framework/base_hud_element.h"

namespace holdout {

class CanvasOpacityBounce;

/// A line of advice that fades in and out once.
class HintHUDElement final : public BaseHUDElement {
 public:
  static void Describe(Fields<HintHUDElement>& fields);

  void Show(bool animated) override;

 private:
  Ref<CanvasOpacityBounce> bounce;
};

}  // namespace holdout
