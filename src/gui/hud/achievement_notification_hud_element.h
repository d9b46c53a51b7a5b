#pragma once

#include <memory>
#include <string_view>

#include "gui/hud/notification_hud_element.h"

namespace holdout {

class Image;
class Label;
class Sprite;

/// Announces a feat, such as a double kill.
class AchievementNotificationHUDElement final : public NotificationHUDElement {
 public:
  static void Describe(Fields<AchievementNotificationHUDElement>& fields);

  void SetValues(std::shared_ptr<Sprite> sprite, std::string_view title);

 private:
  Ref<Image> image;
  Ref<Label> text;
};

}  // namespace holdout
