/*
 * Keeps a dot under root in step with a badge of the notification system. Build looks up the
 * badge, finds or makes the dot, and then Watch subscribes and refreshes at once. A dependent view
 * waits for Initialize, which supplies the other half of the badge's id; until then enabling it
 * does nothing.
 */
#include "gui/badges/gui_notification.h"

#include "engine/content/fields.h"
#include "engine/ui/label.h"
#include "gui/badges/gui_notification_system.h"

namespace holdout {

void GUINotificationElement::Describe(Fields<GUINotificationElement>& fields) {
  fields.Add("counter", &GUINotificationElement::counter).Required();
}

void GUINotification::Describe(Fields<GUINotification>& fields) {
  fields.Add("notificationID", &GUINotification::notificationID);
  fields.Add("root", &GUINotification::root).Required();
  fields.Add("notificationTemplate", &GUINotification::notificationTemplate).Required();
  fields.Add("isDependedNotification", &GUINotification::isDependedNotification);
}

void GUINotification::OnCreate() {
  if (!isDependedNotification) Build();
}

void GUINotification::OnEnable() { Watch(); }

// Changes made while disabled are not heard; the refresh in Watch catches up on enabling.
void GUINotification::OnDisable() {
  if (notificationObject) notificationObject->OnNotificationObjectStateChanged.UnsubscribeAll(this);
}

void GUINotification::Initialize(IGUINotificationSupported& supported) {
  notificationSupportedObject = supported;
  supported.OnNotificationDeactivated.UnsubscribeAll(this);
  supported.OnNotificationDeactivated.Subscribe(this, &GUINotification::Deactivate);
  Build();
}

void GUINotification::Build() {
  // The badge and the dot must both be there before Watch, because Refresh uses them unchecked.
  if (!notificationObject) Bind();
  // A copy of a live view comes with that view's dot.
  if (!notification) notification = root->GetComponentInChildren<GUINotificationElement>(true);
  if (!notification) {
    notification = Instantiate(*notificationTemplate, root);
    RectTransform::Of(notification->Object()).Stretch();
  }
  Watch();
}

void GUINotification::Bind() {
  // Without a supported object the key is 0 and the id stands as it is; with id 100 and key 7 the
  // badge is 107. Find throws if no such badge was added, so badges must be registered before
  // their views are built.
  const int key =
      notificationSupportedObject ? notificationSupportedObject->GetNotificationID() : 0;
  notificationObject = GUINotificationSystem::Instance().Find(
      GUINotificationSystem::GetNotificationID(notificationID, key));
}

void GUINotification::Watch() {
  if (!notificationObject) return;
  // Both Build and OnEnable come here, so the old subscription goes first and each change
  // refreshes once.
  notificationObject->OnNotificationObjectStateChanged.UnsubscribeAll(this);
  notificationObject->OnNotificationObjectStateChanged.Subscribe(this, &GUINotification::Refresh);
  Refresh();
}

void GUINotification::Refresh() {
  notification->Object().SetActive(notificationObject->Activated());
  Label& counter = notification->Counter();
  counter.SetText(std::to_string(notificationObject->Count()));
  counter.Object().SetActive(notificationObject->IsContainer());
}

void GUINotification::Deactivate() {
  // The dot is not touched here: the badge raises its change event, and that leads to Refresh.
  if (notificationObject) notificationObject->ActivateObject(false);
}

}  // namespace holdout
