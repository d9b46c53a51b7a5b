#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/gl_name.h"
#include "engine/render/picture.h"

namespace holdout {

/// A picture that can be drawn with. It costs nothing until it is first drawn.
class Texture {
 public:
  static constexpr std::string_view kFolder = "sprites";
  /// For `Content::Load`, which is how to get one.
  static std::shared_ptr<Texture> LoadAsset(std::string_view path);

  /// Clear, to be filled with `Write`.
  Texture(int width, int height);
  explicit Texture(Picture picture);
  /// `paint` is called when the pixels are first needed.
  Texture(int width, int height, std::function<Picture()> paint);
  virtual ~Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return width; }
  int Height() const { return height; }
  Vec2 Size() const { return Vec2(width, height); }

  /// Replaces the pixels whose top left corner is `x` from the left and `y` from the top, that is
  /// at the texture coordinates (x / width, 1 - y / height).
  void Write(int x, int y, const Picture& patch);

  /// Takes the picture's size and pixels.
  void Replace(Picture picture);

  /// For the renderer: brings the pixels up to date and gives the OpenGL name.
  virtual unsigned Prepare();

 protected:
  GlName name{GlName::Kind::Texture};

 private:
  struct Patch {
    int x;
    int y;
    Picture picture;
  };

  void Create();

  int width;
  int height;
  std::function<Picture()> paint;
  std::vector<Patch> patches;
};

}  // namespace holdout
