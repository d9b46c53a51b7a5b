#pragma once

#include <filesystem>
#include <span>

#include "core/singletons/singleton_scenelet.h"
#include "engine/content/type_info.h"
#include "platform/packaging/android_build_settings.h"

namespace holdout {

/// The text operations with which a build writes each service's lines into the gradle template.
class AndroidSettingUtils final : public SingletonScenelet<AndroidSettingUtils> {
 public:
  /// The parts between tabs.
  static std::vector<std::string> SplitString(std::string_view text);
  static bool IsArraysEquals(const GradleLines& first, const GradleLines& second) {
    return first == second;
  }

  static void AddGradleElements(std::span<const AndroidGradleElement> elements);
  /// Puts `text` on a line above each `tag` in a file of the content folder, unless it is there.
  static void PutTextByTag(std::string_view tag, std::string_view text, std::string_view file);
  /// The files below the directory, then those in it. `mask` may hold * and ?.
  static std::vector<std::filesystem::path> GetAllFilesInDirectory(
      const std::filesystem::path& directory, const std::string& mask);

  // An object's methods and properties are the handlers and fields of its `Describe`.

  template <class T>
  static const HandlerInfo* GetMethod(const T&, std::string_view name) {
    return TypeOf<T>().FindHandler(name);
  }
  template <class T>
  static bool HasMethod(const T& object, std::string_view name) {
    return GetMethod(object, name) != nullptr;
  }
  template <class T>
  static const FieldInfo* GetProperty(const T&, std::string_view name) {
    return TypeOf<T>().FindField(name);
  }
  template <class T>
  static bool HasProperty(const T& object, std::string_view name) {
    return GetProperty(object, name) != nullptr;
  }
  /// False, with an error, when there is no such method.
  template <class T>
  static bool CallMethod(T& object, std::string_view name, int argument = 0) {
    return Invoke(GetMethod(object, name), &object, name, argument);
  }

 private:
  static bool Invoke(const HandlerInfo* method, void* object, std::string_view name, int argument);
};

}  // namespace holdout
