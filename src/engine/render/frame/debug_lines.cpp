/*
 * Collects lines from anywhere in the game in one shared list and turns them into quads that face
 * the camera. DropExpired thins the list and Submit leaves it unchanged, so a line can be drawn
 * again in later frames.
 */
#include "engine/render/frame/debug_lines.h"

#include "engine/content/content.h"
#include "engine/render/frame/draw_list.h"
#include "engine/system/app_state.h"
#include "engine/system/time.h"

namespace holdout {
namespace {

constexpr float kHalfWidth = 1;  // Pixels.

struct Line {
  Vec3 from;
  Vec3 to;
  Color color;
  int frame;
  float endTime;
};

struct Lines {
  std::vector<Line> all;
};

}  // namespace

void DebugLines::Draw(Vec3 from, Vec3 to, Color color, float duration) {
  AppState<Lines>().all.push_back({from, to, color, Time::Frame(), Time::UnscaledNow() + duration});
}

void DebugLines::DropExpired() {
  std::erase_if(AppState<Lines>().all, [](const Line& line) {
    // The frame test keeps a line of zero duration through the frame that made it.
    return line.frame != Time::Frame() && line.endTime <= Time::UnscaledNow();
  });
}

void DebugLines::Submit(DrawList& list) {
  const Viewpoint& view = list.View();
  std::vector<Vertex> corners;
  for (const Line& line : AppState<Lines>().all) {
    const Vec3 across = Normalized(Cross(line.to - line.from, view.forward)) * kHalfWidth;
    // Dividing by the pixels per unit at each end keeps the width even on screen: at 50 pixels per
    // unit the offset is 0.02 units to each side, two pixels in all.
    const Vec3 atStart = across / view.PixelsCovered(1, line.from);
    const Vec3 atEnd = across / view.PixelsCovered(1, line.to);
    for (Vec3 corner :
         {line.from - atStart, line.from + atStart, line.to + atEnd, line.to - atEnd}) {
      corners.push_back({.position = corner, .color = line.color});
    }
  }
  if (!corners.empty()) list.AddQuads(*Content::Load<Material>("overlay"), corners);
}

}  // namespace holdout
