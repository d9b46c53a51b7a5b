#pragma once

#include "core/singletons/singleton_scenelet.h"

namespace holdout {

/// The debug overlay. With --debug, the right mouse button or four fingers switch it on and off.
class CustomGUI final : public SingletonScenelet<CustomGUI> {
 public:
  /// Raised once a frame while the overlay shows; draw in it with the immediate-mode calls. Asking
  /// for it makes the overlay, except while the game shuts down.
  static Event<>& OnDebugGUI();
  /// Pixels to a unit of the interface, which is designed at 1920 × 1080 and always shown whole.
  /// A panel that keeps clear of the interface places itself by it.
  static float InterfaceScale();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  bool needShowDebugGUI = false;
  bool needShowDebugSwitch = false;  ///< The gesture is being held.
};

}  // namespace holdout
