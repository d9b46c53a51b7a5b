#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace holdout {

class Component;
class ValueType;

/// The hooks that cost something per frame or per move, and so run only where overridden.
enum FrameHook : std::uint8_t {
  kPhysicsStepHook = 1,
  kUpdateHook = 2,
  kLateUpdateHook = 4,
  kPoseHook = 8,
};

/// One described field.
struct FieldInfo {
  std::string name;
  std::ptrdiff_t offset = 0;
  /// A function, so that a record may hold a list of itself.
  const ValueType& (*valueType)() = nullptr;
  bool required = false;
  std::vector<std::any> markers;

  const ValueType& Type() const { return valueType(); }
  void* In(void* object) const { return static_cast<char*>(object) + offset; }
  const void* In(const void* object) const { return static_cast<const char*>(object) + offset; }

  /// Loading fails when content leaves the field out.
  FieldInfo& Required() {
    required = true;
    return *this;
  }
  /// Attaches any value for tools to find.
  template <class Marker>
  FieldInfo& Mark(Marker marker) {
    markers.emplace_back(std::move(marker));
    return *this;
  }
  template <class Marker>
  const Marker* FindMarker() const {
    for (const std::any& marker : markers) {
      if (const Marker* match = std::any_cast<Marker>(&marker)) return match;
    }
    return nullptr;
  }
};

/// A method that content may name: for a button or a clip event.
struct HandlerInfo {
  std::string name;
  std::function<void(void* object, int index)> call;
};

/// What `Describe` says about a class. Objects are passed as pointers to the whole object.
class TypeInfo {
 public:
  /// Without the namespace: "Weapon", "Weapon::Settings".
  std::string name;
  const std::type_info* cppType = nullptr;
  /// Those of the bases come first.
  std::vector<FieldInfo> fields;
  std::vector<HandlerInfo> handlers;

  /// Null for abstract classes.
  std::shared_ptr<void> (*create)() = nullptr;
  Component* (*createComponent)() = nullptr;
  /// Null without an `OnLoaded`.
  void (*onLoaded)(void* object) = nullptr;
  void (*throwPointer)(void* object) = nullptr;
  std::uint8_t frameHooks = 0;
  bool watchesVisibility = false;

  const FieldInfo* FindField(std::string_view fieldName) const;
  const HandlerInfo* FindHandler(std::string_view handlerName) const;
  /// The `Base` part of `object`, or null when the class has no such base.
  template <class Base>
  Base* CastTo(void* object) const {
    // Only the exception machinery can convert between two types known in different places.
    try {
      throwPointer(object);
    } catch (Base* base) {
      return base;
    } catch (...) {
    }
    return nullptr;
  }
};

std::string TypeName(const std::type_info& type);

/// Defined in fields.h.
template <class T>
const TypeInfo& TypeOf();

/// The classes that content may name: components, settings assets and polymorphic objects.
class TypeRegistry {
 public:
  /// The running application's.
  static TypeRegistry& Current();

  template <class... T>
  void Add() {
    (Add(TypeOf<T>()), ...);
  }
  void Add(const TypeInfo& type);

  /// Registers an asset class so that `Content::LoadEverything` checks all files of its folder.
  /// Defined in content.h.
  template <class T>
  void AddAsset();

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(const std::type_info& type) const;
  const std::map<std::string, const TypeInfo*, std::less<>>& All() const { return types; }

  struct AssetKind {
    std::string folder;
    void (*load)(std::string_view path);
  };
  const std::vector<AssetKind>& AssetKinds() const { return assetKinds; }

 private:
  std::map<std::string, const TypeInfo*, std::less<>> types;
  std::vector<AssetKind> assetKinds;
};

}  // namespace holdout
