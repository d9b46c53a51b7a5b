#pragma once

#include "gui/sprites/glyx_text_mesh.h"

namespace holdout {

class BoxCollider;

struct ClickableLink {
  static void Describe(Fields<ClickableLink>& fields);

  std::string clickableText;
  Ref<BoxCollider> boxCollider;
  Bounds bounds;  ///< In world space.
};

/// A text with links: when it is fitted into its cell, each is coloured, underlined and covered
/// with its collider.
class GlyxTextMeshClickable final : public GlyxTextMesh {
 public:
  static void Describe(Fields<GlyxTextMeshClickable>& fields);

  void RepositionForCell(const LayoutCellInfo& info) override;

 private:
  void SetColors();
  Bounds GetBounds(const ClickableLink& link);
  void PlaceBoxCollider(const ClickableLink& link) const;
  void PlaceUnderlining();

  Color clickableColor = kWhite;
  std::vector<ClickableLink> clickables;
  float lineThickness = 5;  ///< Half of it.
  float lineUpOffset = 8;
  Vec2 colliderExtends{0, 0};

  std::string originalText;
  Ref<MeshRenderer> underlining;
};

}  // namespace holdout
