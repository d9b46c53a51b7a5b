#pragma once

namespace holdout {

class LocationTriggerHider;

/// Something whose visibility depends on who else is in the house with it.
class ILocationTriggerHiderHandler {
 public:
  virtual ~ILocationTriggerHiderHandler() = default;

  /// Called for everyone inside whenever someone enters or leaves; either handler may be null.
  virtual void OnHiderVisibilityUpdated(LocationTriggerHider& sender,
                                        ILocationTriggerHiderHandler* handlerToAdd,
                                        ILocationTriggerHiderHandler* handlerToRemove) = 0;
};

}  // namespace holdout
