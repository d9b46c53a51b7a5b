#pragma once

#include <variant>

#include "engine/content/fields.h"

namespace holdout {

enum class SerializedType {
  Boolean = 1,
  Integer = 2,
  Float = 3,
  String = 4,
  ObjectReference = 5,
  Vector2 = 6,
  Vector3 = 7,
  Vector4 = 8,
  Rect = 9,
  AnimationCurve = 10,
  Bounds = 11,
  Gradient = 12,
  Quaternion = 13,
  Generic = 14,
};

/// A named value of one of a few simple types.
class SerializedValue {
 public:
  /// In the order of `SerializedType`; the first is no value.
  using Any =
      std::variant<std::monostate, bool, int, float, std::string, Ref<SceneObject>, Vec2, Vec3>;

  static void Describe(Fields<SerializedValue>& fields);

  SerializedValue() = default;
  SerializedValue(const Any& value, std::string name);

  /// No value for the types from `Vector4` on, which also ignore what is set.
  Any Value() const;
  /// Throws for a value of another type than `parameterType`.
  void SetValue(const Any& value);

  SerializedType parameterType = SerializedType::Generic;
  std::string parameterName;

 private:
  template <class Self, class Visitor>
  static void VisitField(Self& self, Visitor visit);

  bool boolValue = false;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
  Ref<SceneObject> objectValue;
  Vec2 vector2Value{0, 0};
  Vec3 vector3Value = kZero;
};

/// A value of any type, stored as typed JSON beside the name of its type.
class JSONSerializedValue {
 public:
  static void Describe(Fields<JSONSerializedValue>& fields);

  template <class T>
  void SetValue(const T& value) {
    Store(ValueTypeOf<T>(), &value);
  }
  /// Empty when it holds nothing, or something else.
  template <class T>
  std::optional<T> Value() const {
    T value{};
    return Restore(ValueTypeOf<T>(), &value) ? std::optional(value) : std::nullopt;
  }

 private:
  void Store(const ValueType& valueType, const void* value);
  bool Restore(const ValueType& valueType, void* value) const;

  std::string json;
  std::string type;
};

/// One field in which a component differs from another.
struct SerializedField {
  static void Describe(Fields<SerializedField>& fields);

  /// Does nothing to a component without that field, or with one that the value does not fit.
  void ApplyValue(Component* target) const;

  std::string field;
  std::string jsonValue;
};

/// Finds and compares the fields of components that carry a marker.
class SerializeUtility {
 public:
  static const FieldInfo* GetDeepField(const TypeInfo& type, std::string_view name) {
    return type.FindField(name);
  }

  /// Their values as typed JSON, by name.
  static Table<std::string, std::string> FindFields(Component& component,
                                                    const std::type_info& marker);
  static std::vector<SerializedField> DiffFields(Component& reference, Component& changed,
                                                 const std::type_info& marker);
};

}  // namespace holdout
