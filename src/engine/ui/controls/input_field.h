#pragma once

#include <string>
#include <string_view>

#include "engine/content/handler_link.h"
#include "engine/scene/event.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/widget.h"

namespace holdout {

class Label;

/// One line of text to type into. A press on it starts the typing; Enter, Escape or a press
/// anywhere else ends it.
class InputField final : public Widget, public IPointerDownHandler {
 public:
  enum class ContentType { Text, Integer, Decimal };

  static void Describe(Fields<InputField>& fields);

  /// Also raised by `SetText`.
  Event<const std::string&> OnValueChanged;
  Event<const std::string&> OnEndEdit;

  const std::string& Text() const { return text; }
  /// Taken as it is: the limit and the content type only restrict typing.
  void SetText(std::string_view value);

  bool IsFocused() const { return focused; }
  void Focus();
  void Unfocus();
  void OnPointerDown(const PointerData& pointer) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;
  bool ShouldEndEditing() const;
  void ApplyKeys(std::u32string& letters);
  bool Accepts(char32_t letter, const std::u32string& letters) const;
  void MoveCaret(int index);
  void Show();

  std::string text;
  int characterLimit = 0;  ///< 0 for none.
  ContentType contentType = ContentType::Text;
  Ref<Label> label;
  Ref<SceneObject> placeholder;
  Ref<RectTransform> caret;  ///< A child of the label.
  HandlerLink onSubmit;      ///< Called for Enter.

  bool focused = false;
  int caretIndex = 0;
  float blinkStart = 0;
};

}  // namespace holdout
