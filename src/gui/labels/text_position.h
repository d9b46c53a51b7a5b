#pragma once

#include <vector>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Label;
class RectTransform;

/// Shifts a rectangle by half the width of a line of texts and pictures, to centre that line.
class TextPosition final : public BaseBehaviour {
 public:
  static void Describe(Fields<TextPosition>& fields);

  void SetBlockWidth();

 private:
  Ref<RectTransform> rectTransform;
  std::vector<Ref<Label>> texts;
  std::vector<Ref<RectTransform>> transforms;
};

}  // namespace holdout
