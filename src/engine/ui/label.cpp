/*
 * Keeps a text with its style, and a layout of both that is built on first need and shared by
 * painting and measuring. A new text, font size or rectangle goes through Invalidate, which drops
 * that layout and, if the label fits its text, measures and resizes at once.
 */
#include "engine/ui/label.h"

#include "engine/content/fields.h"
#include "engine/ui/text/text_layout.h"

namespace holdout {

void Label::Describe(Fields<Label>& fields) {
  Graphic::Describe(fields);
  fields.Add("text", &Label::text);
  fields.Add("size", &Label::size);
  fields.Add("align", &Label::align);
  fields.Add("wrap", &Label::wrap);
  fields.Add("shrink", &Label::shrink);
  fields.Add("fit", &Label::fit);
  fields.Add("uppercase", &Label::uppercase);
  fields.Add("richText", &Label::richText);
  fields.Add("lineSpacing", &Label::lineSpacing);
  fields.Add("outline", &Label::outline);
  fields.Add("shadow", &Label::shadow);
  fields.Add("outlineColor", &Label::outlineColor);
}

void Label::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  Invalidate();
}

void Label::SetFontSize(float value) {
  size = value;
  Invalidate();
}

void Label::SetRichText(bool value) {
  richText = value;
  Invalidate();
}

void Label::SetOutlineColor(Color value) {
  outlineColor = value;
  // A colour takes no room, so the rectangle need not be fitted again.
  layout.reset();
}

Vec2 Label::RenderedSize() const { return Layout().Size(); }

// Uses a layout of its own without limits, made anew on each call, and leaves the cached one
// alone.
float Label::PreferredWidth() const { return TextLayout(text, Style(), Vec2(0), Vec2(0)).Size().x; }

const TextLayout& Label::Layout() const {
  if (!layout) {
    const Vec2 box = GetRectTransform().Size();
    // 0 stands for no limit. A side that fits the text must not hold it in, or it could never
    // grow.
    const Vec2 limit(Fits(fit, 0) ? 0 : box.x, Fits(fit, 1) ? 0 : box.y);
    layout = std::make_shared<TextLayout>(text, Style(), box, limit);
  }
  return *layout;
}

void Label::Paint(const PaintContext& context) {
  if (!text.empty()) Layout().Paint(context, GetRectTransform().GetRect().Min(), GetColor());
}

void Label::OnCreate() {
  Graphic::OnCreate();
  Invalidate();
}

void Label::OnRectChanged() { Invalidate(); }

TextStyle Label::Style() const {
  return {size,     align,       wrap,    shrink, uppercase,
          richText, lineSpacing, outline, shadow, outlineColor};
}

void Label::Invalidate() {
  layout.reset();
  if (fit != Fit::None) FitRect();
}

void Label::FitRect() {
  RectTransform& rect = GetRectTransform();
  const Vec2 needed = RenderedSize();
  const Vec2 fitted(Fits(fit, 0) ? needed.x : rect.Width(),
                    Fits(fit, 1) ? needed.y : rect.Height());
  // Ends the round of resizing and measuring once the size settles. The tolerance absorbs
  // rounding.
  if (Distance(fitted, rect.Size()) < 0.01f) return;
  layout.reset();
  rect.SetSize(fitted);
}

}  // namespace holdout
