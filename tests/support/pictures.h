/*
 * Counts the pixels of a picture that are near one or more marked colours. The overloads for a
 * single mark and for the whole picture both end in the one that takes a span and a box.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <span>
#include <utility>

#include "engine/math/math.h"
#include "engine/render/assets/picture.h"

namespace holdout {

/// The colours of the canopies of the gliders in the menu's backdrop.
inline constexpr std::pair<const char*, PackedColor> kCanopies[] = {
    {"red", {0xF0, 0x46, 0x3C, 255}}, {"yellow", {0xFF, 0xC6, 0x2E, 255}}};

/// How many pixels of the box are near one of the colours.
inline int PixelsLike(const Picture& picture, std::span<const PackedColor> marks, const Rect& box) {
  const auto near = [](PackedColor seen, PackedColor mark) {
    // The differences of the three channels add up, and alpha is left out: 10, 5 and 8 make 23,
    // which is near; 8 in each make 24, which is not.
    return std::abs(seen.r - mark.r) + std::abs(seen.g - mark.g) + std::abs(seen.b - mark.b) < 24;
  };
  int count = 0;
  // Cut to the picture, with the far edge left out: a box from 10 to 15 takes rows 10 to 14.
  for (int y = std::max(0, RoundToInt(box.y));
       y < std::min(picture.Height(), RoundToInt(box.Max().y)); ++y) {
    for (int x = std::max(0, RoundToInt(box.x));
         x < std::min(picture.Width(), RoundToInt(box.Max().x)); ++x) {
      // Adds one at most, however many marks the pixel is near.
      count += std::ranges::any_of(marks,
                                   [&](PackedColor mark) { return near(picture.At(x, y), mark); });
    }
  }
  return count;
}

inline int PixelsLike(const Picture& picture, PackedColor mark, const Rect& box) {
  return PixelsLike(picture, std::span(&mark, 1), box);
}

inline int PixelsLike(const Picture& picture, PackedColor mark) {
  return PixelsLike(
      picture, mark,
      Rect(0, 0, static_cast<float>(picture.Width()), static_cast<float>(picture.Height())));
}

}  // namespace holdout
