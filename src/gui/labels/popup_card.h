#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace holdout {

class Label;

/// A card of one colour with a number of copies written on it.
class PopupCard final : public Component {
 public:
  enum class Type { Blue = 0, Green = 1, Orange = 2, Violet = 3 };

  static void Describe(Fields<PopupCard>& fields);

  Type CardType() const { return cardType; }
  void SetValue(int amount);

 private:
  std::vector<Ref<Label>> cardTexts;
  Type cardType = Type::Blue;
};

}  // namespace holdout
