#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/system/app_state.h"

namespace holdout {

/// The one instance of a `ScriptableSingleton` class.
class SettingsSlot {
 public:
  explicit SettingsSlot(const std::type_info& type) : type(type) {}

  std::string FileName() const;
  /// Null while there is neither a file nor a default.
  void* Find();
  void* FindOrDefault();

 private:
  const std::type_info& type;
  std::shared_ptr<void> cachedInstance;
};

/// Settings that exist once, in content/settings/<ClassName>.json. `T` must be a registered type.
template <class T>
class ScriptableSingleton {
 public:
  /// Without the file, warns once and gives the class's own defaults.
  static T& Instance() { return *static_cast<T*>(AppState<Slot>().FindOrDefault()); }
  static bool DoesInstanceExist() { return AppState<Slot>().Find() != nullptr; }
  static std::string FileName() { return AppState<Slot>().FileName(); }

 private:
  struct Slot : SettingsSlot {
    Slot() : SettingsSlot(typeid(T)) {}
  };
};

}  // namespace holdout
