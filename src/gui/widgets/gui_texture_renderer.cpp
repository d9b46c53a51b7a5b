/*
 * Keeps a render texture the size of the image's rectangle and asks the GUI manager to render the
 * scene into it on each update.
 */
#include "gui/widgets/gui_texture_renderer.h"

#include "engine/content/fields.h"
#include "engine/render/device/render_texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace holdout {

void GUITextureRenderer::Describe(Fields<GUITextureRenderer>& fields) {
  fields.Add("cameraAnchor", &GUITextureRenderer::cameraAnchor).Required();
  fields.Add("settings", &GUITextureRenderer::settings);
}

void GUITextureRenderer::OnCreate() { rawImage = GetComponent<RawImage>(); }

void GUITextureRenderer::OnUpdate() {
  const RectTransform& rect = rawImage->GetRectTransform();
  const IVec2 size{CeilToInt(rect.Width()), CeilToInt(rect.Height())};
  // A collapsed rectangle leaves before the stored size changes, so the old texture is kept for
  // its return.
  if (size.x <= 0 || size.y <= 0) return;

  // The stored size starts at zero, so the first usable size creates the texture before it is
  // rendered to.
  if (std::exchange(textureSize, size) != size) {
    renderTexture = std::make_shared<RenderTexture>(size.x, size.y);
    rawImage->SetTexture(renderTexture);
  }
  GUIManager::Instance().RenderPerspective(cameraAnchor->Position(), renderTexture, settings);
}

}  // namespace holdout
