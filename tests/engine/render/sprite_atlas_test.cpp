/*
 * Checks how pictures are packed into shared pages and that drawing from a page looks like drawing
 * from the picture's own texture. The first test uses the atlas alone. The others run a game with
 * a canvas, where an Image shows the shared copy and a RawImage the separate one. The last test
 * counts the draws of a mixed panel, which is what the sharing is for.
 */
#include "engine/render/assets/sprite_atlas.h"
#include "engine/content/content.h"
#include "engine/render/assets/picture.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/frame/graphics.h"
#include "engine/system/screen.h"
#include "engine/ui/image.h"
#include "support/test_game.h"

namespace holdout {
namespace {

constexpr IVec2 kScreen(1400, 600);
// Half the screen and a whole number of pixels, so both copies fall on the pixel grid in the same
// way and can be compared one to one.
constexpr float kApart = kScreen.x / 2;

TEST(SpriteAtlas, PacksPicturesApartWithTheirMarginsAndOpensPagesAsNeeded) {
  SpriteAtlas atlas;
  // One pixel too large, or without a width: neither gets a place.
  EXPECT_FALSE(atlas.Reserve({SpriteAtlas::kLargestSide + 1, 8}));
  EXPECT_FALSE(atlas.Reserve({0, 8}));

  // Mixed heights, as the interface loads them, until they take a second page.
  std::vector<SpriteAtlas::Place> places;
  // Goes on until a place is on another page than the first. Widths run from 17 to 316 and heights
  // from 5 to 254, in the same order every time.
  for (int i = 0; places.empty() || places.back().page == places.front().page; ++i) {
    const IVec2 size(17 + i * 37 % 300, 5 + i * 53 % 250);
    places.push_back(*atlas.Reserve(size));
  }
  // The picture with its margin on every side. Footprints may not overlap, so neighbours don't
  // share a margin either.
  const auto footprint = [](const SpriteAtlas::Place& place) {
    const Vec2 margin(SpriteAtlas::kMargin);
    return Rect::FromCorners(Vec2(place.corner) - margin, Vec2(place.corner + place.size) + margin);
  };
  const Rect page{0, 0, SpriteAtlas::kPageSize, SpriteAtlas::kPageSize};
  for (size_t i = 0; i < places.size(); ++i) {
    const Rect room = footprint(places[i]);
    // The far corner is pulled in by one pixel, as a footprint may end exactly at the page's edge.
    EXPECT_TRUE(page.Contains(room.Min()) && page.Contains(room.Max() - 1.0f)) << i;
    EXPECT_EQ(places[i].corner % SpriteAtlas::kMargin, IVec2(0)) << i;
    for (size_t j = 0; j < i; ++j) {
      if (places[j].page != places[i].page) continue;
      EXPECT_FALSE(room.Overlaps(footprint(places[j]))) << i << " and " << j;
    }
  }
  // The rows that the first page had left are still used for what fits them.
  EXPECT_EQ(atlas.Reserve({8, 8})->page, places.front().page);
}

/// Shows sprites as the interface does, from their pages, beside their own textures.
class SharedSprites : public testing::Test {
 protected:
  SharedSprites() {
    Screen::SetSize(kScreen.x, kScreen.y);
    // The reference size equals the screen's, so one canvas unit is one pixel and the tests can
    // use the same numbers for both.
    canvas = &game.Make(fmt::format(
        R"({{"components": {{"Canvas": {{"referenceSize": [{}, {}]}}, "Image": {{"color": "grass"}}}}}})",
        kScreen.x, kScreen.y));
  }

  /// Both at `rect`'s size, the shared one at its place and the other `kApart` to its right.
  void ShowTwice(const std::shared_ptr<Sprite>& sprite, const Rect& rect) {
    const auto place = [&](std::string_view type, Vec2 corner) -> SceneObject& {
      return game.Make(fmt::format(R"({{"components": {{
          "RectTransform": {{"anchor": "bottom-left", "pivot": "bottom-left",
                             "position": [{}, {}], "size": [{}, {}]}}, "{}": {{}}}}}})",
                                   corner.x, corner.y, rect.width, rect.height, type),
                       canvas);
    };
    place("Image", rect.Min()).GetComponent<Image>()->SetSprite(sprite);
    place("RawImage", rect.Min() + Vec2(kApart, 0))
        .GetComponent<RawImage>()
        ->SetTexture(sprite->GetTexture());
  }

  TestGame game{[] {
    DriverOptions options = EmptyScene();
    options.configure = [](ApplicationConfig& config) {
      // Goes in front of the other folders, so that the tests' own pictures are found as well as
      // the game's.
      config.contentFolders.insert(config.contentFolders.begin(), "tests/content");
    };
    return options;
  }()};
  SceneObject* canvas = nullptr;
};

TEST_F(SharedSprites, LookAsTheyWouldAloneAtEverySize) {
  // Opaque edges, fine detail, a soft glow and a model's picture.
  const std::string_view paths[] = {"gallery/tile", "gallery/atlas", "ui/glow", "weapons/uzi"};
  // Below an eighth, past the smallest copy that a page keeps, they are only near.
  const struct {
    float scale;
    int tolerance;
  } sizes[] = {{1, 2}, {0.6f, 2}, {0.3f, 2}, {0.15f, 24}, {0.07f, 48}};
  struct Shown {
    std::string what;
    Rect rect;
    int tolerance;
  };
  std::vector<Shown> shown;
  // The starts and gaps are fractions on purpose: edges between pixels bring out differences in
  // filtering that whole positions would hide.
  float y = 3.3f;
  for (std::string_view path : paths) {
    const std::shared_ptr<Sprite> sprite = Content::Load<Sprite>(path);
    float x = 2.6f;
    float rowHeight = 0;
    for (const auto& [scale, tolerance] : sizes) {
      const Rect rect{x, y, sprite->Size().x * scale, sprite->Size().y * scale};
      ShowTwice(sprite, rect);
      shown.push_back({fmt::format("{} at {}", path, scale), rect, tolerance});
      x += rect.width + 9.3f;
      rowHeight = std::max(rowHeight, rect.height);
    }
    y += rowHeight + 11.7f;
  }
  // Lets the interface take in the new objects before the picture is taken.
  game.RunFrames();
  const Picture picture = game.Capture();

  for (const auto& [what, rect, tolerance] : shown) {
    int worst = 0;
    // Looks two pixels beyond each edge, where colour leaking from a neighbour on the page would
    // show. The gaps of 9.3 and 11.7 keep the next sprite out of that border.
    for (int py = FloorToInt(rect.y) - 2; py < CeilToInt(rect.Max().y) + 2; ++py) {
      for (int px = FloorToInt(rect.x) - 2; px < CeilToInt(rect.Max().x) + 2; ++px) {
        const PackedColor shared = picture.At(px, kScreen.y - 1 - py);
        // The same pixel in the right half, over the same plain background, so soft edges blend
        // alike.
        const PackedColor alone = picture.At(px + kApart, kScreen.y - 1 - py);
        // Keeps the largest difference in any one channel, so a single bad pixel can't vanish in
        // an average.
        worst = std::max({worst, std::abs(shared.r - alone.r), std::abs(shared.g - alone.g),
                          std::abs(shared.b - alone.b)});
      }
    }
    EXPECT_LE(worst, tolerance) << what;
  }
}

TEST_F(SharedSprites, DrawAPanelOfIconsTextAndPlainColoursInOneCall) {
  // A picture over the text over a picture, as in a slot of the backpack.
  game.Make(R"({
    "components": { "RectTransform": { "size": [500, 300] }, "Image": { "sprite": "ui/panel" },
                    "GridLayout": { "cellSize": 90 } },
    "children": {
      "Gold": { "components": { "Image": { "sprite": "ui/icons/gold" } } },
      "Plain": { "components": { "Image": { "color": "danger" } } },
      "Weapon": { "components": { "Image": { "sprite": "weapons/uzi", "preserveAspect": true } },
                  "children": {
                    "Count": { "components": { "Label": { "text": "37", "size": 40, "outline": 0.1 } } },
                    "Over": { "components": { "Image": { "sprite": "ui/icons/gem" } } } } },
      "Dial": { "components": { "Image": { "sprite": "ui/circle", "fill": "Clockwise", "fillAmount": 0.6 } } }
    } })",
            canvas);
  game.RunFrames();
  // Has to be on before the capture whose draws it lists.
  Graphics::SetBreakdown(true);
  game.Capture();
  int interfaceDraws = 0;
  for (const auto& [what, stats] : Graphics::Breakdown()) {
    if (what.starts_with("interface ")) interfaceDraws += stats.draws;
  }
  // Icons, plain colours, text with an outline, a partly filled dial and the canvas's own
  // background must all fit one draw, although the gem lies over text that lies over a picture.
  EXPECT_EQ(interfaceDraws, 1);
}

}  // namespace
}  // namespace holdout
