/*
 * Builds a popup from a template and reports which button was pressed. Show fills in the texts,
 * stores the callback and clones a button for each label; a press leads to Choose, which destroys
 * the panel and passes the slot on. OnClose destroys it without a call.
 */
#include "app/desktop/native_popup_panel.h"

#include "engine/content/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"

namespace holdout {
namespace {

constexpr int kPositiveSlot = 0;

}  // namespace

void NativePopupPanel::Describe(Fields<NativePopupPanel>& fields) {
  fields.Add("title", &NativePopupPanel::title).Required();
  fields.Add("message", &NativePopupPanel::message).Required();
  fields.Add("closeButton", &NativePopupPanel::closeButton).Required();
  fields.Add("buttonRow", &NativePopupPanel::buttonRow).Required();
  fields.Add("plainButton", &NativePopupPanel::plainButton).Required();
  fields.Add("boldButton", &NativePopupPanel::boldButton).Required();
  fields.Handler("OnClose", &NativePopupPanel::OnClose);
}

void NativePopupPanel::Show(Request request) {
  auto& panel = Instantiate(Content::Template<NativePopupPanel>("platform/native_popup"));
  panel.title->SetText(request.title);
  panel.message->SetText(request.message);
  panel.closeButton->SetActive(request.isCancelable);
  panel.onButton = std::move(request.onButton);
  // Backwards, so that the positive button ends up on the right.
  for (int slot = static_cast<int>(request.labels.size()) - 1; slot >= 0; --slot) {
    // Skipping keeps the slot numbers: with the middle label null, the buttons are still 2 and 0,
    // so the caller can tell which was pressed.
    if (!request.labels[slot]) continue;
    const bool isBold = slot == kPositiveSlot && request.isBoldAcceptButton;
    panel.AddButton(slot, *request.labels[slot], isBold ? *panel.boldButton : *panel.plainButton);
  }
}

void NativePopupPanel::AddButton(int slot, const std::string& text, const SceneObject& look) {
  SceneObject& button = Instantiate(look, buttonRow);
  button.GetComponentInChildren<Label>()->SetText(text);
  button.GetComponent<Button>()->OnClick.Subscribe(this, [this, slot] { Choose(slot); });
}

void NativePopupPanel::Choose(int slot) {
  Destroy(Object());
  // Emptying onButton before the call means that a second press finds no callback and cannot
  // answer twice.
  if (const auto callback = std::exchange(onButton, {})) callback(slot);
}

}  // namespace holdout
