#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace holdout {

class GUINotificationObject;
class Label;

/// The view of something that has a badge of its own, such as a card or a chest.
class IGUINotificationSupported {
 public:
  virtual ~IGUINotificationSupported() = default;

  /// Raise it to put the badge out.
  Event<> OnNotificationDeactivated;

  /// What is added to the id of its tree: an enumerator's value, or the hash of a text.
  virtual int GetNotificationID() const = 0;
};

/// The red dot itself.
class GUINotificationElement final : public Component {
 public:
  static void Describe(Fields<GUINotificationElement>& fields);

  Label& Counter() const { return *counter; }

 private:
  Ref<Label> counter;
};

/// Shows a badge on a button while that badge is active.
class GUINotification final : public Component {
 public:
  static void Describe(Fields<GUINotification>& fields);

  /// For a view with `isDependedNotification`. `supported` must be a component.
  void Initialize(IGUINotificationSupported& supported);
  /// Null until the view has been built.
  GUINotificationObject* NotificationObject() const { return notificationObject.get(); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void Build();
  void Bind();
  void Watch();
  void Refresh();
  void Deactivate();

  int notificationID = 0;
  Ref<SceneObject> root;
  Ref<GUINotificationElement> notificationTemplate;
  bool isDependedNotification = false;

  Ref<IGUINotificationSupported> notificationSupportedObject;
  Ref<GUINotificationElement> notification;
  std::shared_ptr<GUINotificationObject> notificationObject;
};

}  // namespace holdout
