#pragma once

#include <memory>

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace holdout {

class Mesh;
class MeshRenderer;
struct Geometry;
struct Vertex;

/// A flat rectangle in the xy plane, built into the `MeshRenderer` beside it. Its texture repeats
/// as it is scaled.
class BaseQuad : public Component {
 public:
  /// The point of the rectangle that sits at the object's origin.
  enum class AnchorEnum {
    LowerLeft = 0,
    LowerCenter = 1,
    LowerRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    UpperLeft = 6,
    UpperCenter = 7,
    UpperRight = 8,
  };

  static void Describe(Fields<BaseQuad>& fields);

  AnchorEnum Anchor() const { return anchor; }
  void SetAnchor(AnchorEnum value);
  Vec2 Size() const { return size; }
  void SetSize(Vec2 value);
  Vec2 Scale() const { return scale; }
  void SetScale(Vec2 value);
  Vec2 SizeMultiplier() const { return sizeMultiplier; }
  /// Of the texture, on the renderer's material.
  Vec2 Offset() const { return offset; }
  void SetOffset(Vec2 value);

  void UpdateMesh();

 protected:
  void OnCreate() override;
  virtual Geometry Build() const = 0;
  /// Switches the renderer off when there is nothing to see.
  virtual void UpdateMeshRenderer() {}

  MeshRenderer& GetRenderer() const;
  Vec2 TotalScale() const { return scale * sizeMultiplier; }
  /// `share` runs from (0, 0) at the lower left to (1, 1).
  Vertex VertexAt(Vec2 share, Color color = kWhite) const;

 private:
  void UpdateOffset();

  AnchorEnum anchor = AnchorEnum::MiddleCenter;
  Vec2 size{0};
  Vec2 sizeMultiplier{1};
  Vec2 scale{1};
  Vec2 offset{0};

  std::shared_ptr<Mesh> mesh;
};

/// A quad of one tint, with a material of its own.
class ColorQuad final : public BaseQuad {
 public:
  static void Describe(Fields<ColorQuad>& fields);

  Color TintColor() const { return tintColor; }
  void SetTintColor(Color value);

 private:
  void OnCreate() override;
  Geometry Build() const override;
  void UpdateMeshRenderer() override;
  void UpdateColor();

  Color tintColor = kWhite;
};

/// A quad coloured by a gradient. Its offset moves everything that shares its material.
class GradientQuad final : public BaseQuad {
 public:
  enum class GradientDirectionEnum { Horizontal = 0, Vertical = 1 };

  static void Describe(Fields<GradientQuad>& fields);

  GradientDirectionEnum GradientDirection() const { return gradientDirection; }
  void SetGradientDirection(GradientDirectionEnum value);

 private:
  Geometry Build() const override;

  GradientDirectionEnum gradientDirection = GradientDirectionEnum::Horizontal;
  Gradient gradientColors;
};

}  // namespace holdout
