#pragma once

#include <vector>

#include "core/singletons/singleton_scenelet.h"
#include "gui/framework/base_hud_element.h"

namespace holdout {

class BaseBounce;

/// A message that hides itself after a while, or as soon as another one shows.
class NotificationHUDElement : public BaseHUDElement {
 public:
  static void Describe(Fields<NotificationHUDElement>& fields);

  void Show(bool animated) override;

 private:
  void OnUpdate() override;

  float lifeTime = 0;  ///< Seconds.
  std::vector<Ref<BaseBounce>> bounces;

  float currentTime = 0;
  bool isVisible = false;
};

/// Sees to it that at most one timed message shows.
class NotificationHider final : public SingletonScenelet<NotificationHider> {
 public:
  void HidePreviousNotification(NotificationHUDElement& current);

 private:
  Ref<NotificationHUDElement> previousNotification;
};

}  // namespace holdout
