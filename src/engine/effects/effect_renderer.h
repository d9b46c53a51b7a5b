#pragma once

#include <memory>
#include <span>

#include "engine/render/device/vertex.h"
#include "engine/render/frame/renderer.h"

namespace holdout {

class Sprite;

/// Base of the renderers that build unlit quads afresh for each picture. All those with the same
/// sprite and blending share one material, and so one draw; an authored `material` replaces it.
class EffectRenderer : public Renderer {
 public:
  static void Describe(Fields<EffectRenderer>& fields);

  /// May be null.
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }

 protected:
  const char* DefaultMaterial() const override { return additive ? "additive" : "transparent"; }
  /// The material to draw with.
  const Material& Look();

 private:
  std::shared_ptr<Sprite> sprite;
  bool additive = false;
};

/// Appends a quad that shows the whole sprite; `right` and `up` lead from its middle to its edges.
void AppendQuad(std::vector<Vertex>& vertices, Vec3 centre, Vec3 right, Vec3 up, Color color);

}  // namespace holdout
