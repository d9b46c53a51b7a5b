#pragma once

#include <memory>

#include "engine/content/data_node.h"
#include "engine/scene/component.h"

namespace holdout {

class Dropdown;
class InputField;
class Label;
class Toggle;
struct FieldInfo;

/// A row that edits one field of a settings asset: a number, a flag or an enumeration.
class GlobalSettingsScreenField final : public Component {
 public:
  static void Describe(Fields<GlobalSettingsScreenField>& fields);

  void Init(const FieldInfo& field, std::shared_ptr<void> asset);
  /// From the asset to the row.
  void Refresh();
  /// From the row to the asset. A text that is no number leaves the field as it is.
  void SetValue();

 private:
  /// Null when the row holds nothing that fits the field.
  DataNode GetUIElementValue() const;

  Ref<Label> label;
  Ref<InputField> floatField;
  Ref<InputField> intField;
  Ref<Toggle> toggle;
  Ref<Dropdown> dropdownField;

  const FieldInfo* fieldInfo = nullptr;
  std::shared_ptr<void> referenceObject;
  int shownOption = 0;
};

}  // namespace holdout
