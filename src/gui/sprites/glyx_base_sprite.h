#pragma once

#include "core/tweens/tween_color.h"
#include "gui/sprites/glyx_base_mesh.h"
#include "gui/sprites/glyx_sprite_collection_data.h"

namespace holdout {

struct LayoutCellInfo;

/// Shows one sprite of a collection; subclasses give it its shape.
class GlyxBaseSprite : public GlyxBaseMesh, public ITweenColor {
 public:
  static void Describe(Fields<GlyxBaseSprite>& fields);

  Event<GlyxBaseSprite&> SpriteChanged;

  bool UsesSpriteCollection(const GlyxSpriteCollectionData& data) const {
    return collection.get() == &data;
  }
  int SpriteId() const { return spriteId; }
  const GlyxSpriteDefinition& CurrentSprite() const { return collection->Definition(spriteId); }
  void SetSprite(std::shared_ptr<GlyxSpriteCollectionData> data, int id);
  /// An unknown name is logged and changes nothing.
  void SetSprite(std::string_view name);

  Color GetColor() const override { return color; }
  void SetColor(Color value) override;
  Vec3 Scale() const { return scale; }
  void SetScale(Vec3 value);
  int SortingOrder() const { return renderLayer; }
  void SetSortingOrder(int value);
  /// As drawn, in local units.
  virtual Vec2 Size() const { return CurrentSprite().Size() * Vec2(scale); }

  void ForceBuild();

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void RoundShiftChanged() override { UpdateGeometry(); }
  virtual Geometry Build() const = 0;
  /// After a change of colour, scale or shift.
  virtual void UpdateGeometry();

  /// Appends the part of the picture between two shares of it, stretched over `place`.
  void AddPatch(Geometry& geometry, const Rect& place, const Rect& share) const;
  /// When the size is locked, places the sprite against the cell's edge and gives true.
  bool AlignIfLocked(const LayoutCellInfo& info);

 private:
  std::shared_ptr<GlyxSpriteCollectionData> collection;
  int spriteId = 0;
  std::string spriteName;  ///< For content; it overrides the id at creation.
  Color color = kWhite;
  Vec3 scale = kOne;
  bool isLayoutSizeLocked = false;
  int renderLayer = 0;
};

class TweenGlyxSpriteScale final : public Tweener {
 public:
  static void Describe(Fields<TweenGlyxSpriteScale>& fields);

  GlyxBaseSprite* Sprite();

 private:
  void TweenUpdateRuntime(float factor, bool isFinished) override;

  Ref<GlyxBaseSprite> sprite;
  Vec3 beginScale = kZero;
  Vec3 endScale = kZero;
};

}  // namespace holdout
