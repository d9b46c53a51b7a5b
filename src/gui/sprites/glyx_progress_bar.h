#pragma once

#include "gui/sprites/glyx_sprite.h"

namespace holdout {

enum class FillDirection {
  Horizontal = 0,
  Vertical = 1,
  Radial90 = 2,
  Radial180 = 3,
  Radial360 = 4
};

/// A sprite that shows only a filled part: a strip from one edge, or a wedge that sweeps
/// anticlockwise round its bottom left corner, the middle of its left edge, or its centre.
class GlyxProgressBar final : public GlyxSprite {
 public:
  static void Describe(Fields<GlyxProgressBar>& fields);

  // Changes show from the next update.
  FillDirection GetFillDirection() const { return mFillDirection; }
  void SetFillDirection(FillDirection value) { Change(mFillDirection, value); }
  float FillAmount() const { return mFillAmount; }
  void SetFillAmount(float value) { Change(mFillAmount, Clamp01(value)); }
  bool Invert() const { return mInvert; }
  void SetInvert(bool value) { Change(mInvert, value); }
  bool Rotated() const { return mRotated; }
  void SetRotated(bool value) { Change(mRotated, value); }

 private:
  /// Four corners in order round it, as shares of the picture.
  using Quad = std::array<Vec2, 4>;

  template <class T>
  void Change(T& field, T value) {
    changed |= std::exchange(field, value) != value;
  }

  void OnUpdate() override;
  void UpdateGeometry() override { changed = true; }
  Geometry Build() const override;
  bool IsStrip() const { return mFillDirection <= FillDirection::Vertical; }
  Quad Strip() const;
  std::vector<Quad> Wedges() const;

  FillDirection mFillDirection = FillDirection::Radial360;
  float mFillAmount = 1;
  bool mInvert = false;
  bool mRotated = false;

  bool changed = false;
};

}  // namespace holdout
