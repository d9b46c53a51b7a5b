#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/data_node.h"
#include "engine/content/type_info.h"
#include "engine/scene/component.h"

namespace holdout {

/// An asset class names its folder under content/ and may bring its own loader:
///
///     static constexpr std::string_view kFolder = "sprites";
///     static std::shared_ptr<Sprite> LoadAsset(std::string_view path);  // "ui/gem"
///
/// Without `LoadAsset`, <folder>/<path>.json is read through `Describe`. Without `kFolder`, the
/// folder is "settings".
template <class T>
concept HasOwnLoader = requires(std::string_view path) {
  T::LoadAsset(path);
};

template <class T>
constexpr std::string_view FolderOf() {
  if constexpr (requires { T::kFolder; }) return T::kFolder;
  return "settings";
}

/// The game's content files. Everything is loaded on first use and then kept; whatever is missing
/// or wrong throws a `ContentError` that names the file.
class Content {
 public:
  /// content/templates/<path>.json, such as "weapons/uzi".
  static SceneObject& Template(std::string_view path);
  /// Null when there is no such file.
  static SceneObject* FindTemplate(std::string_view path);
  template <class T>
  static T& Template(std::string_view path) {
    T* component = Template(path).GetComponent<T>();
    if (component == nullptr) ThrowMissingComponent(path, typeid(T));
    return *component;
  }
  /// A template written in place, for tests and tools.
  static SceneObject& TemplateFromText(std::string_view json, std::string_view name = "Object");

  /// The one shared asset at that path below its class's folder. A described class needs fields.h.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    if constexpr (HasOwnLoader<T>) {
      std::shared_ptr<void>& cached = CacheEntry(typeid(T), path);
      if (!cached) cached = std::shared_ptr<T>(T::LoadAsset(path));
      return std::static_pointer_cast<T>(cached);
    } else {
      return LoadDescribed(TypeOf<T>(), FolderOf<T>(), path).template As<T>();
    }
  }
  /// Null when there is no such file.
  template <class T>
  static std::shared_ptr<T> Find(std::string_view path) {
    return HasAsset(FolderOf<T>(), path) ? Load<T>(path) : nullptr;
  }
  /// content/settings/<ClassName>.json, or null.
  template <class T>
  static std::shared_ptr<T> FindSettings() {
    return Find<T>(TypeName(typeid(T)));
  }

  /// The asset paths in a folder and below, sorted and without extensions: `List("templates",
  /// "weapons")` gives "weapons/uzi" and so on.
  static std::vector<std::string> List(std::string_view folder, std::string_view subfolder = "");
  static bool HasAsset(std::string_view folder, std::string_view path);
  /// The path below its folder of an asset that has been loaded, as content names it: "ui/gem".
  static std::optional<std::string> PathOf(const void* asset);

  // Files, by their path below content/ with the extension. No path can lead out of it.

  static bool Exists(std::string_view file);
  /// Where the file is on disk, or would be.
  static std::string DiskPath(std::string_view file);
  static std::string ReadFile(std::string_view file);
  /// Parsed once.
  static const DataNode& ReadJson(std::string_view file);

  /// A colour of content/settings/palette.json, or "#RRGGBB[AA]". Either may be followed by
  /// "*0.8" (darker, or lighter above 1) and by "/0.5" (opacity).
  static Color ParseColor(std::string_view text);

  /// Loads every template, scene, settings file and registered kind of asset; gives the errors.
  static std::vector<std::string> LoadEverything();

  /// An object of a class known only at run time.
  struct AnyObject {
    std::shared_ptr<void> object;
    const TypeInfo* type = nullptr;

    template <class T>
    std::shared_ptr<T> As() const {
      if (!object || *type->cppType == typeid(T)) return std::static_pointer_cast<T>(object);
      T* base = type->CastTo<T>(object.get());
      if (base == nullptr) ThrowWrongType(*type, typeid(T));
      return std::shared_ptr<T>(object, base);
    }
  };
  static AnyObject LoadDescribed(const TypeInfo& type, std::string_view folder,
                                 std::string_view path);

 private:
  static std::shared_ptr<void>& CacheEntry(const std::type_info& type, std::string_view path);
  [[noreturn]] static void ThrowMissingComponent(std::string_view path, const std::type_info& type);
  [[noreturn]] static void ThrowWrongType(const TypeInfo& found, const std::type_info& wanted);
};

template <class T>
void TypeRegistry::AddAsset() {
  assetKinds.push_back(
      {std::string(FolderOf<T>()), [](std::string_view path) { Content::Load<T>(path); }});
}

}  // namespace holdout
