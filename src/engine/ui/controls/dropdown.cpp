/*
 * Keeps an index into a list of texts, shows the chosen text as the caption and makes one row per
 * option when opened. `items` holds those rows and is also the open state, so there is no separate
 * flag to keep in step. A click on a row closes the list and then goes through `SetValue`, which
 * notifies only if the clamped index differs from the old one.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout_group.h"

namespace holdout {

void Dropdown::Describe(Fields<Dropdown>& fields) {
  Control::Describe(fields);
  fields.Add("options", &Dropdown::options);
  fields.Add("value", &Dropdown::value);
  fields.Add("caption", &Dropdown::caption).Required();
  fields.Add("list", &Dropdown::list).Required();
  fields.Add("item", &Dropdown::item).Required();
  fields.Add("onChanged", &Dropdown::onChanged);
  fields.Handler("Close", &Dropdown::Close);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
  // Open rows carry indices into the old texts, so they go before the texts do.
  Close();
  options = std::move(texts);
  SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int index) {
  const int before = value;
  SetValueWithoutNotify(index);
  if (value == before) return;
  onChanged.InvokeWith(value);
  OnValueChanged(value);
}

// With three options, 7 becomes 2 and -1 becomes 0.
void Dropdown::SetValueWithoutNotify(int index) {
  // Without options the index is kept for those that are still to come.
  value = options.empty() ? std::max(index, 0) : Clamp<int>(index, 0, options.size() - 1);
  caption->SetText(options.empty() ? "" : options[value]);
}

bool Dropdown::IsOpen() const { return !items.empty(); }

void Dropdown::Open() {
  if (IsOpen() || options.empty()) return;
  for (int i = 0; i < std::ssize(options); ++i) AddItem(i);
  // Saved before `KeepListOnScreen` shifts the list, so that `Close` can put it back.
  listPosition = list->AnchoredPosition();
  list->Object().SetActive(true);
  // The new rows must be arranged first, or the overhang would be measured on the old layout.
  LayoutGroup::ArrangeAll();
  KeepListOnScreen();
}

void Dropdown::Close() {
  if (!IsOpen() || !list) return;
  list->Object().SetActive(false);
  list->SetAnchoredPosition(listPosition);
  for (SceneObject* row : items) {
    if (row != nullptr) row->SetActive(false);
    Destroy(row);
  }
  items.clear();
}

void Dropdown::OnPointerClick(const PointerData&) {
  if (IsInteractable()) Open();
}

void Dropdown::OnCreate() {
  Control::OnCreate();
  SetValueWithoutNotify(value);
}

void Dropdown::OnDisable() {
  Control::OnDisable();
  Close();
}

void Dropdown::AddItem(int index) {
  Button& row = Instantiate(*item, item->Object().Parent());
  items.emplace_back(row.Object());
  if (Label* label = row.GetComponentInChildren<Label>()) label->SetText(options[index]);
  if (SceneObject* mark = row.Object().Find("Chosen")) mark->SetActive(index == value);
  row.OnClick.Subscribe(this, [this, index] {
    Close();
    SetValue(index);
  });
  row.Object().SetActive(true);
}

void Dropdown::KeepListOnScreen() {
  const Canvas* canvas = list->RootCanvas();
  const float overhang = -list->ScreenRect().y;
  if (canvas == nullptr || overhang <= 0) return;
  // The overhang is in screen pixels: 30 of them at a scale factor of 2 raise the list by 15.
  list->Object().SetPosition(list->Position() + kUp * overhang / canvas->ScaleFactor());
}

}  // namespace holdout
