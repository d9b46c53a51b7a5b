#pragma once

#include "core/tweens/tween_color.h"
#include "engine/render/assets/mesh.h"

namespace holdout {

class GlyxSpriteCollectionData;

/// A shape in vertex colours. It may borrow one texel of an atlas, to be drawn with its sprites.
class DrawableMesh : public Component, public ITweenColor {
 public:
  enum class VerticalAnchor { Top = 0, Center = 1, Bottom = 2 };
  enum class HorizontalAnchor { Left = 0, Center = 1, Right = 2 };

  static void Describe(Fields<DrawableMesh>& fields);

  // The tint and the scale are applied to the shape as built.
  Color GetColor() const override { return color; }
  void SetColor(Color value) override;
  Vec2 Scale() const { return scale; }
  void SetScale(Vec2 value);

  virtual void SetBaseMeshColor(Color value) = 0;
  void UpdateMesh();
  const Mesh& GetMesh() const { return *mesh; }

 protected:
  /// Round the origin, in pixels of the base resolution.
  virtual Geometry Build() = 0;

 private:
  void OnCreate() override { UpdateMesh(); }
  void CheckSpriteCollectionData();
  void RecalculateAnchor();
  void ShowOriginal();

  std::shared_ptr<GlyxSpriteCollectionData> data;
  std::string spriteAtlasName;
  VerticalAnchor vertAnchor = VerticalAnchor::Top;
  HorizontalAnchor horizAnchor = HorizontalAnchor::Left;
  Color color = kWhite;
  Vec2 scale{1, 1};

  Geometry original;
  std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
};

/// A ring or a sector of one, clockwise from the top; stretched, a rounded rectangle.
class TorMesh final : public DrawableMesh {
 public:
  enum class GradientDirection { Radial = 1, Circle = 2 };

  static void Describe(Fields<TorMesh>& fields);

  Vec2 StretchSize() const { return stretchSize; }
  void SetStretchSize(Vec2 value);
  float BigRadius() const { return bigRadius; }
  void SetBigRadius(float value);
  Vec2 BoundingBox() const { return 2.0f * (bigRadius + stretchSize); }
  void SetBoundingBox(Vec2 size);
  /// Keeps the gradient's opacities.
  void SetBaseMeshColor(Color value) override;

  // These two show at the next `UpdateMesh`.
  float startAngle = 0;
  float segmentAngle = 360;

 private:
  Geometry Build() override;
  /// The gradient with its soft edges.
  Gradient SmoothGradient() const;

  int vertexCount = 20;
  float smallRadius = 0;
  float bigRadius = 20;
  Vec2 stretchSize{0, 0};
  GradientDirection direction = GradientDirection::Circle;
  Gradient gradientColors{{{0, kWhite}, {1, kWhite}}};
  int smoothWidth = 0;
};

/// A trapezoid whose border fades out.
class TrapezoidMesh final : public DrawableMesh {
 public:
  static void Describe(Fields<TrapezoidMesh>& fields);

  void SetTopWidth(float value) { Reshape(topWidth, value); }
  void SetBottomWidth(float value) { Reshape(bottomWidth, value); }
  void SetHeight(float value) { Reshape(height, value); }
  void SetBaseMeshColor(Color value) override { SetColor(value); }

 private:
  Geometry Build() override;
  void Reshape(float& length, float value);

  float topWidth = 0;
  float bottomWidth = 0;
  float height = 0;
  float smoothFactorX = 0.01f;
  float smoothFactorY = 0.01f;
};

}  // namespace holdout
