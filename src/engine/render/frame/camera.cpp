/*
 * Keeps an enabled camera in the current RenderWorld's list, which Main searches, and converts
 * points between world, viewport and screen space. HalfExtent is the base of it all: both
 * directions of the world conversion, the rays and the Viewpoint take the size of the view from
 * it. Screen conversions add the viewport's pixel origin and size on top. Render hands the camera
 * to the FrameDrawer directly, so it needs no place in that list.
 */
#include "engine/render/frame/camera.h"

#include "engine/content/fields.h"
#include "engine/render/device/render_texture.h"
#include "engine/render/frame/frame_drawer.h"
#include "engine/render/frame/render_world.h"
#include "engine/system/app_state.h"
#include "engine/system/screen.h"

namespace holdout {

void Camera::Describe(Fields<Camera>& fields) {
  fields.Add("fieldOfView", &Camera::fieldOfView);
  fields.Add("orthographic", &Camera::orthographic);
  fields.Add("orthographicSize", &Camera::orthographicSize);
  fields.Add("nearClip", &Camera::nearClip);
  fields.Add("farClip", &Camera::farClip);
  fields.Add("cullingMask", &Camera::cullingMask);
  fields.Add("depth", &Camera::depth);
  fields.Add("clear", &Camera::clear);
  fields.Add("background", &Camera::background);
  fields.Add("shadows", &Camera::shadows);
}

// A tagged camera wins even when it draws into a texture; the fallback must draw to the screen.
Camera* Camera::Main() {
  Camera* fallback = nullptr;
  for (Camera* camera : RenderWorld::Current().Cameras()) {
    if (camera->Object().Tag() == "MainCamera") return camera;
    if (fallback == nullptr && !camera->target) fallback = camera;
  }
  return fallback;
}

void Camera::OnEnable() { RenderWorld::Current().Add(*this); }

void Camera::OnDisable() { RenderWorld::Current().Remove(*this); }

void Camera::SetClipRange(float nearDistance, float farDistance) {
  nearClip = nearDistance;
  farClip = farDistance;
}

float Camera::Aspect() const {
  const Vec2 size = PixelSize();
  return aspect.value_or(size.x / size.y);
}

// At least one pixel each way, so that Aspect and ScreenToViewportPoint never divide by zero, even
// for an empty target or viewport.
Vec2 Camera::PixelSize() const { return glm::max(TargetSize() * viewport.Size(), 1.0f); }

Vec2 Camera::TargetSize() const { return target ? target->Size() : Screen::Size(); }

std::optional<Color> Camera::Background() const {
  return clear ? std::optional(background) : std::nullopt;
}

// An empty value keeps the old colour and just stops the clearing.
void Camera::SetBackground(std::optional<Color> value) {
  clear = value.has_value();
  background = value.value_or(background);
}

// With a field of view of 60 degrees, half the height at distance 10 is 10 * tan(30°), about 5.77.
// An orthographic camera ignores the distance.
Vec2 Camera::HalfExtent(float distance) const {
  const float halfHeight =
      orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2);
  return {halfHeight * Aspect(), halfHeight};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
  const Vec3 local = Inverse(Rotation()) * (point - Position());
  const Vec2 half = HalfExtent(local.z);
  // In the plane of a perspective eye the extent is zero and the division has no answer, so the
  // point counts as centred.
  if (half.y == 0) return {0.5f, 0.5f, local.z};
  return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  return Position() + Rotation() * Vec3((Vec2(point) * 2.0f - 1.0f) * HalfExtent(point.z), point.z);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

// The origin's z of 0 and the size's z of 1 leave the distance as it is. For a viewport on the
// right half of 1920 by 1080, pixel (1440, 540) becomes (0.5, 0.5).
Vec3 Camera::ScreenToViewportPoint(Vec3 point) const {
  return (point - Vec3(PixelOrigin(), 0)) / Vec3(PixelSize(), 1);
}

Vec3 Camera::ViewportToScreenPoint(Vec3 point) const {
  return point * Vec3(PixelSize(), 1) + Vec3(PixelOrigin(), 0);
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
  // The extent at distance 1 gives the sideways slope for a z of 1. Orthographic rays are
  // parallel, so theirs is zero.
  const Vec2 slope = orthographic ? Vec2(0) : (point * 2.0f - 1.0f) * HalfExtent(1);
  return {ViewportToWorldPoint({point, nearClip}), Rotation() * Normalized(Vec3(slope, 1))};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  return ViewportPointToRay(ScreenToViewportPoint({point, 0}));
}

Viewpoint Camera::GetViewpoint() const {
  return Viewpoint::Of(Position(), Rotation(), HalfExtent(1), orthographic, {nearClip, farClip},
                       PixelSize().y);
}

void Camera::Render() {
  if (Graphics::CanDraw()) AppState<FrameDrawer>().DrawAlone(*this);
}

}  // namespace holdout
