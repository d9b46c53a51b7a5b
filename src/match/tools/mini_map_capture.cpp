/*
 * Renders the ground covered by a rectangle shape through a temporary orthographic camera and
 * saves the result as a PNG. Capture does it all in one call: it sets the zone globals, sizes the
 * target, renders, removes the camera and reads the pixels back.
 */
#include "match/tools/mini_map_capture.h"

#include <limits>
#include <stdexcept>

#include "engine/content/fields.h"
#include "engine/render/device/render_texture.h"
#include "engine/render/device/shader.h"
#include "engine/render/frame/camera.h"
#include "engine/render/frame/graphics.h"
#include "engine/system/storage/files.h"
#include "match/zone/shapes.h"

namespace holdout {

void MiniMapCapture::Describe(Fields<MiniMapCapture>& fields) {
  fields.Add("locationSize", &MiniMapCapture::locationSize).Required();
  fields.Add("cameraHeight", &MiniMapCapture::cameraHeight);
  fields.Add("miniMapTextureName", &MiniMapCapture::miniMapTextureName);
  fields.Add("textureSize", &MiniMapCapture::textureSize);
  fields.Handler("Capture", &MiniMapCapture::Capture);
}

void MiniMapCapture::Capture() {
  if (!Graphics::CanDraw()) throw std::runtime_error("The map cannot be captured undrawn");
  Shader::SetGlobalVector("_ZoneCenter", {0, 0, 0, 1});
  // With the largest float as its radius the zone takes in the whole map for shaders that read
  // these globals. Both values stay set after the capture.
  Shader::SetGlobalFloat("_ZoneRadius", std::numeric_limits<float>::max());

  const Vec2 area = locationSize->Size();
  // The longer side gets textureSize pixels and the other its share: 200 by 100 units at 1024 give
  // 1024 by 512.
  const IVec2 pixels = area * static_cast<float>(textureSize) / std::max(area.x, area.y);
  const auto target =
      std::make_shared<RenderTexture>(pixels.x, pixels.y, RenderTexture::Kind::Smooth);

  Camera& camera = CreateCamera(*locationSize);
  camera.SetTarget(target);
  camera.Render();
  // The local shared pointer keeps the target alive after its camera is gone, so the pixels can
  // still be read below.
  DestroyNow(camera.Object());

  Files::Write(Files::DataFolder() / "TEMP/Textures/MiniMap" / (miniMapTextureName + ".png"),
               target->ReadPixels().EncodePng(/*withAlpha=*/false));
}

Camera& MiniMapCapture::CreateCamera(const RectangleShape& shape) const {
  SceneObject& object = SceneObject::Create("MiniMap Camera");
  object.SetPose(shape.Position() + kUp * cameraHeight, LookRotation(-kUp, kForward));
  auto& camera = object.AddComponent<Camera>();
  camera.SetOrthographic(true);
  camera.SetAspect(shape.Size().x / shape.Size().y);
  // The orthographic size is half the visible height. A shape of 200 by 100 gives size 50 and
  // aspect 2, which frames it exactly.
  camera.SetOrthographicSize(shape.Size().y / 2);
  return camera;
}

}  // namespace holdout
