#include "engine/render/assets/sprite_atlas.h"

#include "engine/render/assets/texture.h"

namespace holdout {
namespace {

/// Corners and sizes on a page are multiples of this, so that every smaller copy of a picture is
/// made of its own pixels and of its margin's alone.
constexpr int kStep = 1 << (SpriteAtlas::kLevels - 1);
constexpr int kWhiteSide = kStep;

IVec2 RoundedUp(IVec2 size) { return (size + kStep - 1) / kStep * kStep; }

/// The room that a picture takes with its margin.
IVec2 Footprint(IVec2 size) { return RoundedUp(size + 2 * SpriteAtlas::kMargin); }

/// `picture` at `size`, with each edge pixel repeated outwards to fill `footprint`.
Picture Margined(const Picture& picture, IVec2 size, IVec2 footprint) {
  Picture margined(footprint.x, footprint.y, PackedColor(0, 0, 0, 0));
  const IVec2 last = glm::min(size, IVec2(picture.Width(), picture.Height())) - 1;
  if (last.x < 0 || last.y < 0) return margined;
  for (int y = 0; y < footprint.y; ++y) {
    const int fromY = std::clamp(y - SpriteAtlas::kMargin, 0, last.y);
    for (int x = 0; x < footprint.x; ++x) {
      margined.At(x, y) = picture.At(std::clamp(x - SpriteAtlas::kMargin, 0, last.x), fromY);
    }
  }
  return margined;
}

}  // namespace

std::optional<SpriteAtlas::Place> SpriteAtlas::Reserve(IVec2 size) {
  if (!Fits(size)) return {};
  const IVec2 footprint = Footprint(size);
  std::optional<IVec2> corner;
  Page* page = nullptr;
  for (Page& candidate : pages) {
    corner = Fit(candidate.skyline, footprint);
    page = &candidate;
    if (corner) break;
  }
  if (!corner) {
    page = &pages.emplace_back(
        Page{.texture = std::make_shared<Texture>(kPageSize, kPageSize, kLevels)});
    corner = Fit(page->skyline, footprint);
  }

  const IVec2 inside = *corner + kMargin;
  return Place{page->texture, inside, size, UvOf(inside, size)};
}

Rect SpriteAtlas::UvOf(IVec2 corner, IVec2 size) {
  const Vec2 bottomLeft(corner.x, kPageSize - corner.y - size.y);
  return Rect::FromCorners(bottomLeft / float{kPageSize},
                           (bottomLeft + Vec2(size)) / float{kPageSize});
}

void SpriteAtlas::Write(const Place& place, std::function<Picture()> paint) {
  const IVec2 corner = place.corner - kMargin;
  place.page->Write(corner.x, corner.y, [paint = std::move(paint), size = place.size] {
    return Margined(paint(), size, Footprint(size));
  });
}

const SpriteAtlas::Place& SpriteAtlas::White() {
  if (white) return *white;
  white = Reserve(IVec2(kWhiteSide));
  Write(*white, [] { return Picture(kWhiteSide, kWhiteSide, PackedColor(255, 255, 255, 255)); });
  return *white;
}

std::optional<IVec2> SpriteAtlas::Fit(std::vector<Run>& skyline, IVec2 size) {
  std::optional<IVec2> best;
  size_t first = 0;
  for (size_t i = 0; i < skyline.size() && skyline[i].x + size.x <= kPageSize; ++i) {
    const int x = skyline[i].x;
    int top = 0;
    for (size_t j = i; j < skyline.size() && skyline[j].x < x + size.x; ++j) {
      top = std::max(top, skyline[j].y);
    }
    if (top + size.y > kPageSize || (best && top >= best->y)) continue;
    best = IVec2(x, top);
    first = i;
  }
  if (!best) return std::nullopt;

  // The new run covers the runs under it, and the start of the last one if that reaches further.
  const int end = best->x + size.x;
  size_t last = first;
  while (last < skyline.size() && skyline[last].x + skyline[last].width <= end) ++last;
  if (last < skyline.size() && skyline[last].x < end) {
    skyline[last].width -= end - skyline[last].x;
    skyline[last].x = end;
  }
  skyline.erase(skyline.begin() + first, skyline.begin() + last);
  skyline.insert(skyline.begin() + first, Run{best->x, size.x, best->y + size.y});
  return best;
}

}  // namespace holdout
