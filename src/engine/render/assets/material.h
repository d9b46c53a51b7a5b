#pragma once

#include <optional>

#include "engine/render/device/shader.h"

namespace holdout {

class DataNode;
class Texture;

enum class BlendMode : uint8_t { Opaque, Alpha, Additive, Multiply, Lighten };
enum class CullMode : uint8_t { Back, Front, Off };
enum class Comparison : uint8_t { Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };

/// How a material's pixels meet those already drawn.
struct RenderState {
  bool operator==(const RenderState&) const = default;

  BlendMode blend = BlendMode::Opaque;
  CullMode cull = CullMode::Back;
  Comparison depthTest = Comparison::LessEqual;
  bool depthWrite = true;
  Comparison stencilTest = Comparison::Always;
  bool stencilWrite = false;
  uint8_t stencilValue = 0;
};

/// A shader with its values. `std::make_shared<Material>(other)` makes a copy to change.
class Material {
 public:
  static constexpr int kOpaqueQueue = 2000;
  /// From here on things are drawn back to front and cast no shadow.
  static constexpr int kFirstSortedQueue = 2500;
  static constexpr int kTransparentQueue = 3000;

  /// The values in which copies may differ and still be drawn in one call.
  struct InstanceValues {
    bool operator==(const InstanceValues&) const = default;

    Vec4 color{1};
    Vec4 flash{0};
    Vec4 rim{0};
    Vec4 wave{0};
  };

  static constexpr std::string_view kFolder = "materials";
  /// For `Content::Load`, which is how to get one.
  static std::shared_ptr<Material> LoadAsset(std::string_view path);
  /// A material written in place.
  static std::shared_ptr<Material> ReadAsset(const DataNode& node);

  explicit Material(std::shared_ptr<Shader> shader);

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  const std::shared_ptr<Shader>& GetShader() const { return shader; }
  void SetShader(std::shared_ptr<Shader> value);

  /// True once a value or a texture of this name has been authored or set.
  bool HasProperty(std::string_view property) const;
  /// Unset values read as zero. Setting one that the shader does not use is harmless.
  float GetFloat(std::string_view property) const { return GetVector(property).x; }
  Vec4 GetVector(std::string_view property) const;
  Color GetColor(std::string_view property) const;
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  void SetVector(std::string_view property, Vec4 value);
  void SetColor(std::string_view property, Color value);
  /// Null draws as white.
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);

  /// Of "_MainTex", which repeats once it is tiled or offset.
  Vec2 Tiling() const;
  Vec2 Offset() const;
  void SetTiling(Vec2 tiling);
  void SetOffset(Vec2 offset);

  int Queue() const { return queue; }
  void SetQueue(int value);
  const RenderState& State() const { return state; }
  void SetState(const RenderState& value);
  /// Also writes depth exactly when opaque.
  void SetBlend(BlendMode blend);

  const ShaderValues& Values() const { return values; }
  bool CastsShadows() const {
    return queue < kFirstSortedQueue && state.blend == BlendMode::Opaque;
  }
  /// True when the order of its draws leaves the picture as it is: colours that add up or keep the
  /// brightest, or a stencil that lets only the first draw cover a pixel, as copies in one colour
  /// do.
  bool IsOrderFree() const {
    return state.blend == BlendMode::Additive || state.blend == BlendMode::Lighten ||
           (state.stencilWrite && state.stencilTest == Comparison::NotEqual);
  }
  const InstanceValues& PerInstance() const { return perInstance; }
  /// Equal for materials that can share a draw call.
  size_t BatchKey() const;

 private:
  std::string name;
  std::shared_ptr<Shader> shader;
  ShaderValues values;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
  int queue = kOpaqueQueue;
  RenderState state;

  InstanceValues perInstance;
  mutable std::optional<size_t> batchKey;
};

}  // namespace holdout
