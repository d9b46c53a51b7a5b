/*
 * Keeps a shared list of the enabled covers and tests screen rectangles against it. Covers join
 * and leave the list as they are enabled and disabled, so a switched-off part of the HUD stops
 * counting.
 */
#include "gui/hud/overhead_cover.h"

#include <algorithm>
#include <vector>

#include "engine/system/app_state.h"
#include "engine/ui/rect_transform.h"

namespace holdout {

namespace {

struct ShownCovers {
  std::vector<Ref<OverheadCover>> list;
};

}  // namespace

bool OverheadCover::Covers(const Rect& screenRect) {
  return std::ranges::any_of(AppState<ShownCovers>().list, [&](const Ref<OverheadCover>& cover) {
    // An entry whose cover is gone counts as no overlap; the next OnDisable drops it.
    return cover && RectTransform::Of(cover->Object()).ScreenRect().Overlaps(screenRect);
  });
}

void OverheadCover::OnEnable() { AppState<ShownCovers>().list.emplace_back(*this); }

void OverheadCover::OnDisable() {
  std::erase_if(AppState<ShownCovers>().list,
                [this](const Ref<OverheadCover>& cover) { return !cover || cover == this; });
}

}  // namespace holdout
