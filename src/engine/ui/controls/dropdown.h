#pragma once

#include <string>
#include <vector>

#include "engine/content/handler_link.h"
#include "engine/scene/event.h"
#include "engine/ui/controls/control.h"

namespace holdout {

class Button;
class Label;

/// Shows one of several texts, and opens a list of them all when clicked.
class Dropdown final : public Control, public IPointerClickHandler {
 public:
  static void Describe(Fields<Dropdown>& fields);

  /// Also raised by `SetValue`. The handler `onChanged` gets the index.
  Event<int> OnValueChanged;

  const std::vector<std::string>& Options() const { return options; }
  void SetOptions(std::vector<std::string> texts);
  /// The index of the chosen option; clamped to the list.
  int Value() const { return value; }
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  bool IsOpen() const;
  void Open();
  void Close();
  void OnPointerClick(const PointerData& pointer) override;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void AddItem(int index);
  void KeepListOnScreen();

  std::vector<std::string> options;
  int value = 0;
  Ref<Label> caption;
  Ref<RectTransform> list;  ///< Active while open.
  /// An inactive row of the list, copied for each option. Its child "Chosen" marks the value.
  Ref<Button> item;
  HandlerLink onChanged;

  std::vector<Ref<SceneObject>> items;
  Vec2 listPosition{0};
};

}  // namespace holdout
