#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/math/math.h"

namespace holdout {

/// A colour in four bytes, as pictures and vertices store it.
struct PackedColor {
  PackedColor() = default;
  constexpr PackedColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
  PackedColor(const Color& color)
      : r(Pack(color.r)), g(Pack(color.g)), b(Pack(color.b)), a(Pack(color.a)) {}

  static uint8_t Pack(float channel) {
    return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
  }

  Color Unpacked() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  bool operator==(const PackedColor&) const = default;

  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;
};

/// A corner of a triangle in the world. The front of a triangle is the side from which its corners
/// run clockwise; texture coordinates start at a picture's bottom left.
struct Vertex {
  Vec3 position{0};
  Vec2 uv{0};
  PackedColor color{};
  Vec3 normal{0, 1, 0};
  uint8_t bone = 0;  ///< 0 for none, else 1 + an index into the mesh's bone names.
  uint8_t glow = 0;  ///< 255 ignores the light.
};

/// A corner of a triangle on the screen, in pixels from the bottom left.
struct ScreenVertex {
  Vec2 position{0};
  Vec2 uv{0};
  PackedColor color{};
};

}  // namespace holdout
