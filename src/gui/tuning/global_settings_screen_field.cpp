/*
 * Ties one field of a settings object, known only through its type description, to the input that
 * suits its kind. Init chooses the input and fills it through Refresh; SetValue takes the edited
 * value back by way of GetUIElementValue. Between the two sides a value travels as a DataNode.
 * Init has to run first, since the other methods use the field and object it stores.
 */
#include "gui/tuning/global_settings_screen_field.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/system/number_text.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/label.h"

namespace holdout {

using Kind = ValueType::Kind;

void GlobalSettingsScreenField::Describe(Fields<GlobalSettingsScreenField>& fields) {
  fields.Add("label", &GlobalSettingsScreenField::label).Required();
  fields.Add("floatField", &GlobalSettingsScreenField::floatField).Required();
  fields.Add("intField", &GlobalSettingsScreenField::intField).Required();
  fields.Add("toggle", &GlobalSettingsScreenField::toggle).Required();
  fields.Add("dropdownField", &GlobalSettingsScreenField::dropdownField).Required();
}

void GlobalSettingsScreenField::Init(const FieldInfo& field, std::shared_ptr<void> asset) {
  // Only the address is kept, so the description must outlive the row. The object is shared and
  // stays alive with the row.
  fieldInfo = &field;
  referenceObject = std::move(asset);
  label->SetText(field.name);

  const Kind kind = field.Type().kind;
  // At most one input stays active. A field of another kind shows its label alone, and SetValue
  // leaves it untouched.
  floatField->Object().SetActive(kind == Kind::Real);
  intField->Object().SetActive(kind == Kind::Integer);
  toggle->Object().SetActive(kind == Kind::Bool);
  dropdownField->Object().SetActive(kind == Kind::Enum);
  if (kind == Kind::Enum) {
    std::vector<std::string> names;
    // The options keep the order of the entries, because Refresh uses an entry's position as the
    // option to select.
    for (const EnumInfo::Entry& entry : field.Type().Enum()->Entries()) names.push_back(entry.name);
    dropdownField->SetOptions(std::move(names));
  }
  Refresh();
}

void GlobalSettingsScreenField::Refresh() {
  const ValueType& type = fieldInfo->Type();
  const void* value = fieldInfo->In(referenceObject.get());
  switch (type.kind) {
    case Kind::Bool:
      // Here Write turns the field's memory into a node; Read, in SetValue, goes the other way.
      return toggle->SetOn(type.Write(value).AsBool());
    case Kind::Integer:
      return intField->SetText(std::to_string(type.Write(value).AsInteger()));
    case Kind::Real:
      return floatField->SetText(NumberText(type.Write(value).AsFloat()));
    case Kind::Enum: {
      const auto& entries = type.Enum()->Entries();
      const auto entry = std::ranges::find(entries, type.EnumValue(value), &EnumInfo::Entry::value);
      // A value that matches no entry gives the position past the last, such as 3 for three
      // entries. What the list made of it is then read back into shownOption.
      dropdownField->SetValue(static_cast<int>(entry - entries.begin()));
      shownOption = dropdownField->Value();
      return;
    }
    default:
      return;
  }
}

void GlobalSettingsScreenField::SetValue() {
  const DataNode value = GetUIElementValue();
  if (!value.IsNull()) fieldInfo->Type().Read(fieldInfo->In(referenceObject.get()), value);
}

DataNode GlobalSettingsScreenField::GetUIElementValue() const {
  switch (fieldInfo->Type().kind) {
    case Kind::Bool:
      return toggle->IsOn();
    case Kind::Integer: {
      // There is no range check here: whatever parses as an integer goes to the asset.
      const std::optional<int> number = ParseInt(intField->Text());
      return number ? DataNode(*number) : DataNode();
    }
    case Kind::Real: {
      const std::optional<float> number = ParseFloat(floatField->Text());
      // An infinity or NaN would parse as a number, so it is turned away like unreadable text.
      return number && std::isfinite(*number) ? DataNode(*number) : DataNode();
    }
    case Kind::Enum:
      // The list cannot show a mix of flags, so it must not overwrite one unasked.
      if (dropdownField->Value() == shownOption) return {};
      // The entry goes to the asset by name, not by number. A selection outside the list makes
      // at() throw.
      return dropdownField->Options().at(dropdownField->Value());
    default:
      return {};
  }
}

}  // namespace holdout
