/*
 * Turns a string into a mesh with one quad per letter. Changes to the settings mark the mesh as
 * out of date, and Commit, run in the late update, rebuilds it once however many there were.
 * FormattedText translates, colours and fits the text and keeps the result until the next Edit.
 * Fitting also sets lineBreakScale, which is part of TotalScale and so of every measurement; the
 * text has to be formatted before anything is measured or placed.
 */
#include "gui/sprites/glyx_text_mesh.h"

#include "core/debug/custom_debug.h"
#include "core/textures/glyx_system.h"
#include "engine/content/fields.h"
#include "engine/render/frame/camera.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "gui/localisation/localisation_manager.h"
#include "gui/sprites/glyx_font_data.h"

namespace holdout {
namespace {

using Letter = GlyxColoredText::Letter;
using Anchor = BaseQuad::AnchorEnum;

/// Where the next such letter is, from `start` on; the size when there is none.
std::size_t FindFrom(std::span<const Letter> letters, std::size_t start, char32_t code) {
  while (start < letters.size() && letters[start].code != code) ++start;
  return start;
}

// The line breaks themselves are in none of the lines. The loop also runs at start == size, so an
// empty text gives one empty line and "ab\n" gives two. The lines are views into the letters and
// must not outlive them.
std::vector<std::span<const Letter>> LinesOf(std::span<const Letter> letters) {
  std::vector<std::span<const Letter>> lines;
  for (std::size_t start = 0; start <= letters.size(); start += lines.back().size() + 1) {
    lines.push_back(letters.subspan(start, FindFrom(letters, start, '\n') - start));
  }
  return lines;
}

}  // namespace

void GlyxTextMeshData::Describe(Fields<GlyxTextMeshData>& fields) {
  using Data = GlyxTextMeshData;
  fields.Add("font", &Data::font);
  fields.Add("text", &Data::text);
  fields.Add("scale", &Data::scale);
  fields.Add("spacing", &Data::spacing);
  fields.Add("maxTextLength", &Data::maxTextLength);
  fields.Add("maxTextHeight", &Data::maxTextHeight);
  fields.Add("breakMode", &Data::breakMode);
  fields.Add("lineSpacing", &Data::lineSpacing);
  fields.Add("disableNumberGrouping", &Data::disableNumberGrouping);
  fields.Add("useShortNumbers", &Data::useShortNumbers);
  fields.Add("color", &Data::color);
  fields.Add("color2", &Data::color2);
  fields.Add("colorS", &Data::colorS);
  fields.Add("useGradient", &Data::useGradient);
  fields.Add("textureGradient", &Data::textureGradient);
  fields.Add("anchor", &Data::anchor);
  fields.Add("renderLayer", &Data::renderLayer);
  fields.Add("kerning", &Data::kerning);
  fields.Add("prewarmedCharactersCount", &Data::prewarmedCharactersCount);
  fields.Add("shouldScaleInCellSize", &Data::shouldScaleInCellSize);
}

void GlyxTextMesh::Describe(Fields<GlyxTextMesh>& fields) {
  GlyxBaseMesh::Describe(fields);
  fields.Add("data", &GlyxTextMesh::data);
}

void GlyxTextMesh::OnCreate() {
  SetSortingOrder(data.renderLayer);
  LocalisationManager::OnLanguageChanged().Subscribe(this, [this] { Edit(); });
}

// Write through the reference at once: a call to FormattedText between Edit and the change would
// cache the text with the old settings.
GlyxTextMeshData& GlyxTextMesh::Edit() {
  formattedTextCache.reset();
  needsCommit = true;
  return data;
}

void GlyxTextMesh::SetText(const std::string& text) {
  if (data.text != text) Edit().text = text;
}

void GlyxTextMesh::SetColor(Color value) {
  // The formatted text can stay, since this colour first comes in when AddLine tints the vertices.
  needsCommit |= std::exchange(data.color, value) != value;
}

void GlyxTextMesh::SetSortingOrder(int value) {
  data.renderLayer = value;
  CachedRenderer().SetSortingOrder(value);
}

const GlyxColoredText& GlyxTextMesh::FormattedText() {
  if (formattedTextCache) return *formattedTextCache;
  GlyxColoredText& text = formattedTextCache.emplace(
      LocalisationManager::LocalizedStringOrSource(data.text), data.colorS);
  if (data.useShortNumbers) text.ShortenNumbers();
  if (!data.disableNumberGrouping) text.GroupDigits();
  // Measurements include this scale, so the one from the last fit has to go before Fit takes the
  // natural size.
  lineBreakScale = 1;
  if (data.font) Fit(text.letters);
  // Group marks become spaces after the fitting, not before, or BreakLines could split a number
  // such as 1 000 between two lines.
  for (Letter& letter : text.letters) {
    if (letter.code == GlyxColoredText::kGroupMark) letter.code = ' ';
  }
  return text;
}

// Width comes first, then height. A text 300 wide and 90 high in a box of 200 by 30 is scaled by
// 2/3 for its width; it is then 60 high, so a further 1/2 brings the scale to 1/3.
void GlyxTextMesh::Fit(std::vector<Letter>& letters) {
  const Vec2 natural = Measure(letters);
  if (data.maxTextLength > 0 && natural.x > data.maxTextLength) {
    if (data.breakMode == LineBreakMode::ScaleDown) lineBreakScale = data.maxTextLength / natural.x;
    if (data.breakMode == LineBreakMode::ThreeDots) EndWithDots(letters);
    if (data.breakMode == LineBreakMode::LineBreak) BreakLines(letters);
  }
  // Measured anew, as the width step may have changed the scale or added lines.
  const float height = Measure(letters).y;
  if (data.maxTextHeight > 0 && height > data.maxTextHeight) {
    // Measured at the width's scale already: the smaller of the two left it taller than its box.
    lineBreakScale *= data.maxTextHeight / height;
  }
  // Replaces the scale found above, and can enlarge the text too: a natural size of 100 by 20 in a
  // box of 300 by 40 gives 2, the smaller of 3 and 2.
  if (data.shouldScaleInCellSize && natural.x > 0 && natural.y > 0) {
    lineBreakScale = std::min(data.maxTextLength / natural.x, data.maxTextHeight / natural.y);
  }
}

// Needs at least one letter, which Fit ensures by calling it for a text wider than a positive
// limit. The dots take the colours of the last letter, and letters just before them go until the
// text fits or the dots alone are left.
void GlyxTextMesh::EndWithDots(std::vector<Letter>& letters) const {
  constexpr int kDots = 3;
  Letter dot = letters.back();
  dot.code = '.';
  letters.insert(letters.end(), kDots, dot);
  while (letters.size() > kDots && Measure(letters).x > data.maxTextLength) {
    letters.erase(letters.end() - kDots - 1);
  }
}

// Fills lines greedily, turning spaces into line breaks in place, so the number of letters stays
// the same. With room for five equal letters, "aa bb cc" fits up to the second space but not to
// the end, so that second space becomes the break. A word too long for a line is left whole and
// broken off at the space after it.
void GlyxTextMesh::BreakLines(std::span<Letter> letters) const {
  std::size_t lineStart = 0;
  std::optional<std::size_t> lastFit;
  while (true) {
    const std::size_t end = FindFrom(letters, lastFit ? *lastFit + 1 : lineStart, ' ');
    const bool fits = Measure(letters.subspan(lineStart, end - lineStart)).x <= data.maxTextLength;
    const std::size_t space = fits ? end : lastFit.value_or(end);
    if (space == letters.size()) return;
    lastFit = space;
    if (fits) continue;
    letters[space].code = '\n';
    lineStart = space + 1;
    lastFit.reset();
  }
}

float GlyxTextMesh::LineHeight() const { return data.font->LineHeight() * TotalScale().y; }

float GlyxTextMesh::Advance(Letters letters, std::size_t index) const {
  // A group mark is as wide as the space that will replace it, so the fitted width still holds
  // afterwards.
  const char32_t code =
      letters[index].code == GlyxColoredText::kGroupMark ? ' ' : letters[index].code;
  float advance =
      data.font->GetGlyph(code).advance + data.spacing * (GlyxSystem::IsRetina() ? 2 : 1);
  if (data.kerning && index + 1 < letters.size()) {
    advance += data.font->Kerning(code, letters[index + 1].code);
  }
  return advance * TotalScale().x;
}

Vec2 GlyxTextMesh::Measure(Letters letters) const {
  // Starts one step short, so that the gap is counted between lines and not after the last: with a
  // line height of 20 and a step of 30, three lines give 20 - 30 + 90 = 80.
  Vec2 size(0, LineHeight() - LineStep());
  for (const Letters line : LinesOf(letters)) {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) width += Advance(line, i);
    size = {std::max(size.x, width), size.y + LineStep()};
  }
  return {size.x, std::abs(size.y)};
}

Vec2 GlyxTextMesh::AnchorShare() const {
  const int anchor = static_cast<int>(data.anchor);
  // Anchors are numbered from the left and then upwards, three to a row: 5 gives (1, 0.5), the
  // middle of the right edge.
  return Vec2(anchor % 3, anchor / 3) / 2.0f;
}

Bounds GlyxTextMesh::GetEstimatedMeshBoundsForString(std::string_view text) const {
  if (!data.font) return {};
  // The string is neither translated nor fitted, but the scale left by the last fit still counts.
  const Vec2 size = Measure(GlyxColoredText(text, data.colorS).letters);
  return {Vec3((0.5f - AnchorShare()) * size, 0), Vec3(size, 0)};
}

std::vector<Vertex> GlyxTextMesh::LastLetterVertices() const {
  const std::span<const Vertex> vertices = CachedMesh().Vertices();
  return {vertices.empty() ? vertices.end() : vertices.end() - 4, vertices.end()};
}

void GlyxTextMesh::RepositionForCell(const LayoutCellInfo& info) {
  // In the order of the cell anchor's numbers, which index it; the two must change together.
  constexpr Anchor kAnchors[] = {Anchor::UpperCenter, Anchor::LowerCenter, Anchor::MiddleLeft,
                                 Anchor::MiddleRight, Anchor::MiddleCenter};
  GlyxTextMeshData& settings = Edit();
  settings.maxTextLength = info.cellRect.width;
  settings.maxTextHeight = info.cellRect.height;
  settings.anchor = kAnchors[static_cast<int>(info.anchor)];
  Object().SetLocalPosition(info.Anchored(Object().LocalPosition()));
}

void GlyxTextMesh::MakePixelPerfect(const Camera& camera) {
  if (!data.font) return;
  if (data.font->version <= 0) CustomDebug::LogError("Need to rebuild font.");
  // The distance in the world between this position and the point one pixel above it on the screen
  // is the size of a pixel. The signs of the old scale are kept, so mirrored text stays mirrored.
  const Vec3 onScreen = camera.WorldToScreenPoint(Position());
  const float pixel = Distance(camera.ScreenToWorldPoint(onScreen + kUp), Position());
  Edit().scale = Vec3(Sign(data.scale.x), Sign(data.scale.y), Sign(data.scale.z)) * pixel;
}

void GlyxTextMesh::Commit() {
  // Without a font the flag is left standing, so the mesh is built once a font is there.
  if (!data.font || !std::exchange(needsCommit, false)) return;
  const Letters letters = FormattedText().letters;
  Geometry geometry;
  // The anchor is the origin: a block 40 high starts at 20 when anchored in the middle and at 40
  // when anchored at the bottom.
  float top = std::round(Measure(letters).y * (1 - AnchorShare().y));
  for (const Letters line : LinesOf(letters)) {
    AddLine(geometry, line, top);
    top -= LineStep();
  }
  while (std::ssize(geometry.vertices) < 4 * data.prewarmedCharactersCount) AddQuad(geometry, {});
  SetCurrentMaterial(data.font->MaterialInst());
  SetGeometry(std::move(geometry));
}

void GlyxTextMesh::AddLine(Geometry& geometry, Letters line, float top) const {
  // Each line is shifted by its own width, so lines of different lengths line up at the anchor's
  // side.
  Vec2 pen(-std::round(Measure(line).x * AnchorShare().x), top);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const GlyxFontData::Glyph& glyph = data.font->GetGlyph(line[i].code);
    const Color head = line[i].top * data.color;
    const Color foot = line[i].bottom * (data.useGradient ? data.color2 : data.color);
    const int row = line[i].gradientRow.value_or(data.textureGradient);
    const auto corner = [&](Vec2 at) {
      const Vec2 inFont = glyph.quad.Min() + at * glyph.quad.Size();
      // The gradient is read at the height within the font's line, not within the glyph, so low
      // and tall letters match.
      const Color tint = data.font->GradientAt(row, inFont.y) * (at.y > 0 ? head : foot);
      return Vertex{Snapped(pen + inFont * TotalScale()) + Vec3(data.font->customOffset, 0),
                    glyph.uv.Min() + at * glyph.uv.Size(), tint};
    };
    // Top left, top right, bottom left, bottom right. GlyxTextMeshClickable finds letters by this
    // order and by there being one quad per letter, spaces included.
    AddQuad(geometry, {corner({0, 1}), corner({1, 1}), corner({0, 0}), corner({1, 0})});
    pen.x += Advance(line, i);
  }
}

}  // namespace holdout
