#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref.h"

namespace holdout {

class Material;
class Renderer;
class RenderTexture;
struct Viewpoint;

/// Renderers that a camera draws a second time, after everything else, with other materials.
struct CameraPass {
  struct Draw {
    Ref<Renderer> renderer;  ///< Skipped while it is gone or switched off.
    std::shared_ptr<Material> material;
  };

  std::string name;
  std::vector<Draw> draws;
  /// Whether coarse meshes will do, as for an outline or a fill.
  bool shapeOnly = false;
};

/// Draws what lies along its object's z axis. Screen points are pixels from the bottom left,
/// viewport points run from 0 to 1, and the z of both is the distance in front of the camera.
class Camera final : public Component {
 public:
  static void Describe(Fields<Camera>& fields);

  /// The enabled camera whose object is tagged "MainCamera", else the first enabled one that draws
  /// to the screen. May be null.
  static Camera* Main();

  /// Vertical, in degrees.
  float FieldOfView() const { return fieldOfView; }
  void SetFieldOfView(float degrees) { fieldOfView = degrees; }
  bool IsOrthographic() const { return orthographic; }
  void SetOrthographic(bool value) { orthographic = value; }
  /// Half the height in view.
  float OrthographicSize() const { return orthographicSize; }
  void SetOrthographicSize(float value) { orthographicSize = value; }
  float NearClip() const { return nearClip; }
  float FarClip() const { return farClip; }
  void SetClipRange(float nearDistance, float farDistance);
  /// That of its target, unless set.
  float Aspect() const;
  void SetAspect(float value) { aspect = value; }
  /// The part of its target that it draws into, from 0 to 1.
  Rect Viewport() const { return viewport; }
  void SetViewport(Rect value) { viewport = value; }
  /// Of that part.
  Vec2 PixelOrigin() const { return TargetSize() * viewport.Min(); }
  Vec2 PixelSize() const;
  Vec2 TargetSize() const;

  /// One bit for each layer that it draws.
  LayerMask CullingMask() const { return cullingMask; }
  void SetCullingMask(LayerMask value) { cullingMask = value; }
  /// Cameras draw from the lowest depth to the highest.
  float Depth() const { return depth; }
  void SetDepth(float value) { depth = value; }
  /// Empty when it draws over what earlier cameras drew.
  std::optional<Color> Background() const;
  void SetBackground(std::optional<Color> value);
  bool DrawsShadows() const { return shadows; }
  /// Null for the screen.
  const std::shared_ptr<RenderTexture>& Target() const { return target; }
  void SetTarget(std::shared_ptr<RenderTexture> value) { target = std::move(value); }

  void AddPass(std::shared_ptr<CameraPass> pass) { passes.push_back(std::move(pass)); }
  void RemovePass(const std::shared_ptr<CameraPass>& pass) { std::erase(passes, pass); }
  const std::vector<std::shared_ptr<CameraPass>>& Passes() const { return passes; }

  Vec3 WorldToViewportPoint(Vec3 point) const;
  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  Vec3 ScreenToViewportPoint(Vec3 point) const;
  Vec3 ViewportToScreenPoint(Vec3 point) const;
  /// Rays start on the near plane.
  Ray ViewportPointToRay(Vec2 point) const;
  Ray ScreenPointToRay(Vec2 point) const;
  Viewpoint GetViewpoint() const;

  /// Draws into its target now, enabled or not. Does nothing when the game runs undrawn.
  void Render();

 private:
  void OnEnable() override;
  void OnDisable() override;
  /// Half the width and height in view at a distance.
  Vec2 HalfExtent(float distance) const;

  float fieldOfView = 60;
  bool orthographic = false;
  float orthographicSize = 5;
  float nearClip = 0.5f;
  float farClip = 1000;
  LayerMask cullingMask = LayerMask::Everything();
  float depth = 0;
  bool clear = true;
  Color background{0.16f, 0.56f, 0.78f, 1};
  bool shadows = true;

  std::optional<float> aspect;
  Rect viewport{0, 0, 1, 1};
  std::shared_ptr<RenderTexture> target;
  std::vector<std::shared_ptr<CameraPass>> passes;
};

}  // namespace holdout
