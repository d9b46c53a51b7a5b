#include "engine/render/frame/lighting.h"

#include "engine/render/device/shader.h"

namespace holdout {
namespace {

/// As in the lit shader, which is told only the difference from it.
constexpr Color kSkylight{0.65f, 0.72f, 0.85f, 1};
constexpr std::string_view kShift = "_SkylightShift";

}  // namespace

Color Lighting::Ambient() {
  const Vec4 shift = Shader::GlobalVector(kShift);
  return kSkylight + Color{shift.r, shift.g, shift.b, shift.a};
}

void Lighting::SetAmbient(Color color) {
  Shader::SetGlobalVector(kShift, (color - kSkylight).ToVec4());
}

}  // namespace holdout
