#pragma once

#include <string_view>

#include "gui/framework/base_hud_element.h"

namespace holdout {

class Label;

/// Tells the dead player whom they are watching and how they placed, and leads to the result.
class AfterDeathNotificationHUDElement final : public BaseHUDElement {
 public:
  static void Describe(Fields<AfterDeathNotificationHUDElement>& fields);

  /// Of the fighter being watched.
  void SetValues(std::string_view name, int frags);
  void OnExitSpectateClick();

 private:
  Ref<Label> killerName;
  Ref<Label> killerFragsCount;
  Ref<Label> place;
  int nameMaxLenght = 8;
};

}  // namespace holdout
