#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/assets/picture.h"
#include "engine/render/device/gl_name.h"

namespace holdout {

/// A picture that can be drawn with. It costs nothing until it is first drawn.
class Texture {
 public:
  static constexpr std::string_view kFolder = "sprites";
  /// For `Content::Load`, which is how to get one.
  static std::shared_ptr<Texture> LoadAsset(std::string_view path);

  /// Clear, to be filled with `Write`. With more than one level it keeps smaller copies, each
  /// half the size of the one before, which `Write` brings up to date for what it replaces; then
  /// what has not been written is undefined, and so not to be drawn from.
  Texture(int width, int height, int levels = 1);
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
  /// at the texture coordinates (x / width, 1 - y / height). With several levels, the corner and
  /// the size of the patch are multiples of the step that the smallest level takes.
  void Write(int x, int y, const Picture& patch);
  /// The same, with a patch that is painted when the pixels are next needed.
  void Write(int x, int y, std::function<Picture()> paint);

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
    std::function<Picture()> paint;
  };

  void Create();
  void CreateLevels();
  void Upload(int x, int y, const Picture& patch);

  int width;
  int height;
  int levels = 1;
  std::function<Picture()> paint;
  std::vector<Patch> patches;
};

}  // namespace holdout
