/*
 * Fits meshes, colliders and a scroll bar to layout cells, and pins objects to a point of the
 * screen. The layout cell drives the first four classes through `RepositionForCell`, and they look
 * up or measure what they need at that moment. The scroll bar also listens to its scroll view, and
 * reuses the track measured at the last layout. The screen anchor takes no part in the layout and
 * works from its own update.
 */
#include "gui/layout/cell_adapters.h"

#include "core/debug/custom_debug.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/frame/renderer.h"
#include "gui/layout/gui_layouter.h"
#include "gui/layout/size_helper.h"
#include "gui/sprites/glyx_base_sprite.h"
#include "gui/sprites/glyx_ui_scroll_view.h"

namespace holdout {

void GUIMesh::Describe(Fields<GUIMesh>& fields) {
  fields.Add("meshRenderer", &GUIMesh::meshRenderer);
  fields.Add("isUniformScale", &GUIMesh::isUniformScale);
}

void GUIMesh::RepositionForCell(const LayoutCellInfo& info) {
  if (!meshRenderer) meshRenderer = GetComponent<Renderer>();
  // World bounds over world scale give the size at scale 1. It is measured once, as the lines
  // below change the scale. `abs` keeps a mirrored object from giving a negative size, and a scale
  // of 0 is divided as 1.
  if (meshRenderer && cachedMeshDimensions == Vec2(0)) {
    const Vec2 scale = glm::abs(Object().WorldScale());
    cachedMeshDimensions = Vec2(meshRenderer->WorldBounds().size) /
                           Vec2(scale.x != 0 ? scale.x : 1, scale.y != 0 ? scale.y : 1);
  }
  Object().SetLocalPosition(info.Anchored(Object().LocalPosition()));
  // A mesh that is flat on x or y, or has no renderer, is still moved, but keeps its scale: the
  // division below would be by zero.
  if (cachedMeshDimensions.x * cachedMeshDimensions.y == 0) return;
  const Vec2 fit = info.cellRect.Size() / cachedMeshDimensions;
  // The smaller ratio keeps the whole mesh inside: a 100 x 100 mesh in a 300 x 200 cell has ratios
  // 3 and 2, and gets 2 on all axes. Otherwise x and y stretch apart and z stays.
  Object().SetLocalScale(isUniformScale ? Vec3(std::min(fit.x, fit.y))
                                        : Vec3(fit, Object().LocalScale().z));
}

void GUICellColliderSetter::Describe(Fields<GUICellColliderSetter>& fields) {
  fields.Add("rePositionPlace", &GUICellColliderSetter::rePositionPlace);
  fields.Add("settedCollider", &GUICellColliderSetter::settedCollider);
  fields.Add("sizeMultiplier", &GUICellColliderSetter::sizeMultiplier);
}

void GUICellColliderSetter::RepositionForCell(const LayoutCellInfo& info) {
  if (!settedCollider) settedCollider = GetComponent<BoxCollider>();
  if (!settedCollider) return;
  // The sprite layer's world is measured in layout pixels already.
  if (rePositionPlace)
    settedCollider->SetCenter({Vec2(rePositionPlace->Position() - Position()), 0});
  // `ReceivedRect` is what the other cell got at its own last layout, so that cell has to be laid
  // out before this one.
  const Rect cell = rePositionPlace ? rePositionPlace->ReceivedRect() : info.cellRect;
  settedCollider->SetSize({cell.Size() * sizeMultiplier, 1});
}

void ColliderResizer::Describe(Fields<ColliderResizer>& fields) {
  fields.Add("yCoof", &ColliderResizer::yCoof);
  fields.Add("xCoof", &ColliderResizer::xCoof);
  fields.Add("settedCollider", &ColliderResizer::settedCollider);
}

void ColliderResizer::RepositionForCell(const LayoutCellInfo& info) {
  if (!settedCollider) settedCollider = GetComponent<BoxCollider>();
  if (!settedCollider) return CustomDebug::LogError("Collider not set !");
  settedCollider->SetSize({info.cellRect.Size() * Vec2(xCoof, yCoof), 1});
}

void SimpleScrollBar::Describe(Fields<SimpleScrollBar>& fields) {
  fields.Add("scrollView", &SimpleScrollBar::scrollView).Required();
  fields.Add("beginTransform", &SimpleScrollBar::beginTransform).Required();
  fields.Add("endTransform", &SimpleScrollBar::endTransform).Required();
  fields.Add("barSprite", &SimpleScrollBar::barSprite).Required();
  fields.Add("isInversed", &SimpleScrollBar::isInversed);
}

void SimpleScrollBar::OnEnable() {
  scrollView->OnContentPositionChange.Subscribe(this, &SimpleScrollBar::PlaceBar);
}

void SimpleScrollBar::OnDisable() {
  if (scrollView) scrollView->OnContentPositionChange.UnsubscribeAll(this);
}

// Has to run before `PlaceBar` can place anything useful, since it fills the three track fields.
// The travel is one bar shorter than the track, so the bar stays between the ends: a track of 500
// and a bar of 100 let its centre run from 50 to 450.
void SimpleScrollBar::RepositionForCell(const LayoutCellInfo&) {
  const Vec3 track = endTransform->Position() - beginTransform->Position();
  barHalfSize = barSprite->Size().x * barSprite->Object().WorldScale().x / 2;
  scrollLength = Length(track) - 2 * barHalfSize;
  directionVector = Normalized(track);
  PlaceBar();
}

void SimpleScrollBar::PlaceBar() {
  const Vec3 content(Vec2(scrollView->ContentContainer().LocalPosition()), 0);
  // Content is taken to move towards negative coordinates as it scrolls, or towards positive ones
  // if `isInversed`. At -250 of a length of 1000 the progress is 0.25, which puts the bar at 50 +
  // 0.25 * 400 = 150 along that track.
  const float scrolled = content[static_cast<int>(scrollView->Axis())] * (isInversed ? 1 : -1);
  const float progress = InverseLerp(0, scrollView->ContentLength(), scrolled);
  barSprite->Object().SetPosition(beginTransform->Position() +
                                  directionVector * (barHalfSize + progress * scrollLength));
}

void GlyxCameraAnchor::Describe(Fields<GlyxCameraAnchor>& fields) {
  fields.Add("point", &GlyxCameraAnchor::point);
}

// Placed anew on each update, so it follows a change of screen size; z is kept.
void GlyxCameraAnchor::OnUpdate() {
  const Vec2 screen(ScreenDimensions::Width(), ScreenDimensions::Height());
  Object().SetLocalPosition({screen * point, Object().LocalPosition().z});
}

}  // namespace holdout
