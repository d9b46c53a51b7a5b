/*
 * Keeps a texture's pixels as functions that paint them and turns them into OpenGL data when
 * `Prepare` is called. `Write` and `Replace` record work on the CPU. `Prepare` makes the texture
 * if it has no name yet, then paints the waiting patches, binds the texture and uploads them.
 * Pixels pass through `ForUpload` on the way, and with several levels `Upload` halves them again
 * for each smaller copy. `Prepare` leaves the active unit's binding changed and needs a current
 * OpenGL context.
 */
#include "engine/render/assets/texture.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/content/content.h"
#include "engine/render/assets/sprite.h"

namespace holdout {
namespace {

/// Bottom row first, and premultiplied, so that filtering leaves no fringe round a shape.
std::vector<PackedColor> ForUpload(const Picture& picture) {
  std::vector<PackedColor> pixels;
  pixels.reserve(static_cast<size_t>(picture.Width()) * picture.Height());
  for (int y = picture.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const PackedColor pixel = picture.At(x, y);
      // Adding 127 rounds to the nearest value: 255 at alpha 128 gives (32640 + 127) / 255 = 128,
      // so a full channel comes out equal to its alpha.
      const auto faded = [&](uint8_t channel) { return (channel * pixel.a + 127) / 255; };
      pixels.emplace_back(faded(pixel.r), faded(pixel.g), faded(pixel.b), pixel.a);
    }
  }
  return pixels;
}

/// Each pixel the mean of four, as the smaller copies of a texture are made.
std::vector<PackedColor> Halved(const std::vector<PackedColor>& pixels, int width, int height) {
  std::vector<PackedColor> half;
  half.reserve(pixels.size() / 4);
  // An odd last row or column is left out, so 5 by 4 pixels give 2 by 2, which agrees with `size
  // /= 2` in `Upload`.
  for (int y = 0; y + 1 < height; y += 2) {
    for (int x = 0; x + 1 < width; x += 2) {
      const size_t at = static_cast<size_t>(y) * width + x;
      const PackedColor four[] = {pixels[at], pixels[at + 1], pixels[at + width],
                                  pixels[at + width + 1]};
      const auto mean = [&](uint8_t PackedColor::*channel) {
        // Starting at 2 rounds the division by four to the nearest: 1, 1, 0, 0 gives 4 / 4 = 1 and
        // not 0.
        int sum = 2;
        for (const PackedColor& pixel : four) sum += pixel.*channel;
        return static_cast<uint8_t>(sum / 4);
      };
      half.emplace_back(mean(&PackedColor::r), mean(&PackedColor::g), mean(&PackedColor::b),
                        mean(&PackedColor::a));
    }
  }
  return half;
}

}  // namespace

std::shared_ptr<Texture> Texture::LoadAsset(std::string_view path) {
  return Content::Load<Sprite>(path)->GetTexture();
}

Texture::Texture(int width, int height, int levels)
    : width(width), height(height), levels(std::max(levels, 1)) {}

Texture::Texture(Picture picture)
    : Texture(picture.Width(), picture.Height(), [picture] { return picture; }) {}

Texture::Texture(int width, int height, std::function<Picture()> paint)
    : width(width), height(height), paint(std::move(paint)) {}

void Texture::Write(int x, int y, const Picture& patch) {
  patches.push_back({x, y, [patch] { return patch; }});
}

void Texture::Write(int x, int y, std::function<Picture()> paint) {
  patches.push_back({x, y, std::move(paint)});
}

void Texture::Replace(Picture picture) {
  width = picture.Width();
  height = picture.Height();
  paint = [picture = std::move(picture)] { return picture; };
  // Patches still waiting were meant for the old pixels. Without a name, the next `Prepare` makes
  // a new texture at the new size.
  patches.clear();
  name.Reset();
}

unsigned Texture::Prepare() {
  if (!name.Exists()) Create();
  if (patches.empty()) return name.Get();

  // Painting a patch may draw, and so bind another texture.
  std::vector<std::pair<IVec2, Picture>> painted;
  // The list is emptied before anything is painted, so a patch written while painting waits for
  // the next `Prepare` and does not disturb this loop.
  for (const auto& [x, y, paint] : std::exchange(patches, {})) {
    painted.emplace_back(IVec2(x, y), paint());
  }
  glBindTexture(GL_TEXTURE_2D, name.Get());
  // The smaller copies of a painted texture are out of date from here on.
  if (levels == 1) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  for (const auto& [corner, picture] : painted) Upload(corner.x, corner.y, picture);
  return name.Get();
}

void Texture::Upload(int x, int y, const Picture& patch) {
  std::vector<PackedColor> pixels = ForUpload(patch);
  IVec2 size(patch.Width(), patch.Height());
  // Rows count from the bottom in OpenGL: in a texture 100 high, a patch 20 high at 10 from the
  // top starts at row 100 - 10 - 20 = 70.
  IVec2 bottomLeft(x, height - y - size.y);
  for (int level = 0; level < levels; ++level) {
    glTexSubImage2D(GL_TEXTURE_2D, level, bottomLeft.x, bottomLeft.y, size.x, size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.data());
    if (level + 1 == levels) break;
    pixels = Halved(pixels, size.x, size.y);
    size /= 2;
    // The halves are exact only for aligned corners: with four levels, 24 goes to 12, 6 and 3.
    bottomLeft /= 2;
  }
}

void Texture::Create() {
  if (levels > 1) return CreateLevels();
  const bool painted = paint != nullptr;
  // Painting may draw, and so bind another texture.
  const Picture picture = painted ? std::exchange(paint, nullptr)() : Picture(width, height);
  glBindTexture(GL_TEXTURE_2D, name.Get());
  // The storage takes the picture's own size, while patches are placed by `height`, so a painted
  // picture should have the size given to the constructor.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Width(), picture.Height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, ForUpload(picture).data());
  // Blending two levels would double the cost of every pixel without a GPU.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  painted ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  // Without smaller copies a mipmap filter would make the texture incomplete, which is why the
  // unpainted one uses plain `GL_LINEAR` above.
  if (painted) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::CreateLevels() {
  glBindTexture(GL_TEXTURE_2D, name.Get());
  for (int level = 0; level < levels; ++level) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width >> level, height >> level, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
  }
  // Otherwise OpenGL expects copies all the way down to one pixel and treats the texture as
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

}  // namespace holdout
