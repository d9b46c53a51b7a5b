#pragma once

#include <bit>

#include "engine/content/value_types.h"

namespace holdout {

/// The list in which a class names its authored fields, once, for loading, copying and printing:
///
///     void Lantern::Describe(Fields<Lantern>& fields) {
///       Prop::Describe(fields);  // When the base has fields.
///       fields.Add("glow", &Lantern::glow).Required();
///       fields.Handler("OnTapped", &Lantern::OnTapped);
///     }
///
/// A class that adds nothing inherits its base's `Describe`. A field is a bool, number, string,
/// `enum class`, vector, `Quat`, `Color`, `Rect`, `Bounds`, `Curve`, `Gradient`, `LayerMask`,
/// `HandlerLink`, `DataNode`, `Ref`, another described class, a class with
/// `static V FromData(const DataNode&)`, or a std::vector, std::optional, std::shared_ptr or
/// `Table` of those. The field's type must be complete where `Describe` is defined.
///
/// An asset or record with a public `OnLoaded()` gets it once its file has been read; throwing
/// there is a content error. It is not repeated for copies, which get described fields only.
template <class T>
class Fields {
 public:
  Fields(TypeInfo& type, std::ptrdiff_t offset) : type(type), offset(offset) {}

  template <class V, class Owner>
  FieldInfo& Add(std::string_view name, V Owner::*member) {
    FieldInfo& field = type.fields.emplace_back();
    field.name = name;
    field.offset = offset + OffsetOf<V>(member);
    field.valueType = &ValueTypeOf<V>;
    return field;
  }

  /// Lets content name a method that takes nothing or an index.
  template <class Method>
  void Handler(std::string_view name, Method method) {
    const auto call = [method, offset = offset](void* whole, [[maybe_unused]] int index) {
      T& object = *reinterpret_cast<T*>(static_cast<char*>(whole) + offset);
      if constexpr (std::is_invocable_v<Method, T&, int>) {
        std::invoke(method, object, index);
      } else {
        std::invoke(method, object);
      }
    };
    type.handlers.push_back({std::string(name), call});
  }

  /// The same list, as a base class sees it.
  template <class Base>
  requires(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>) operator Fields<Base>&() {
    const auto start = std::bit_cast<char Base::*>(std::ptrdiff_t{0});
    const auto view = std::make_shared<Fields<Base>>(type, offset + OffsetOf<char>(start));
    baseViews.push_back(view);
    return *view;
  }

 private:
  /// On every platform we build for, a pointer to a data member is its offset.
  template <class V>
  static std::ptrdiff_t OffsetOf(V T::*member) {
    return std::bit_cast<std::ptrdiff_t>(member);
  }

  TypeInfo& type;
  std::ptrdiff_t offset;
  std::vector<std::shared_ptr<void>> baseViews;
};

/// An override, even a private one, hides the empty hook of `Component`.
template <class T>
constexpr std::uint8_t FrameHooksOf() {
  using Inherited = void (Component::*)();
  std::uint8_t hooks = 0;
  if (!requires { requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>; }) {
    hooks |= kPhysicsStepHook;
  }
  if (!requires { requires std::same_as<decltype(&T::OnUpdate), Inherited>; }) {
    hooks |= kUpdateHook;
  }
  if (!requires { requires std::same_as<decltype(&T::OnLateUpdate), Inherited>; }) {
    hooks |= kLateUpdateHook;
  }
  if (!requires { requires std::same_as<decltype(&T::OnPoseChanged), Inherited>; }) {
    hooks |= kPoseHook;
  }
  return hooks;
}

template <class T>
TypeInfo DescribeType() {
  TypeInfo type;
  type.name = TypeName(typeid(T));
  type.cppType = &typeid(T);
  type.throwPointer = [](void* object) { throw static_cast<T*>(object); };
  if constexpr (std::is_base_of_v<Component, T>) {
    type.frameHooks = FrameHooksOf<T>();
    type.watchesVisibility = !requires {
      requires std::same_as<decltype(&T::OnBecameVisible), void (Component::*)()>;
      requires std::same_as<decltype(&T::OnBecameInvisible), void (Component::*)()>;
    };
    if constexpr (std::is_default_constructible_v<T>) {
      type.createComponent = []() -> Component* { return new T(); };
    }
  } else if constexpr (std::is_default_constructible_v<T>) {
    type.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
  }
  if constexpr (requires(T object) { object.OnLoaded(); }) {
    type.onLoaded = [](void* object) { static_cast<T*>(object)->OnLoaded(); };
  }
  Fields<T> fields(type, 0);
  if constexpr (requires { T::Describe(fields); }) T::Describe(fields);
  return type;
}

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo type = DescribeType<T>();
  return type;
}

/// A value from content's notation; throws `ContentError`.
template <class V>
V FromData(const DataNode& node) {
  V value{};
  ValueTypeOf<V>().Read(&value, node);
  return value;
}

template <class V>
DataNode ToData(const V& value) {
  return ValueTypeOf<V>().Write(&value);
}

/// Reads a whole content file, such as "models/crate.json", into a value; for asset loaders.
void ReadContentFile(std::string_view file, const ValueType& type, void* value);
template <class V>
V ReadContentFile(std::string_view file) {
  V value{};
  ReadContentFile(file, ValueTypeOf<V>(), &value);
  return value;
}

}  // namespace holdout
