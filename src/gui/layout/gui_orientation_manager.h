#pragma once

#include "core/singletons/singleton_scenelet.h"

namespace holdout {

enum class GUILayouterRotationType { Both = 0, Portrait = 1, Landscape = 2 };

/// Tells the root layouters when the screen has turned. A window turns by being resized, so every
/// new size counts.
class GUIOrientationManager final : public SingletonScenelet<GUIOrientationManager> {
 public:
  static Event<GUILayouterRotationType>& OnDeviceOrientationChanged();
  static GUILayouterRotationType CurrentRotationType();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Vec2 lastScreenSize{0, 0};
};

}  // namespace holdout
