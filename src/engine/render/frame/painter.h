#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/device/vertex.h"

namespace holdout {

class GlDevice;
class Material;
class Mesh;
class Texture;

/// Draws flat things over the scene, in pixels from the bottom left, later ones on top. Triangles
/// that share a texture and a clip are gathered into one call wherever the picture stays the same.
/// Whatever it is given must live until the frame has been drawn.
class Painter {
 public:
  /// What is drawn is multiplied by the alpha of `texture` stretched over a parallelogram.
  struct Mask {
    bool operator==(const Mask&) const = default;

    Texture* texture = nullptr;
    Vec2 origin{0};  ///< Its bottom left corner.
    Vec2 right{0};   ///< Its bottom edge.
    Vec2 up{0};      ///< Its left edge.
  };

  struct Model {
    Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 transform{1};  ///< To pixels, z pointing into the screen and within ±4096.
    Color tint{1, 1, 1, 1};
    std::span<const Mat4> bones{};  ///< `SkinnedRenderer::BoneMatrices`.
  };

  /// These hold for everything drawn until they are changed.
  void SetClip(std::optional<Rect> rect);
  void SetMask(std::optional<Mask> value) { mask = value.value_or(Mask()); }

  /// Texture × vertex colour; a null texture is white.
  void DrawTriangles(Texture* texture, std::span<const ScreenVertex> vertices,
                     std::span<const uint32_t> indices);
  /// Four vertices a quad, in order round it.
  void DrawQuads(Texture* texture, std::span<const ScreenVertex> vertices);
  void DrawRect(Texture* texture, const Rect& rect, Color color = {1, 1, 1, 1});
  /// Lit models that hide one another by depth. They heed the clip but not the mask.
  void DrawModels(std::span<const Model> models);

  /// For the renderer: draws everything into a target of this size.
  void Flush(GlDevice& device, Vec2 size);

 private:
  struct Batch {
    Texture* texture = nullptr;
    std::optional<Vec4> clip{};  ///< Left, bottom, right, top, as are the `areas` it covers.
    Mask mask{};
    std::vector<Vec4> areas{};
    std::vector<uint32_t> indices{};
    std::vector<Model> models{};
  };

  Batch& BatchFor(Texture* texture, std::span<const ScreenVertex> added);
  void FlushModels(GlDevice& device, const Batch& batch, Vec2 size);

  std::optional<Vec4> clip;
  Mask mask;
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
};

}  // namespace holdout
