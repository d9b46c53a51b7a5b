/*
 * Renders a model into a picture in memory. Read takes the settings from a data node, Frame works
 * out a view that fits the model or the chosen focus, and Draw renders at a multiple of the final
 * size, averages that down and then adds the outline. The order matters: the outline is stamped on
 * the shrunken picture, so its width counts final pixels.
 */
#include "engine/render/assets/model_picture.h"

#include "engine/content/content.h"
#include "engine/render/device/gl_device.h"
#include "engine/render/device/render_texture.h"
#include "engine/render/models/shape_reader.h"

namespace holdout {
namespace {

// Per axis: a 128 by 64 picture is drawn at 256 by 128, and 4 pixels are averaged into each one.
constexpr int kOversampling = 2;

/// The mean of each block of pixels, weighted by their alpha.
Picture Shrunk(const Picture& large) {
  constexpr int kBlock = kOversampling * kOversampling;
  Picture small(large.Width() / kOversampling, large.Height() / kOversampling);
  for (int y = 0; y < small.Height(); ++y) {
    for (int x = 0; x < small.Width(); ++x) {
      glm::ivec4 sum(0);
      for (int i = 0; i < kBlock; ++i) {
        const PackedColor pixel =
            large.At(x * kOversampling + i % kOversampling, y * kOversampling + i / kOversampling);
        // Weighting by alpha keeps the colour of clear pixels out of the mean. One opaque red
        // pixel among three clear ones sums to (65025, 0, 0, 255), which gives a red of 255 at an
        // alpha of 63.
        sum += glm::ivec4(pixel.r, pixel.g, pixel.b, 1) * int{pixel.a};
      }
      // Blocks that are wholly clear keep the picture's clear fill, and the division below never
      // meets a zero.
      if (sum.a == 0) continue;
      small.At(x, y) = PackedColor(sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / kBlock);
    }
  }
  return small;
}

/// A shape cut off by the frame has no edge there.
bool IsOnEdge(const Picture& picture, int x, int y) {
  // Clamping makes a pixel at the frame its own neighbour, so the frame does not count as an
  // opening.
  const auto isOpen = [&](int column, int row) {
    return picture.At(Clamp(column, 0, picture.Width() - 1), Clamp(row, 0, picture.Height() - 1))
               .a < 255;
  };
  return picture.At(x, y).a > 0 &&
         (isOpen(x - 1, y) || isOpen(x + 1, y) || isOpen(x, y - 1) || isOpen(x, y + 1));
}

void StampDisc(Picture& ink, IVec2 centre, float radius) {
  const IVec2 first = glm::max(centre - CeilToInt(radius), 0);
  const IVec2 last = glm::min(centre + CeilToInt(radius), IVec2(ink.Width(), ink.Height()) - 1);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      // The rim fades over its last pixel: at a radius of 3, a pixel 2.5 away is half covered.
      // Taking the maximum keeps overlapping discs from adding up to a harder edge.
      const uint8_t cover = PackedColor::Pack(radius - Distance(Vec2(x, y), Vec2(centre)));
      ink.At(x, y).a = std::max(ink.At(x, y).a, cover);
    }
  }
}

Picture Outlined(const Picture& picture, float width) {
  // The fill already has the ink's colour, so stamping needs to change alpha alone.
  Picture result(picture.Width(), picture.Height(), Content::ParseColor("ink").WithAlpha(0));
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      // The pixel's own coverage widens the disc, so the line follows a soft edge smoothly: a
      // width of 2 with full alpha gives a radius of 3.
      if (IsOnEdge(picture, x, y)) StampDisc(result, {x, y}, width + picture.At(x, y).a / 255.0f);
    }
  }
  // The discs also cover the inside of the shape, so the picture is laid over them once all are
  // stamped.
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const PackedColor top = picture.At(x, y);
      PackedColor& ink = result.At(x, y);
      const auto over = [&](uint8_t a, uint8_t b) { return (a * top.a + b * (255 - top.a)) / 255; };
      ink =
          PackedColor(over(top.r, ink.r), over(top.g, ink.g), over(top.b, ink.b), over(255, ink.a));
    }
  }
  return result;
}

}  // namespace

ModelPicture ModelPicture::Read(const DataNode& node) {
  CheckKeys(node, {"model", "size", "view", "outline", "focus", "span"});
  ModelPicture picture;
  const DataNode& model = node.At("model");
  picture.model = model.IsString() ? Content::Load<Mesh>(model.AsString()) : Mesh::ReadAsset(model);
  if (const DataNode* size = node.Find("size"))
    picture.size = glm::clamp(ReadVec2(*size), 8.f, 2048.f);
  if (const DataNode* view = node.Find("view")) picture.view = Euler(ReadVec3(*view));
  if (const DataNode* focus = node.Find("focus")) picture.focus = ReadVec3(*focus);
  picture.outline = ReadFloat(node, "outline", 0);
  picture.span = ReadFloat(node, "span", 1);
  return picture;
}

Viewpoint ModelPicture::Frame() const {
  // Undoing the view's rotation measures the model along the axes of the view, so x and y of the
  // size are its width and height as seen.
  const Bounds seen = model->GetGeometry().CalculateBounds(glm::mat4_cast(Inverse(view)));
  // Leaves the outline and 2 more pixels free on each side: a size of 256 with an outline of 3
  // leaves 246.
  const Vec2 room = glm::max(Vec2(size) - 2 * (outline + 2), 1.0f);
  // Without a focus, the larger ratio wins so that both width and height fit.
  const float unitsPerPixel =
      focus ? span / size.y : std::max(seen.size.x / room.x, seen.size.y / room.y);
  const float depth = Length(seen.size) + 1;
  return Viewpoint::Of(focus.value_or(view * seen.center), view, Vec2(size) * unitsPerPixel / 2.0f,
                       true, {-depth, depth}, size.y);
}

Picture ModelPicture::Draw() const {
  DrawList list(Frame());
  list.AddMesh(*model, *Content::Load<Material>("lit"), Mat4(1));
  // A device of its own: the frame's may be in the middle of a list.
  GlDevice device;
  RenderTexture target(size.x * kOversampling, size.y * kOversampling);
  target.DrawInto([&] {
    GlDevice::Clear(kClear);
    device.Draw(list, DrawSetting::Studio(list.View()));
  });
  const Picture picture = Shrunk(target.ReadPixels());
  return outline > 0 ? Outlined(picture, outline) : picture;
}

}  // namespace holdout
