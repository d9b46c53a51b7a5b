#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/device/gl_name.h"

namespace holdout {

/// Numbers, vectors and colours by name. A number is kept in x.
using ShaderValues = std::map<std::string, Vec4, std::less<>>;

/// A program from content/shaders, compiled when it is first drawn with.
class Shader {
 public:
  struct Uniform {
    std::string name;
    int location;
    unsigned type;
  };

  struct Program {
    GlName name{GlName::Kind::Program};
    std::vector<Uniform> uniforms;
  };

  static constexpr std::string_view kFolder = "shaders";
  /// For `Content::Load`, which is how to get one.
  static std::shared_ptr<Shader> LoadAsset(std::string_view path);

  /// Values that every material sees, unless it has its own of that name. Unset ones read as zero.
  static void SetGlobalFloat(std::string_view name, float value);
  static void SetGlobalVector(std::string_view name, Vec4 value);
  static float GlobalFloat(std::string_view name);
  static Vec4 GlobalVector(std::string_view name);

  Shader(std::string name, std::string source);

  const std::string& Name() const { return name; }

  /// For the renderer. Throws when the source does not compile.
  Program& Compiled(bool skinned);

 private:
  std::string name;
  std::string source;
  std::array<Program, 2> programs;
};

}  // namespace holdout
