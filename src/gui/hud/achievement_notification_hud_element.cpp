/*
 * Fills a notification with a picture and a title. SetValues changes only the content and does not
 * show the element, and it uses both references unchecked because Describe marks them as required.
 */
#include "gui/hud/achievement_notification_hud_element.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace holdout {

void AchievementNotificationHUDElement::Describe(
    Fields<AchievementNotificationHUDElement>& fields) {
  NotificationHUDElement::Describe(fields);
  fields.Add("image", &AchievementNotificationHUDElement::image).Required();
  fields.Add("text", &AchievementNotificationHUDElement::text).Required();
}

void AchievementNotificationHUDElement::SetValues(std::shared_ptr<Sprite> sprite,
                                                  std::string_view title) {
  image->SetSprite(std::move(sprite));
  text->SetText(title);
}

}  // namespace holdout
