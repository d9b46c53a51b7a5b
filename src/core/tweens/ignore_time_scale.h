#pragma once

#include "engine/scene/component.h"

namespace holdout {

/// A component that can tell real time, whatever the game's time scale.
class IgnoreTimeScale : public Component {
 public:
  /// The real clock as the last `UpdateRealDeltaTime` read it.
  float RealTime() const { return realTime; }
  /// Real seconds since the last call, in whole ticks of 10 µs and at most 1.
  float UpdateRealDeltaTime();

 protected:
  void OnEnable() override;

 private:
  float realTime = 0;
  float lastRealTime = 0;
  float actual = 0;  ///< The part of a tick carried over.
  bool timeStarted = false;
};

}  // namespace holdout
