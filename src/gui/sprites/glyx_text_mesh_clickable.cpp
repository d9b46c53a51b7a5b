/*
 * Makes passages of a text into links. The passages are first marked with colour codes, then the
 * text is fitted and its mesh built, and the places of the passages are read back from the mesh's
 * vertices. Colliders and underlining are laid out from those bounds, so the order of the steps in
 * RepositionForCell matters.
 */
#include "gui/sprites/glyx_text_mesh_clickable.h"

#include "core/utility/string_extension.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/assets/material.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/ui/text/utf8.h"
#include "gui/localisation/localisation_manager.h"
#include "gui/sprites/glyx_font_data.h"

namespace holdout {
namespace {

constexpr float kColliderDepth = 100;

}  // namespace

void ClickableLink::Describe(Fields<ClickableLink>& fields) {
  fields.Add("clickableText", &ClickableLink::clickableText);
  fields.Add("boxCollider", &ClickableLink::boxCollider);
}

void GlyxTextMeshClickable::Describe(Fields<GlyxTextMeshClickable>& fields) {
  GlyxTextMesh::Describe(fields);
  fields.Add("clickableColor", &GlyxTextMeshClickable::clickableColor);
  fields.Add("clickables", &GlyxTextMeshClickable::clickables);
  fields.Add("lineThickness", &GlyxTextMeshClickable::lineThickness);
  fields.Add("lineUpOffset", &GlyxTextMeshClickable::lineUpOffset);
  fields.Add("colliderExtends", &GlyxTextMeshClickable::colliderExtends);
}

void GlyxTextMeshClickable::RepositionForCell(const LayoutCellInfo& info) {
  SetColors();
  GlyxTextMesh::RepositionForCell(info);
  if (!Data().font) return;
  // The base class has only marked the mesh for rebuilding, and GetBounds reads its vertices now.
  Commit();
  for (ClickableLink& link : clickables) {
    if (!link.boxCollider || link.clickableText.empty()) continue;
    link.bounds = GetBounds(link);
    PlaceBoxCollider(link);
  }
  PlaceUnderlining();
}

void GlyxTextMeshClickable::SetColors() {
  // Kept from the first call, because SetText below replaces the key with the marked translation.
  // Starting from that on the next fit would put colour codes around passages that already have
  // them.
  if (originalText.empty()) originalText = Text();
  // The passages are in the translation, not in its key.
  std::string text = LocalisationManager::LocalizedStringOrSource(originalText);
  for (const ClickableLink& link : clickables) {
    if (link.clickableText.empty()) continue;
    text =
        StringExtension::Replace(text, link.clickableText,
                                 GlyxColoredText::ColorCode(clickableColor) + link.clickableText +
                                     GlyxColoredText::ColorCode(GetColor()));
  }
  SetText(text);
}

// Letter n owns vertices 4n to 4n + 3, and line breaks own none, so they are taken out before the
// search: in "go\nhere", "here" starts at letter 2 and vertex 8. Decoding first makes the index
// count characters and not bytes. The first occurrence is the one used; a passage that is not
// found gets empty bounds.
Bounds GlyxTextMeshClickable::GetBounds(const ClickableLink& link) {
  const std::u32string passage = DecodeUtf8(link.clickableText);
  const std::size_t first =
      DecodeUtf8(StringExtension::RemoveChars(FormattedText().Text(), '\n')).find(passage);
  if (first == std::u32string::npos) return {};

  const auto corner = [this](std::size_t letter, int index) {
    return Object().TransformPoint(CachedMesh().Vertices()[4 * letter + index].position);
  };
  const Vec3 topLeft = corner(first, 0);
  // The right edge comes from the last letter of the passage, the left edge and the height from
  // the first.
  const float right = corner(first + passage.size() - 1, 1).x;
  return {{(topLeft.x + right) / 2, (topLeft.y + corner(first, 2).y) / 2, 0},
          {right - topLeft.x, Data().font->LineHeight() / 4, 0}};
}

void GlyxTextMeshClickable::PlaceBoxCollider(const ClickableLink& link) const {
  link.boxCollider->SetSize({Vec2(link.bounds.Extents()) + colliderExtends, kColliderDepth});
  // The bounds are in world space with a depth of 0, so the text's own depth is put in before
  // converting to local space.
  link.boxCollider->SetCenter(
      Object().InverseTransformPoint({Vec2(link.bounds.center), Position().z}));
}

void GlyxTextMeshClickable::PlaceUnderlining() {
  // The child object is made once; later calls just give it a new mesh, one quad per link.
  if (!underlining) {
    SceneObject& object = SceneObject::Create("Underlining", &Object());
    object.SetLayer(Object().Layer());
    underlining = object.AddComponent<MeshRenderer>();
    underlining->SetMaterial(CurrentMaterial());
    // The quads below have no texture coordinates, so they must not be drawn with the font's
    // texture.
    underlining->OwnMaterial().SetTexture("_MainTex", nullptr);
    underlining->SetSortingOrder(Data().renderLayer);
  }
  Geometry geometry;
  for (const ClickableLink& link : clickables) {
    const Vec3 half = link.bounds.Extents();
    // Down to the lower edge, then up by the offset: with a half height of 10 and an offset of 8,
    // the line runs 2 below the middle.
    const Vec2 middle = Vec2(underlining->Object().InverseTransformPoint(link.bounds.center)) -
                        Vec2(0, half.y - lineUpOffset);
    const auto corner = [&](float x, float y) {
      return Vertex{Vec3(middle + Vec2(x * half.x, y * lineThickness), 0), {}, clickableColor};
    };
    AddQuad(geometry, {corner(-1, 1), corner(1, 1), corner(-1, -1), corner(1, -1)});
  }
  underlining->SetMesh(std::make_shared<Mesh>(std::move(geometry)));
}

}  // namespace holdout
