/*
 * Keeps a texture's pixels on the CPU side until Prepare, which needs a current OpenGL context.
 * Prepare creates the texture if need be, through Create, then lays the waiting patches over it in
 * the order of the Write calls.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/content/content.h"
#include "engine/render/sprite.h"

namespace holdout {
namespace {

/// Bottom row first, and premultiplied, so that filtering leaves no fringe round a shape.
std::vector<PackedColor> ForUpload(const Picture& picture) {
  std::vector<PackedColor> pixels;
  pixels.reserve(static_cast<size_t>(picture.Width()) * picture.Height());
  for (int y = picture.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const PackedColor pixel = picture.At(x, y);
      // Adding 127 rounds to the nearest: 100 at alpha 129 gives 13027 / 255 = 51, where plain
      // division would give 50.
      const auto faded = [&](uint8_t channel) { return (channel * pixel.a + 127) / 255; };
      pixels.emplace_back(faded(pixel.r), faded(pixel.g), faded(pixel.b), pixel.a);
    }
  }
  return pixels;
}

}  // namespace

std::shared_ptr<Texture> Texture::LoadAsset(std::string_view path) {
  return Content::Load<Sprite>(path)->GetTexture();
}

Texture::Texture(int width, int height) : width(width), height(height) {}

// Captured by copy, since the arguments may be evaluated in any order and a move could empty the
// picture before its size is read.
Texture::Texture(Picture picture)
    : Texture(picture.Width(), picture.Height(), [picture] { return picture; }) {}

Texture::Texture(int width, int height, std::function<Picture()> paint)
    : width(width), height(height), paint(std::move(paint)) {}

void Texture::Write(int x, int y, const Picture& patch) { patches.push_back({x, y, patch}); }

// The size is read before the picture is moved away. Waiting patches belonged to the old picture,
// and resetting the name makes Prepare create the texture anew.
void Texture::Replace(Picture picture) {
  width = picture.Width();
  height = picture.Height();
  paint = [picture = std::move(picture)] { return picture; };
  patches.clear();
  name.Reset();
}

unsigned Texture::Prepare() {
  if (!name.Exists()) Create();
  if (patches.empty()) return name.Get();

  glBindTexture(GL_TEXTURE_2D, name.Get());
  // Its smaller copies, if it has any, are out of date from here on.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // Taking the list out leaves it empty, so each patch is uploaded once.
  for (const auto& [x, y, picture] : std::exchange(patches, {})) {
    // Rows count from the bottom here: at a height of 100, a patch 20 high written at y = 10
    // starts at row 70.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, height - y - picture.Height(), picture.Width(),
                    picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, ForUpload(picture).data());
  }
  return name.Get();
}

void Texture::Create() {
  const bool painted = paint != nullptr;
  const Picture picture = painted ? std::exchange(paint, nullptr)() : Picture(width, height);
  glBindTexture(GL_TEXTURE_2D, name.Get());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Width(), picture.Height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, ForUpload(picture).data());
  // Blending two levels would double the cost of every pixel without a GPU.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  painted ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  // A blank texture has no smaller copies, so it needs the plain filter; with a mipmap filter it
  // would be incomplete.
  if (painted) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace holdout
