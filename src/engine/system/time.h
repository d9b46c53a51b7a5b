#pragma once

namespace holdout {

/// The frame clocks, in seconds. They stand still during a frame.
class Time {
 public:
  static constexpr float kFixedDelta = 0.02f;
  /// A longer frame slows the game down instead of making it jump.
  static constexpr float kMaxDelta = 0.1f;

  /// The scaled length of this frame, or of the physics step while one runs.
  static float Delta();
  static float UnscaledDelta();
  static float FixedDelta() { return kFixedDelta; }
  /// Scaled time since the start.
  static float Now();
  /// Unscaled time since the start; long frames count in full.
  static float UnscaledNow();
  static int Frame();

  static float Scale();
  static void SetScale(float scale);
};

/// What `Time` reads; only the application advances it.
struct FrameClock {
  double now = 0;
  double unscaledNow = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  int frame = 0;
  bool inPhysicsStep = false;

  void Advance(float elapsed);
};

}  // namespace holdout
