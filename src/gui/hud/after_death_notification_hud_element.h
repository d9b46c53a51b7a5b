#pragma once

#include <string>
#include <string_view>

#include "gui/framework/base_hud_element.h"

namespace holdout {

class Label;

/// Tells the dead player whom they are watching and how they placed, and leads to the result.
class AfterDeathNotificationHUDElement final : public BaseHUDElement {
 public:
  static void Describe(Fields<AfterDeathNotificationHUDElement>& fields);

  /// Of the fighter being watched. Also notes the player's place, so it is for the moment of death.
  void SetValues(std::string_view name, int frags);
  /// For when the camera moves on to someone else.
  void SetWatched(std::string_view name, int frags);
  /// Closes the match's menu, whose way out would pass the result by.
  void Show(bool animated) override;
  void OnExitSpectateClick();

 private:
  /// Whole, or cut with a mark that says so.
  std::string Shortened(std::string_view name) const;

  Ref<Label> killerName;
  Ref<Label> killerFragsCount;
  Ref<Label> place;
  int nameMaxLenght = 8;
};

}  // namespace holdout
