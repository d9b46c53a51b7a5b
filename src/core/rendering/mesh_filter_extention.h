#pragma once

namespace holdout {

class MeshRenderer;

/// Builds the disc of a circular progress indicator.
class MeshFilterExtention {
 public:
  static constexpr int K_SPE_VERTICES_COUNT = 30;
  static constexpr float K_SPE_FULL_FILL_VALUE = 360;
  static constexpr float K_SPE_SECTOR_VALUE = K_SPE_FULL_FILL_VALUE / K_SPE_VERTICES_COUNT;

  /// Gives the renderer the part of a disc in the xz plane that is not yet filled when `amount`
  /// degrees are: all of it at 0, none at 360.
  static void SetRadialFillAmount(MeshRenderer& renderer, float amount, bool clockwise,
                                  float meshRadius);
  /// How far from the centre the disc's edge is at that angle, when its corners are at `offset`.
  static float GetVertexOffset(float amount, float offset);
};

}  // namespace holdout
