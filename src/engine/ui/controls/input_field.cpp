/*
 * Edits a UTF-8 string by decoding it to code points, applying the frame's keys to that copy and
 * storing the result through `SetText`. `caretIndex` counts code points, not bytes, and names the
 * gap before the letter with that index. Focus takes the keys for typing, and each way of losing
 * it gives them back exactly once. `blinkStart` serves both the blinking and the test for a focus
 * gained in this very frame.
 */
#include "engine/ui/controls/input_field.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/system/time.h"
#include "engine/ui/label.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/utf8.h"

namespace holdout {
namespace {

constexpr float kBlinkPeriod = 1;

}  // namespace

void InputField::Describe(Fields<InputField>& fields) {
  fields.Add("text", &InputField::text);
  fields.Add("characterLimit", &InputField::characterLimit);
  fields.Add("contentType", &InputField::contentType);
  fields.Add("label", &InputField::label).Required();
  fields.Add("placeholder", &InputField::placeholder);
  fields.Add("caret", &InputField::caret);
  fields.Add("onSubmit", &InputField::onSubmit);
}

void InputField::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  // A shorter text pulls the caret back to its end, since `ApplyKeys` inserts and erases at this
  // index.
  caretIndex = std::min<int>(caretIndex, DecodeUtf8(text).size());
  Show();
  OnValueChanged(text);
}

void InputField::Focus() {
  if (!focused) InputFeed::TakeKeysForTyping();
  focused = true;
  MoveCaret(DecodeUtf8(text).size());
  Show();
}

void InputField::Unfocus() {
  if (!focused) return;
  focused = false;
  InputFeed::GiveKeysBack();
  Show();
  OnEndEdit(text);
}

// The caret starts at the end and steps left while the press lies before the middle of the letter
// on its left. With gaps at 0, 10 and 20, a press at 12 passes the middle at 15 but not the one at
// 5, so the caret stops at 1.
void InputField::OnPointerDown(const PointerData& pointer) {
  Focus();
  const RectTransform& box = label->GetRectTransform();
  const float x = box.ScreenToLocal(pointer.position).x - box.GetRect().x;
  const TextLayout& layout = label->Layout();
  while (caretIndex > 0 &&
         x < (layout.GapBefore(caretIndex - 1) + layout.GapBefore(caretIndex)) / 2) {
    --caretIndex;
  }
}

void InputField::OnCreate() {
  Widget::OnCreate();
  label->SetRichText(false);
  Show();
}

void InputField::OnUpdate() {
  if (!focused) return;
  const std::u32string before = DecodeUtf8(text);
  std::u32string letters = before;
  ApplyKeys(letters);
  if (letters != before) SetText(EncodeUtf8(letters));
  // Needed even without a key, because the caret blinks with time.
  Show();

  // Editing ends before the submission, so `OnEndEdit` is raised ahead of `onSubmit`. Escape also
  // keeps the typed text.
  if (ShouldEndEditing()) Unfocus();
  if (Input::GetTypingKeyDown(Key::Enter)) onSubmit.Invoke();
}

void InputField::OnDisable() {
  // Gives the keys back as `Unfocus` does, but without raising `OnEndEdit`.
  if (std::exchange(focused, false)) InputFeed::GiveKeysBack();
  if (label) Show();
}

bool InputField::ShouldEndEditing() const {
  const auto pressesElsewhere = [this](const PointerEvent& event) {
    return event.type == PointerEvent::Type::Down &&
           !GetRectTransform().ContainsScreenPoint(event.position);
  };
  // The press that made someone call `Focus` is no reason to end.
  const bool justFocused = blinkStart == Time::UnscaledNow();
  return Input::GetTypingKeyDown(Key::Enter) || Input::GetTypingKeyDown(Key::Escape) ||
         (!justFocused && std::ranges::any_of(Input::PointerEvents(), pressesElsewhere));
}

void InputField::ApplyKeys(std::u32string& letters) {
  for (const char32_t letter : DecodeUtf8(Input::TypedText())) {
    // Tested against the letters inserted so far, so a burst of typing cannot pass the limit.
    if (!Accepts(letter, letters)) continue;
    letters.insert(caretIndex, 1, letter);
    MoveCaret(caretIndex + 1);
  }
  if (Input::GetTypingKeyRepeat(Key::Backspace) && caretIndex > 0) {
    // Stepping back first makes the caret index that of the letter to remove.
    MoveCaret(caretIndex - 1);
    letters.erase(caretIndex, 1);
  }
  // With the caret at the end this erases nothing; `erase` accepts an index equal to the length.
  if (Input::GetTypingKeyRepeat(Key::Delete)) letters.erase(caretIndex, 1);

  const int end = letters.size();
  if (Input::GetTypingKeyRepeat(Key::Left)) MoveCaret(std::max(caretIndex - 1, 0));
  if (Input::GetTypingKeyRepeat(Key::Right)) MoveCaret(std::min(caretIndex + 1, end));
  if (Input::GetTypingKeyDown(Key::Home)) MoveCaret(0);
  if (Input::GetTypingKeyDown(Key::End)) MoveCaret(end);
}

bool InputField::Accepts(char32_t letter, const std::u32string& letters) const {
  if (letter < U' ' || (characterLimit > 0 && std::ssize(letters) >= characterLimit)) return false;
  if (contentType == ContentType::Text) return true;
  // Nothing goes in front of a minus sign: with the caret at 0 in "-5", a 3 is refused.
  if (caretIndex == 0 && letters.starts_with(U'-')) return false;
  if (letter == U'-') return caretIndex == 0;
  if (letter == U'.')
    return contentType == ContentType::Decimal && letters.find(U'.') == letters.npos;
  return U'0' <= letter && letter <= U'9';
}

// Restarting the blink keeps the caret visible while it moves.
void InputField::MoveCaret(int index) {
  caretIndex = index;
  blinkStart = Time::UnscaledNow();
}

void InputField::Show() {
  label->SetText(text);
  if (placeholder) placeholder->SetActive(text.empty());
  if (!caret) return;
  const float blink = Repeat(Time::UnscaledNow() - blinkStart, kBlinkPeriod);
  caret->Object().SetActive(focused && blink < kBlinkPeriod / 2);
  if (!focused) return;
  const Rect box = label->GetRectTransform().GetRect();
  caret->Object().SetLocalPosition(
      {box.x + label->Layout().GapBefore(caretIndex), box.Center().y, 0});
}

}  // namespace holdout
