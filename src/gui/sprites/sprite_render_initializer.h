#pragma once

#include "core/rendering/quads.h"
#include "gui/sprites/glyx_sprite_collection_data.h"

namespace holdout {

/// Shows a sprite of a collection through its object's `SpriteRenderer`.
class SpriteRenderInitializer final : public Component {
 public:
  using Anchor = BaseQuad::AnchorEnum;
  using Collection = std::shared_ptr<GlyxSpriteCollectionData>;

  static void Describe(Fields<SpriteRenderInitializer>& fields);

  int SpriteID() const { return spriteId; }
  /// Shows at the next build.
  void SetSpriteID(int id);
  const GlyxSpriteDefinition* CurrentSprite() const;
  float PixelsPerMeter() const;
  bool UsesSpriteCollection(const GlyxSpriteCollectionData& data) const {
    return collection.get() == &data;
  }

  void SetSprite(Collection data, int id, std::optional<Anchor> anchor = {});
  /// An unknown name is logged and changes nothing.
  void SetSprite(Collection data, std::string_view name, std::optional<Anchor> anchor = {});
  void ForceBuild();

 private:
  void OnCreate() override;

  int spriteId = 0;
  Collection collection;
  Anchor anchorPoint = Anchor::MiddleCenter;
  int targetPixelsPerMeter = 100;
};

}  // namespace holdout
