#pragma once

#include "core/singletons/scriptable_singleton.h"
#include "engine/content/table.h"
#include "gui/layout/layout_cell_handler.h"
#include "gui/sprites/glyx_base_sprite.h"

namespace holdout {

/// A sprite as one quad.
class GlyxSprite : public GlyxBaseSprite, public ILayoutCellHandler {
 public:
  /// Sends a growing, fading copy of the sprite towards the viewer.
  static void PlaySpriteToFaceAnimation(const GlyxSprite& sprite, Color color = kWhite);

  void RepositionForCell(const LayoutCellInfo& info) override;

 protected:
  Geometry Build() const override;
};

/// A sprite that covers a rectangle of any size without stretching its picture.
class GlyxDimensionedSprite : public GlyxBaseSprite, public ILayoutCellHandler {
 public:
  static void Describe(Fields<GlyxDimensionedSprite>& fields);

  Vec2 Dimensions() const { return dimensions; }
  void SetDimensions(Vec2 value);
  Vec2 Size() const override { return dimensions * Vec2(Scale()); }
  void RepositionForCell(const LayoutCellInfo& info) override;

 protected:
  /// A stretch of one axis, in unscaled units from its start, and the share of the picture on it.
  struct Strip {
    Vec2 place;
    Vec2 share;
  };

  virtual std::vector<Strip> Strips(int axis) const = 0;

 private:
  Geometry Build() const override;

  Vec2 dimensions{50, 50};
};

/// Shares of a picture that slicing does not stretch.
struct GlyxSliceBorders {
  static void Describe(Fields<GlyxSliceBorders>& fields);

  float borderTop = 0.5f;
  float borderBottom = 0.5f;
  float borderLeft = 0.5f;
  float borderRight = 0.5f;
};

/// The borders of sprites, by sprite name.
class GlyxSliceBordersCollector final : public ScriptableSingleton<GlyxSliceBordersCollector> {
 public:
  static void Describe(Fields<GlyxSliceBordersCollector>& fields);

  GlyxSliceBorders GetBordersForID(const std::string& id) const;

 private:
  Table<std::string, GlyxSliceBorders> borders;
};

class GlyxSlicedSprite final : public GlyxDimensionedSprite {
 private:
  std::vector<Strip> Strips(int axis) const override;
};

class GlyxTiledSprite final : public GlyxDimensionedSprite {
 private:
  std::vector<Strip> Strips(int axis) const override;
};

/// A flat disc with a soft rim, in the colour of its sprite's first texel. It is as wide as twice
/// its scale, and shows changes only after `ForceBuild`.
class CircleColoredMesh final : public GlyxBaseSprite {
 public:
  static void Describe(Fields<CircleColoredMesh>& fields);

  int vertexCount = 10;

 private:
  Geometry Build() const override;
  void UpdateGeometry() override {}
};

/// An unseen rectangle that hides the sprites behind it.
class GlyxUIMask final : public GlyxBaseMesh, public ILayoutCellHandler {
 public:
  static void Describe(Fields<GlyxUIMask>& fields);

  void Build();
  void RepositionForCell(const LayoutCellInfo& info) override;

  Vec2 size{1, 1};

 private:
  void OnCreate() override { Build(); }
  void RoundShiftChanged() override { Build(); }
};

}  // namespace holdout
