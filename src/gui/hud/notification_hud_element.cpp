/*
 * Times a message from the moment it shows and has the manager hide it by type when its time is
 * up. Showing also reports to a shared hider, which remembers the latest message and hides the one
 * before it.
 */
#include "gui/hud/notification_hud_element.h"

#include "core/motion/bounce.h"
#include "engine/content/fields.h"
#include "gui/framework/gui_manager.h"

namespace holdout {

void NotificationHUDElement::Describe(Fields<NotificationHUDElement>& fields) {
  BaseHUDElement::Describe(fields);
  fields.Add("lifeTime", &NotificationHUDElement::lifeTime);
  fields.Add("bounces", &NotificationHUDElement::bounces);
}

void NotificationHUDElement::Show(bool animated) {
  BaseHUDElement::Show(animated);
  NotificationHider::Instance().HidePreviousNotification(*this);
  Object().SetAsFirstSibling();
  isVisible = true;
  currentTime = 0;
  for (BaseBounce* bounce : bounces) bounce->Bounce();
}

void NotificationHUDElement::OnUpdate() {
  currentTime += CustomDeltaTime();
  // The flag lets the hide request go out once per showing, not on every later frame.
  if (!isVisible || currentTime <= lifeTime) return;
  isVisible = false;
  currentTime = 0;
  ManagerInstance().HideHUDElementByType(Type());
}

void NotificationHider::HidePreviousNotification(NotificationHUDElement& current) {
  // Showing the same message again must not hide it, hence the comparison.
  if (previousNotification && previousNotification != &current) previousNotification->Hide(false);
  previousNotification = current;
}

}  // namespace holdout
