/*
 * Converts between screen pixels and canvas units, and keeps the canvas in the shared CanvasStack
 * while it is enabled. Both conversions and Size rest on ScaleFactor, so they agree on one scale.
 * On enabling, a root canvas also fits its rectangle and camera to the screen at once.
 */
#include "engine/ui/canvas.h"

#include "engine/content/fields.h"
#include "engine/render/frame/camera.h"
#include "engine/system/app_state.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas_stack.h"

namespace holdout {
namespace {

constexpr float kCameraDistance = 100;

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
  fields.Add("referenceSize", &Canvas::referenceSize);
  fields.Add("sortOrder", &Canvas::sortOrder);
  fields.Add("camera", &Canvas::camera);
}

// With a reference of 1920 by 1080, a screen of 1280 by 1024 gives min(0.667, 0.948) = 0.667, and
// Size is then 1920 by 1536. The floors of 1 prevent a division by zero and a scale of zero.
float Canvas::ScaleFactor() const {
  const Vec2 fitting = glm::max(Screen::Size(), Vec2(1)) / glm::max(referenceSize, Vec2(1));
  return std::min(fitting.x, fitting.y);
}

Vec2 Canvas::Size() const { return Screen::Size() / ScaleFactor(); }

Vec3 Canvas::ScreenToWorld(Vec2 screenPoint) const {
  return Vec3((screenPoint - Screen::Size() / 2.0f) / ScaleFactor(), 0);
}

Vec2 Canvas::WorldToScreen(Vec3 worldPoint) const {
  return Vec2(worldPoint) * ScaleFactor() + Screen::Size() / 2.0f;
}

bool Canvas::IsRoot() const {
  const SceneObject* parent = Object().Parent();
  return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

void Canvas::FollowScreen() {
  RectTransform& rect = GetRectTransform();
  rect.Placed();
  rect.Refresh();
  if (!camera) return;
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(Size().y / 2);
  camera->Object().SetPose(-kForward * kCameraDistance, kNoRotation);
}

void Canvas::Influence(WidgetState& state) const {
  state.sortOrder = sortOrder;
  state.clip.reset();
  state.mask = nullptr;
}

void Canvas::OnEnable() {
  AppState<CanvasStack>().Add(*this);
  if (IsRoot()) FollowScreen();
}

void Canvas::OnDisable() { AppState<CanvasStack>().Remove(*this); }

}  // namespace holdout
