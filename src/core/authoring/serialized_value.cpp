/*
 * Keeps values in a form that can be saved and put back later. SerializedValue has one slot for
 * each of a few simple types, while JSONSerializedValue holds JSON text and a type name.
 * SerializeUtility turns the marked fields of a component into JSON and compares two components by
 * it. Each difference becomes a SerializedField, which ApplyValue can write into another
 * component.
 */
#include "core/authoring/serialized_value.h"

#include "core/debug/custom_debug.h"
#include "core/json/json_convert.h"

namespace holdout {

void SerializedValue::Describe(Fields<SerializedValue>& fields) {
  fields.Add("boolValue", &SerializedValue::boolValue);
  fields.Add("intValue", &SerializedValue::intValue);
  fields.Add("floatValue", &SerializedValue::floatValue);
  fields.Add("stringValue", &SerializedValue::stringValue);
  fields.Add("objectValue", &SerializedValue::objectValue);
  fields.Add("vector2Value", &SerializedValue::vector2Value);
  fields.Add("vector3Value", &SerializedValue::vector3Value);
  fields.Add("parameterType", &SerializedValue::parameterType);
  fields.Add("parameterName", &SerializedValue::parameterName);
}

// The variant index is used directly as the enum value: a float is alternative 3, and `Float` is
// 3. The order of `Any` and the numbers of `SerializedType` must therefore change together. The
// type has to be set before SetValue, which picks the slot by it.
SerializedValue::SerializedValue(const Any& value, std::string name)
    : parameterType(static_cast<SerializedType>(value.index())), parameterName(std::move(name)) {
  if (value.index() == 0) throw std::invalid_argument("A serialized value needs a type");
  SetValue(value);
}

// Serves both reading and writing: `Self` is const when called from Value and mutable from
// SetValue. At most one test matches, so the visitor runs once or not at all.
template <class Self, class Visitor>
void SerializedValue::VisitField(Self& self, Visitor visit) {
  const SerializedType type = self.parameterType;
  if (type == SerializedType::Boolean) visit(self.boolValue);
  if (type == SerializedType::Integer) visit(self.intValue);
  if (type == SerializedType::Float) visit(self.floatValue);
  if (type == SerializedType::String) visit(self.stringValue);
  if (type == SerializedType::ObjectReference) visit(self.objectValue);
  if (type == SerializedType::Vector2) visit(self.vector2Value);
  if (type == SerializedType::Vector3) visit(self.vector3Value);
}

SerializedValue::Any SerializedValue::Value() const {
  Any value;
  VisitField(*this, [&]<class T>(const T& field) { value.emplace<T>(field); });
  return value;
}

void SerializedValue::SetValue(const Any& value) {
  // `std::get` converts nothing: an int given to a `Float` value throws `std::bad_variant_access`,
  // and the slot keeps what it had.
  VisitField(*this, [&]<class T>(T& field) { field = std::get<T>(value); });
}

void JSONSerializedValue::Describe(Fields<JSONSerializedValue>& fields) {
  fields.Add("json", &JSONSerializedValue::json);
  fields.Add("type", &JSONSerializedValue::type);
}

void JSONSerializedValue::Store(const ValueType& valueType, const void* value) {
  type = TypeName(valueType.cppType);
  json = JSONSerializer::Serialize(valueType, value);
}

bool JSONSerializedValue::Restore(const ValueType& valueType, void* value) const {
  // An empty type name matches any requested type; otherwise the names must be equal, so a stored
  // int is not read as a float. The parser runs only after both checks, so a mismatch or empty
  // text leaves `value` untouched.
  const bool fits = type.empty() || type == TypeName(valueType.cppType);
  return fits && !json.empty() && JSONParser::Parse(json, valueType, value);
}

void SerializedField::Describe(Fields<SerializedField>& fields) {
  fields.Add("field", &SerializedField::field);
  fields.Add("jsonValue", &SerializedField::jsonValue);
}

void SerializedField::ApplyValue(Component* target) const {
  // The target is tested first because its type is read through the pointer. The parser's result
  // is dropped, so the caller does not learn whether the value was applied.
  const FieldInfo* info =
      target ? SerializeUtility::GetDeepField(target->GetType(), field) : nullptr;
  if (info != nullptr) JSONParser::Parse(jsonValue, info->Type(), info->In(WholeObject(*target)));
}

Table<std::string, std::string> SerializeUtility::FindFields(Component& component,
                                                             const std::type_info& marker) {
  Table<std::string, std::string> values;
  for (const FieldInfo& field : component.GetType().fields) {
    // Compares exact types: a marker derived from the wanted one does not match.
    const auto isMarker = [&](const std::any& candidate) { return candidate.type() == marker; };
    if (std::ranges::none_of(field.markers, isMarker)) continue;
    values[field.name] = JSONSerializer::Serialize(field.Type(), field.In(WholeObject(component)));
  }
  return values;
}

std::vector<SerializedField> SerializeUtility::DiffFields(Component& reference, Component& changed,
                                                          const std::type_info& marker) {
  const Table<std::string, std::string> before = FindFields(reference, marker);
  std::vector<SerializedField> differences;
  for (const auto& [name, json] : FindFields(changed, marker)) {
    // Compares JSON text, not values, and skips fields that the reference lacks. With 1 in the
    // reference and 2 in the changed component, the entry holds the JSON of 2, so applying it to
    // the reference brings it in line with the changed one.
    if (!before.Contains(name) || before.At(name) == json) continue;
    differences.push_back({name, json});
    CustomDebug::Log("{} : {}", name, json);
  }
  return differences;
}

}  // namespace holdout
