#pragma once

#include <optional>
#include <span>

#include "engine/render/assets/texture.h"
#include "engine/render/frame/draw_list.h"
#include "engine/render/frame/graphics.h"

namespace holdout {

/// The light and the view that a run of draws shares.
struct DrawSetting {
  /// For models on show: lit from the front, with no ground and no zone.
  static DrawSetting Studio(const Viewpoint& view);

  Viewpoint view;
  Vec3 towardsSun = Normalized(Vec3(-0.5f, 0.8f, -0.33f));
  bool outdoors = true;
  Texture* shadowMap = nullptr;
  Mat4 worldToShadowMap{0};
};

/// Turns draw lists into OpenGL calls, into the bound framebuffer. It leaves no state behind that
/// another device relies on.
class GlDevice {
 public:
  /// False for a software rasteriser.
  static bool HasGpu();
  /// Clears depth and stencil, and the colour if there is one.
  static void Clear(std::optional<Color> color);
  static void SetViewport(Vec2 size, Vec2 origin = {0, 0});
  /// Left, bottom, right, top.
  static void SetScissor(std::optional<Vec4> edges);

  /// Sorts the list and draws it in as few calls as that order allows.
  void Draw(DrawList& list, const DrawSetting& setting);
  /// Draws so many of the indices of a mesh that is in world space.
  void DrawRange(Mesh& mesh, const Material& material, const DrawSetting& setting, size_t first,
                 size_t count);

  DrawStats stats;
  /// What the draws are for, as the breakdown tells it: "scene", "shadows".
  std::string_view pass;
  bool breaksDown = false;
  std::map<std::string, DrawStats> breakdown;

 private:
  /// What the vertex shaders know of each copy.
  struct Instance {
    glm::mat3x4 rows{1};
    Material::InstanceValues values;
  };

  struct Call {
    Mesh* mesh = nullptr;
    const Material* material = nullptr;
    std::span<const Mat4> bones;
    bool mirrored = false;
    size_t firstIndex = 0;
    size_t indexCount = 0;
    std::vector<Instance> instances;
  };

  std::vector<Call> Batch(const DrawList& list);
  void Issue(const Call& call, const DrawSetting& setting);
  void BindTextures(const Shader::Program& program, const Material& material,
                    const DrawSetting& setting);
  void UploadInstances(std::span<const Instance> instances);
  void Count(const Call& call);

  Mesh looseTriangles;
  GlName instanceBuffer{GlName::Kind::Buffer};
  Texture white{Picture(1, 1, kWhite)};
  Texture noShadows{1, 1};
};

}  // namespace holdout
