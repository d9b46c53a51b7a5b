#pragma once

#include <span>

#include "core/rendering/quads.h"
#include "core/tweens/tween_color.h"
#include "gui/layout/layout_cell_handler.h"
#include "gui/sprites/glyx_base_mesh.h"
#include "gui/sprites/glyx_colored_text.h"

namespace holdout {

class Camera;
class GlyxFontData;

enum class LineBreakMode { ScaleDown = 0, LineBreak = 1, ThreeDots = 2, DoNothing = 3 };

struct GlyxTextMeshData {
  static void Describe(Fields<GlyxTextMeshData>& fields);

  std::shared_ptr<GlyxFontData> font;
  std::string text;
  Vec3 scale = kOne;
  float spacing = 0;
  float maxTextLength = 0;  ///< 0 sets no limit.
  float maxTextHeight = 0;
  LineBreakMode breakMode = LineBreakMode::ScaleDown;
  float lineSpacing = 0;  ///< In percent of the line height.
  bool disableNumberGrouping = false;
  bool useShortNumbers = false;
  Color color = kWhite;
  Color color2 = kWhite;  ///< Of the letters' feet, with `useGradient`.
  Color colorS = kWhite;  ///< Outside colour tags.
  bool useGradient = false;
  int textureGradient = 0;  ///< The row of the font's gradient texture, unless a code picks one.
  BaseQuad::AnchorEnum anchor = BaseQuad::AnchorEnum::MiddleCenter;
  int renderLayer = 0;
  bool kerning = false;
  int prewarmedCharactersCount = 0;
  bool shouldScaleInCellSize = false;
};

/// The sprite layer's text: localised, coloured by tags, its numbers tidied, and fitted into a box.
class GlyxTextMesh : public GlyxBaseMesh, public ILayoutCellHandler, public ITweenColor {
 public:
  static void Describe(Fields<GlyxTextMesh>& fields);

  const GlyxTextMeshData& Data() const { return data; }
  /// For changing any setting; the mesh follows once, after this frame's updates.
  GlyxTextMeshData& Edit();
  const std::string& Text() const { return data.text; }
  void SetText(const std::string& text);
  Color GetColor() const override { return data.color; }
  void SetColor(Color value) override;
  void SetSortingOrder(int value);

  const GlyxColoredText& FormattedText();
  Vec2 TotalScale() const { return Vec2(data.scale) * lineBreakScale; }
  Bounds GetEstimatedMeshBoundsForString(std::string_view text) const;
  Bounds CurrentMeshBounds() const { return CachedMesh().GetBounds(); }
  /// Empty without letters.
  std::vector<Vertex> LastLetterVertices() const;

  void RepositionForCell(const LayoutCellInfo& info) override;
  /// Scales it so that one texel of the font is one pixel of the camera's picture.
  void MakePixelPerfect(const Camera& camera);
  void ForceBuild() { needsCommit = true; }
  /// For after a change to the font, which the mesh cannot see.
  void RebuildAll() { ForceBuild(); }
  /// Rebuilds the mesh now, if anything has changed.
  void Commit();

 protected:
  void OnCreate() override;
  void OnLateUpdate() override { Commit(); }
  void RoundShiftChanged() override { ForceBuild(); }
  float LineHeight() const;

 private:
  using Letters = std::span<const GlyxColoredText::Letter>;

  float LineStep() const { return LineHeight() * (data.lineSpacing / 100 + 1); }
  float Advance(Letters letters, std::size_t index) const;
  Vec2 Measure(Letters letters) const;
  /// How far the anchor is from the left and from the bottom, from 0 to 1.
  Vec2 AnchorShare() const;
  void Fit(std::vector<GlyxColoredText::Letter>& letters);
  void EndWithDots(std::vector<GlyxColoredText::Letter>& letters) const;
  void BreakLines(std::span<GlyxColoredText::Letter> letters) const;
  void AddLine(Geometry& geometry, Letters line, float top) const;

  GlyxTextMeshData data;

  std::optional<GlyxColoredText> formattedTextCache;
  float lineBreakScale = 1;
  bool needsCommit = true;
};

}  // namespace holdout
