/*
 * Ties a sprite to one entry of a shared collection and turns it into a mesh. Setters store a
 * value and go through `UpdateGeometry`, which subclasses may override; a change of sprite goes
 * straight to `ForceBuild`, which sets the entry's material and asks the subclass's `Build` for
 * the vertices. Nothing is built without a collection or before creation.
 */
#include "gui/sprites/glyx_base_sprite.h"

#include "core/debug/custom_debug.h"
#include "engine/content/fields.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "gui/layout/layout_cell_handler.h"

namespace holdout {

void GlyxBaseSprite::Describe(Fields<GlyxBaseSprite>& fields) {
  GlyxBaseMesh::Describe(fields);
  fields.Add("collection", &GlyxBaseSprite::collection).Required();
  fields.Add("spriteId", &GlyxBaseSprite::spriteId);
  fields.Add("spriteName", &GlyxBaseSprite::spriteName);
  fields.Add("color", &GlyxBaseSprite::color);
  fields.Add("scale", &GlyxBaseSprite::scale);
  fields.Add("isLayoutSizeLocked", &GlyxBaseSprite::isLayoutSizeLocked);
  fields.Add("renderLayer", &GlyxBaseSprite::renderLayer);
}

void GlyxBaseSprite::OnCreate() {
  SetSortingOrder(renderLayer);
  if (!collection) return;
  // The id is applied before the name, so a name that the collection lacks is logged and leaves
  // the sprite of `spriteId` showing.
  const std::string name = std::exchange(spriteName, "");
  SetSprite(collection, spriteId);
  if (!name.empty()) SetSprite(name);
}

void GlyxBaseSprite::OnDestroy() {
  if (collection) collection->RemoveRetainCount(*this);
  GlyxBaseMesh::OnDestroy();
}

// `data` is held by value, so the other overload can pass this sprite's own collection. Without a
// collection the mesh is emptied and no event is raised.
void GlyxBaseSprite::SetSprite(std::shared_ptr<GlyxSpriteCollectionData> data, int id) {
  if (collection) collection->RemoveRetainCount(*this);
  collection = std::move(data);
  if (!collection) return SetGeometry({});
  collection->AddRetainCount(*this);
  // An id out of range falls back to the first sprite: with 3 sprites, both -1 and 3 give 0.
  spriteId = id >= 0 && id < collection->Count() ? id : 0;
  // Not `UpdateGeometry`, which a subclass may put off or ignore: the new mesh is in place before
  // listeners hear of it.
  ForceBuild();
  SpriteChanged(*this);
}

void GlyxBaseSprite::SetSprite(std::string_view name) {
  const int id = collection ? collection->GetSpriteIdByName(name) : -1;
  if (id < 0) return CustomDebug::LogError("SetSprite - Sprite not found in collection: {}", name);
  SetSprite(collection, id);
}

void GlyxBaseSprite::SetColor(Color value) {
  if (std::exchange(color, value) != value) UpdateGeometry();
}

void GlyxBaseSprite::SetScale(Vec3 value) {
  if (std::exchange(scale, value) == value) return;
  UpdateGeometry();
  // Unlike the colour, the scale can change `Size()`, so listeners are told.
  SpriteChanged(*this);
}

void GlyxBaseSprite::SetSortingOrder(int value) {
  renderLayer = value;
  CachedRenderer().SetSortingOrder(value);
}

void GlyxBaseSprite::ForceBuild() {
  if (!collection || !IsCreated()) return;
  SetCurrentMaterial(CurrentSprite().materialInst);
  SetGeometry(Build());
}

void GlyxBaseSprite::UpdateGeometry() { ForceBuild(); }

// Walks both rectangles with the same fractions: for a share from (0, 0) to (0.5, 1), the top
// right corner of `place` takes the picture at (0.5, 1). Only the position is snapped, not the
// texture coordinate.
void GlyxBaseSprite::AddPatch(Geometry& geometry, const Rect& place, const Rect& share) const {
  const auto corner = [&](Vec2 at) {
    return Vertex{Snapped(place.Min() + at * place.Size()),
                  CurrentSprite().UvAt(share.Min() + at * share.Size()), color};
  };
  AddQuad(geometry, {corner({0, 1}), corner({1, 1}), corner({0, 0}), corner({1, 0})});
}

bool GlyxBaseSprite::AlignIfLocked(const LayoutCellInfo& info) {
  if (!isLayoutSizeLocked) return false;
  Vec3 position = info.Anchored(Object().LocalPosition(), Size());
  // A centred sprite keeps its own height.
  if (info.anchor == AnchorType::Center) position.y = Object().LocalPosition().y;
  Object().SetLocalPosition(position);
  return true;
}

void TweenGlyxSpriteScale::Describe(Fields<TweenGlyxSpriteScale>& fields) {
  Tweener::Describe(fields);
  fields.Add("sprite", &TweenGlyxSpriteScale::sprite);
  fields.Add("beginScale", &TweenGlyxSpriteScale::beginScale);
  fields.Add("endScale", &TweenGlyxSpriteScale::endScale);
}

// Looks on the same object when no sprite was assigned, and again at each call until one is found.
GlyxBaseSprite* TweenGlyxSpriteScale::Sprite() {
  if (!sprite) sprite = GetComponent<GlyxBaseSprite>();
  return sprite;
}

void TweenGlyxSpriteScale::TweenUpdateRuntime(float factor, bool) {
  // `Sprite()` has to run first, since it fills the field used here. A factor beyond 1 overshoots:
  // from 1 to 2, a factor of 1.1 gives 2.1.
  if (Sprite() != nullptr) sprite->SetScale(LerpUnclamped(beginScale, endScale, factor));
}

}  // namespace holdout
