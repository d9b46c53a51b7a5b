/*
 * Loads sprites and decides where their pixels come from. LoadAsset looks for a model description,
 * then a PNG, a JPEG and at last an SVG, and gives the sprite its size at once along with a
 * function that yields the pixels later. That function serves the sprite's own texture and, for
 * sprites that fit, a place on a shared atlas page, which Painted reserves on its first call.
 */
#include "engine/render/assets/sprite.h"

#include <iterator>
#include <sstream>

#include "engine/render/assets/asset_file.h"
#include "engine/render/assets/model_picture.h"
#include "engine/render/assets/texture.h"
#include "engine/system/app_state.h"

namespace holdout {
namespace {

constexpr int kLargestSide = 4096;

/// The numbers in an attribute of an SVG's root element; none when it is missing.
std::vector<float> RootNumbers(std::string_view svg, std::string_view attribute) {
  // Without an "<svg" the tag is empty, and no attribute is found in it.
  const size_t root = std::min(svg.find("<svg"), svg.size());
  const std::string_view tag = svg.substr(root, svg.find('>', root) - root);
  const std::string opening = fmt::format("{}=", attribute);
  // A match counts only after a space or another control character, so `stroke-width=` is not
  // taken for `width=`.
  size_t at = tag.find(opening);
  while (at != std::string_view::npos && tag[at - 1] > ' ') at = tag.find(opening, at + 1);
  if (at == std::string_view::npos) return {};

  // Reading stops at the first thing that is not a number, normally the closing quote: `0 0 24
  // 32"` gives four numbers. The classic locale keeps the decimal sign a point on every system.
  std::istringstream text(std::string(tag.substr(at + opening.size())));
  text.imbue(std::locale::classic());
  text.ignore();  // The opening quote.
  return {std::istream_iterator<float>(text), {}};
}

Vec2 SvgSize(std::string_view svg) {
  const std::vector<float> width = RootNumbers(svg, "width");
  const std::vector<float> height = RootNumbers(svg, "height");
  // Both attributes are needed to win over the viewBox, whose last two numbers are its width and
  // height. A size of zero makes LoadSvg throw.
  if (!width.empty() && !height.empty()) return {width[0], height[0]};
  const std::vector<float> viewBox = RootNumbers(svg, "viewBox");
  return viewBox.size() == 4 ? Vec2(viewBox[2], viewBox[3]) : Vec2(0);
}

Picture Decode(const std::string& file, std::string_view bytes) {
  std::optional<Picture> picture = Picture::Decode(bytes);
  if (!picture) throw ContentError(fmt::format("content/{}: not a picture", file));
  return std::move(*picture);
}

std::shared_ptr<Sprite> LoadSvg(const std::string& file, std::string name) {
  const std::string svg = Content::ReadFile(file);
  const IVec2 size = glm::ceil(SvgSize(svg));
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide) {
    throw ContentError(
        fmt::format("content/{}: needs a width and a height of 1 to {}", file, kLargestSide));
  }
  std::vector<float> border = RootNumbers(svg, "data-border");
  // One number serves all four sides, and a missing attribute means no border: "6" becomes 6, 6,
  // 6, 6.
  if (border.size() <= 1) border.resize(4, border.empty() ? 0 : float{border[0]});
  if (border.size() != 4) {
    throw ContentError(fmt::format("content/{}: data-border takes one number or four", file));
  }
  // Only the size and border are read now. The text is kept and decoded at first need, so a broken
  // drawing throws then and not on loading.
  return std::make_shared<Sprite>(
      size, [file, svg] { return Decode(file, svg); },
      Vec4(border[0], border[1], border[2], border[3]), std::move(name));
}

}  // namespace

std::shared_ptr<Sprite> Sprite::LoadAsset(std::string_view path) {
  const std::string name(path);
  const std::string stem = fmt::format("{}/{}", kFolder, path);
  if (Content::Exists(stem + ".json")) {
    const ModelPicture picture = ReadAssetFile(kFolder, path, ModelPicture::Read);
    // The copy held by the function keeps the model alive until it is drawn, which needs an OpenGL
    // context.
    return std::make_shared<Sprite>(
        picture.size, [picture] { return picture.Draw(); }, Vec4(0), name);
  }
  for (const std::string& file : {stem + ".png", stem + ".jpg"}) {
    if (!Content::Exists(file)) continue;
    Picture decoded = Decode(file, Content::ReadFile(file));
    // Taken before `decoded` is moved into the function below.
    const IVec2 size(decoded.Width(), decoded.Height());
    return std::make_shared<Sprite>(
        size, [decoded = std::move(decoded)] { return decoded; }, Vec4(0), name);
  }
  return LoadSvg(stem + ".svg", name);
}

Sprite::Sprite(std::shared_ptr<Texture> texture, Vec4 border, std::string name)
    : texture(std::move(texture)), border(border), name(std::move(name)) {}

Sprite::Sprite(IVec2 size, std::function<Picture()> paint, Vec4 border, std::string name)
    : border(border), name(std::move(name)) {
  // Shared, for it may hold a whole file.
  const auto shared = std::make_shared<std::function<Picture()>>(std::move(paint));
  // The texture and the atlas each get a copy of this small function, and both call the one
  // `paint`.
  const auto painted = [shared] { return (*shared)(); };
  texture = std::make_shared<Texture>(size.x, size.y, painted);
  // The parameter hides the member, hence `this`. Sprites too large for a page leave the member
  // empty, and Painted then hands out their own texture.
  if (SpriteAtlas::Fits(size)) this->paint = painted;
}

Sprite::Region Sprite::Painted() {
  if (paint) {
    // Tried a single time: `paint` is emptied afterwards even if no place was found, and later
    // calls reuse the outcome.
    place = AppState<SpriteAtlas>().Reserve(IVec2(texture->Width(), texture->Height()));
    if (place) SpriteAtlas::Write(*place, std::move(paint));
    paint = nullptr;
  }
  if (!place) return {texture.get()};
  return {place->page.get(), place->uv};
}

Vec2 Sprite::Size() const { return texture->Size(); }

}  // namespace holdout
