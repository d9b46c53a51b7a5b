#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_style.h"

namespace holdout {

class TextLayout;

/// Shows a text, by default white with an ink outline and shrunk until it fits.
class Label final : public Graphic {
 public:
  static void Describe(Fields<Label>& fields);

  const std::string& Text() const { return text; }
  /// UTF-8. Setting the text that it already has costs nothing.
  void SetText(std::string_view value);
  float FontSize() const { return size; }
  void SetFontSize(float value);
  void SetRichText(bool value);
  void SetOutlineColor(Color value);

  /// What the text takes as it is shown now, wrapped and shrunk.
  Vec2 RenderedSize() const;
  float RenderedWidth() const { return RenderedSize().x; }
  /// The width of the text at its full size, unwrapped.
  float PreferredWidth() const;
  const TextLayout& Layout() const;

  void Paint(const PaintContext& context) override;

 private:
  void OnCreate() override;
  void OnRectChanged() override;
  TextStyle Style() const;
  void Invalidate();
  void FitRect();

  std::string text;
  float size = TextStyle().size;
  Alignment align;
  bool wrap = false;
  bool shrink = true;
  Fit fit = Fit::None;
  bool uppercase = false;
  bool richText = true;
  float lineSpacing = TextStyle().lineSpacing;
  float outline = TextStyle().outline;
  float shadow = TextStyle().shadow;
  Color outlineColor = TextStyle().outlineColor;

  mutable std::shared_ptr<const TextLayout> layout;
};

}  // namespace holdout
