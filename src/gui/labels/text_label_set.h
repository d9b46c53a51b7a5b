#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Label;

/// Shows one text, in capitals, in several labels.
class TextLabelSet final : public BaseBehaviour {
 public:
  static void Describe(Fields<TextLabelSet>& fields);

  std::string Text() const;
  void SetText(std::string_view value);
  void SetColor(Color color);

 private:
  std::vector<Ref<Label>> labels;
};

}  // namespace holdout
