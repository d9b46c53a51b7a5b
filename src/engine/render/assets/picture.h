#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/device/vertex.h"

namespace holdout {

/// Pixels in memory, top row first, with straight (not premultiplied) alpha.
class Picture {
 public:
  Picture() = default;
  Picture(int width, int height, PackedColor fill = {0, 0, 0, 0});

  /// Reads the bytes of a PNG, JPEG or SVG file. Empty when they are none of these.
  static std::optional<Picture> Decode(std::string_view bytes);
  std::string EncodePng(bool withAlpha = true) const;
  /// `quality` is from 0 to 100.
  std::string EncodeJpeg(int quality) const;

  int Width() const { return width; }
  int Height() const { return height; }
  PackedColor& At(int x, int y) { return pixels[y * width + x]; }
  PackedColor At(int x, int y) const { return pixels[y * width + x]; }

 private:
  int width = 0;
  int height = 0;
  std::vector<PackedColor> pixels;
};

}  // namespace holdout
