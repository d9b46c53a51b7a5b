/*
 * Gives content code one way to read, copy, write and walk a field's value that it holds only as a
 * `void*`. `ValueTypeOf<V>` asks `Make` to choose a class from the shape of V, unless V is among
 * the types specialised by hand. Containers and shared pointers reach their parts through
 * `ValueTypeOf` again, and records through `TypeOf`, so nested types are described recursively.
 * The pointers carry no type, so a value must be passed only to the description of its own type.
 */
#pragma once

// The `ValueType` of each kind of field. Include fields.h rather than this.

#include <optional>
#include <type_traits>
#include <vector>

#include "engine/content/handler_link.h"
#include "engine/content/table.h"
#include "engine/content/value_type.h"
#include "engine/math/curve.h"
#include "engine/scene/layers.h"

namespace holdout {

// Declared ahead of its definition because the classes below call it for their elements, while the
// definition needs those classes through `Make`.
template <class V>
const ValueType& ValueTypeOf();

// Compiled once, in value_types.cpp.
template <>
const ValueType& ValueTypeOf<bool>();
// A specialisation has to be declared before its first use, which would otherwise instantiate the
// general template. For `int` that would end in the static_assert of `Make`.
template <>
const ValueType& ValueTypeOf<int>();
template <>
const ValueType& ValueTypeOf<unsigned>();
template <>
const ValueType& ValueTypeOf<std::int64_t>();
template <>
const ValueType& ValueTypeOf<std::uint8_t>();
template <>
const ValueType& ValueTypeOf<float>();
template <>
const ValueType& ValueTypeOf<double>();
template <>
const ValueType& ValueTypeOf<std::string>();
template <>
const ValueType& ValueTypeOf<Vec2>();
template <>
const ValueType& ValueTypeOf<Vec3>();
template <>
const ValueType& ValueTypeOf<Vec4>();
template <>
const ValueType& ValueTypeOf<IVec2>();
template <>
const ValueType& ValueTypeOf<Quat>();
template <>
const ValueType& ValueTypeOf<Color>();
template <>
const ValueType& ValueTypeOf<Rect>();
template <>
const ValueType& ValueTypeOf<Bounds>();
template <>
const ValueType& ValueTypeOf<Curve>();
template <>
const ValueType& ValueTypeOf<Gradient>();
template <>
const ValueType& ValueTypeOf<LayerMask>();
template <>
const ValueType& ValueTypeOf<HandlerLink>();
template <>
const ValueType& ValueTypeOf<DataNode>();
template <>
const ValueType& ValueTypeOf<Ref<SceneObject>>();

namespace value_types {

std::int64_t ReadEnum(const EnumInfo& info, const std::type_info& type, const DataNode& node);
DataNode WriteReference(const Tracked* target);

// The cast is unchecked: `value` must be the address of a V itself, not of a base or derived
// object.
template <class V>
V& As(void* value) {
  return *static_cast<V*>(value);
}
template <class V>
const V& As(const void* value) {
  return *static_cast<const V*>(value);
}

/// Base of the types whose copy is a plain assignment.
template <class V>
class Assignable : public ValueType {
 public:
  explicit Assignable(Kind kind) : ValueType(kind, typeid(V)) {}
  void Copy(void* to, const void* from, const CopyMap&) const override { As<V>(to) = As<V>(from); }
};

// The value passes through a 64-bit integer: `ReadEnum` finds it with the table for E, and the
// cast back to E makes no check of its own.
template <class E>
class EnumType final : public Assignable<E> {
 public:
  EnumType() : Assignable<E>(ValueType::Kind::Enum) {}
  void Read(void* value, const DataNode& node, Loader&) const override {
    As<E>(value) = static_cast<E>(ReadEnum(*Enum(), typeid(E), node));
  }
  DataNode Write(const void* value) const override { return EnumName(As<E>(value)); }
  const EnumInfo* Enum() const override { return &EnumInfoOf<E>(); }
  std::int64_t EnumValue(const void* value) const override {
    return static_cast<std::int64_t>(As<E>(value));
  }
};

template <class V>
class SelfReadingType final : public Assignable<V> {
 public:
  SelfReadingType() : Assignable<V>(ValueType::Kind::Custom) {}
  void Read(void* value, const DataNode& node, Loader&) const override {
    As<V>(value) = V::FromData(node);
  }
  // A type without a const `ToData` gives an empty node, so ask `CanWrite` first to tell that
  // apart from a value that was written.
  DataNode Write([[maybe_unused]] const void* value) const override {
    if constexpr (requires(const V v) { v.ToData(); }) return As<V>(value).ToData();
    return {};
  }
  bool CanWrite() const override {
    return requires(const V v) { v.ToData(); };
  }
};

class RecordType final : public ValueType {
 public:
  RecordType(const std::type_info& cppType, const TypeInfo& (*type)())
      : ValueType(Kind::Record, cppType), type(type) {}
  void Read(void* value, const DataNode& node, Loader& loader) const override;
  void Copy(void* to, const void* from, const CopyMap& map) const override;
  DataNode Write(const void* value) const override;
  const TypeInfo* Record() const override { return &type(); }

 private:
  // Kept as a function and called only on demand. Building the description of a record therefore
  // does not need its fields, which matters when a record holds, say, a list of its own type.
  const TypeInfo& (*type)();
};

/// Lists, tables and optionals, in terms of their element access.
class ContainerType : public ValueType {
 public:
  using ValueType::ValueType;
  void Read(void* value, const DataNode& node, Loader& loader) const override;
  void Copy(void* to, const void* from, const CopyMap& map) const override;
  DataNode Write(const void* value) const override;

 private:
  void ReadTable(void* value, const DataNode& node, Loader& loader) const;
};

template <class V>
class ListType final : public ContainerType {
 public:
  ListType() : ContainerType(Kind::List, typeid(V)) {}
  const ValueType* Element() const override { return &ValueTypeOf<typename V::value_type>(); }
  std::size_t Size(const void* value) const override { return As<V>(value).size(); }
  void Resize(void* value, std::size_t size) const override { As<V>(value).resize(size); }
  // The address holds only until the list is next resized. A `std::vector<bool>` does not fit
  // here, since its elements have no address.
  void* ElementAt(void* value, std::size_t i) const override { return &As<V>(value)[i]; }
};

template <class V>
class TableType final : public ContainerType {
 public:
  TableType() : ContainerType(Kind::Table, typeid(V)) {}
  const ValueType* Element() const override { return &ValueTypeOf<typename V::Value>(); }
  const ValueType* Key() const override { return &ValueTypeOf<typename V::Key>(); }
  std::size_t Size(const void* value) const override { return As<V>(value).rows.size(); }
  // Added rows start with default keys as well as default values, so a caller that grows the table
  // must fill in both `KeyAt` and `ElementAt`. Nothing here looks for duplicate keys.
  void Resize(void* value, std::size_t size) const override { As<V>(value).rows.resize(size); }
  void* ElementAt(void* value, std::size_t i) const override {
    return &As<V>(value).rows[i].second;
  }
  void* KeyAt(void* value, std::size_t i) const override { return &As<V>(value).rows[i].first; }
};

template <class V>
class OptionalType final : public ContainerType {
 public:
  OptionalType() : ContainerType(Kind::Optional, typeid(V)) {}
  const ValueType* Element() const override { return &ValueTypeOf<typename V::value_type>(); }
  std::size_t Size(const void* value) const override { return As<V>(value).has_value(); }
  // Acts as a list of at most one element: resizing to 3 still leaves a `Size` of 1. A value
  // already present is kept, not replaced.
  void Resize(void* value, std::size_t size) const override {
    if (size == 0) As<V>(value).reset();
    if (size > 0 && !As<V>(value)) As<V>(value).emplace();
  }
  // The optional must hold a value, since dereferencing an empty one is undefined; call `Resize`
  // with 1 first.
  void* ElementAt(void* value, std::size_t) const override { return &*As<V>(value); }
};

/// Shared objects stay shared when their holder is copied.
template <class T>
class SharedType final : public Assignable<std::shared_ptr<T>> {
  using Pointer = std::shared_ptr<T>;
  using Plain = std::remove_const_t<T>;
  // True for classes without a loader of their own. These are read field by field, and only these
  // offer a `Record` and an `Element`.
  static constexpr bool kIsDescribed = !HasOwnLoader<Plain>;

 public:
  SharedType() : Assignable<Pointer>(ValueType::Kind::Shared) {}
  void Read(void* value, const DataNode& node, [[maybe_unused]] Loader& loader) const override {
    if (node.IsNull()) {
      As<Pointer>(value) = nullptr;
    } else if constexpr (kIsDescribed) {
      As<Pointer>(value) =
          loader.ReadShared(TypeOf<Plain>(), FolderOf<Plain>(), node).template As<Plain>();
    } else if constexpr (requires { Plain::ReadAsset(node); }) {
      // A string names an asset to load; any other node is taken as the asset itself, written in
      // place.
      As<Pointer>(value) =
          node.IsString() ? Content::Load<Plain>(node.AsString()) : Plain::ReadAsset(node);
    } else {
      As<Pointer>(value) = Content::Load<Plain>(node.AsString());
    }
  }
  DataNode Write(const void* value) const override {
    return As<Pointer>(value) ? DataNode(TypeName(typeid(T))) : DataNode();
  }
  const TypeInfo* Record() const override {
    if constexpr (kIsDescribed) return &TypeOf<Plain>();
    return nullptr;
  }
  // Prefers the path that `Content` knows for this very object. Failing that, an object with a
  // name may pass for the asset of that name, but only if such an asset exists in the folder of
  // its type.
  std::optional<std::string> AssetPath(const void* value) const override {
    const Plain* asset = As<Pointer>(value).get();
    if (std::optional<std::string> path = Content::PathOf(asset)) return path;
    if constexpr (requires(const Plain& named) { std::string(named.Name()); }) {
      // A copy made to be changed while running keeps the name of the file it came from.
      const std::string name(asset != nullptr ? asset->Name() : "");
      if (!name.empty() && Content::HasAsset(FolderOf<Plain>(), name)) return name;
    }
    return std::nullopt;
  }
  const ValueType* Element() const override {
    if constexpr (kIsDescribed) return &ValueTypeOf<Plain>();
    return nullptr;
  }
  std::size_t Size(const void* value) const override { return As<Pointer>(value) != nullptr; }
  void Resize(void* value, std::size_t size) const override {
    if (size == 0) As<Pointer>(value) = nullptr;
    // An object already held is kept. Where there is no record or no `create` function the pointer
    // stays null, so `Size` can still be 0 after a resize to 1.
    if (size == 0 || As<Pointer>(value) || !Record() || !Record()->create) return;
    As<Pointer>(value) = std::static_pointer_cast<T>(Record()->create());
  }
  void* ElementAt(void* value, std::size_t) const override {
    // Drops the const of T. The object may have other holders, and they see whatever is changed
    // through this pointer.
    return const_cast<Plain*>(As<Pointer>(value).get());
  }
};

template <class T>
class ReferenceType final : public ValueType {
 public:
  ReferenceType() : ValueType(Kind::Reference, typeid(Ref<T>)) {}
  void Read(void* value, const DataNode& node, Loader& loader) const override {
    // Lets the loader test candidates by their dynamic type, so that it can pass over objects that
    // are not a T.
    const auto accepts = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
    As<Ref<T>>(value) = dynamic_cast<T*>(loader.ReadReference(node, accepts, typeid(T)));
  }
  // If A refers to B and both are copied, the new A refers to the new B. A target that the map
  // does not know was not copied along, and the reference still leads to the original.
  void Copy(void* to, const void* from, const CopyMap& map) const override {
    Tracked* copy = map.Find(Target(from));
    As<Ref<T>>(to) = copy != nullptr ? Ref<T>(dynamic_cast<T*>(copy)) : As<Ref<T>>(from);
  }
  DataNode Write(const void* value) const override { return WriteReference(Target(value)); }
  const Tracked* Referent(const void* value) const override { return Target(value); }

 private:
  // The cast goes by the object's dynamic type, so nothing here requires T to derive from
  // `Tracked`.
  static const Tracked* Target(const void* value) {
    return dynamic_cast<const Tracked*>(As<Ref<T>>(value).Get());
  }
};

template <class V, template <class...> class Family>
inline constexpr bool kIsA = false;
// The pack also takes in default arguments, such as the allocator of a `std::vector<int>`.
template <template <class...> class Family, class... Args>
inline constexpr bool kIsA<Family<Args...>, Family> = true;

// Exists to deduce T from the type of the pointer, which is null and never followed.
template <class T>
ReferenceType<T> MakeReferenceType(const Ref<T>*) {
  return {};
}

// The order decides where several tests fit: a class with both `FromData` and `rows` reads itself.
// A `std::vector<float>` gives a `ListType`, and a class that matches nothing else becomes a
// record. Discarded branches do not count towards the return type, which is why each can return a
// different class.
template <class V>
auto Make() {
  if constexpr (std::is_enum_v<V>) {
    return EnumType<V>();
  } else if constexpr (kIsA<V, Ref>) {
    return MakeReferenceType(static_cast<const V*>(nullptr));
  } else if constexpr (kIsA<V, std::vector>) {
    return ListType<V>();
  } else if constexpr (kIsA<V, std::optional>) {
    return OptionalType<V>();
  } else if constexpr (kIsA<V, std::shared_ptr>) {
    return SharedType<typename V::element_type>();
  } else if constexpr (requires(const DataNode& node) { V::FromData(node); }) {
    return SelfReadingType<V>();
  } else if constexpr (requires(V table) { table.rows.front().second; }) {
    return TableType<V>();
  } else {
    static_assert(std::is_class_v<V>, "This type cannot be a field");
    return RecordType(typeid(V), &TypeOf<V>);
  }
}

}  // namespace value_types

template <class V>
const ValueType& ValueTypeOf() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference and compare addresses.
  static const auto type = value_types::Make<V>();
  return type;
}

}  // namespace holdout
