#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/singletons/scriptable_singleton.h"

namespace holdout {

template <class T>
class Fields;

/// A class of displays that has atlases of its own.
struct tmPlatform {
  static void Describe(Fields<tmPlatform>& fields);

  bool operator==(const tmPlatform& other) const { return guid == other.guid; }

  std::string name;
  std::string postfix;
  float scale = 1;
  std::string guid;
};

/// How texture collections are loaded and whether meshes are batched.
class tmSettings final : public ScriptableSingleton<tmSettings> {
 public:
  static constexpr std::string_view ResourceFolder = "tmResources/";
  static constexpr std::string_view AssetsFolder = "Assets/Resources/tmResources/";
  static constexpr std::string_view ResourceLinkPrefix = "tm";

  static void Describe(Fields<tmSettings>& fields);
  static const std::vector<tmPlatform>& allPlatfrorms() { return Instance().texturePlatforms; }

  tmSettings();

  // Both are chosen on first use, and throw when the table lacks the platform.
  const tmPlatform& CurrentPlatform();
  const tmPlatform& LightmapPlatform();
  const tmPlatform* GetPlatformWithName(std::string_view name) const;
  bool ForceStaticGeometry() const { return true; }

  std::vector<tmPlatform> texturePlatforms;
  tmPlatform targetPlatform;
  tmPlatform defaultPlatform;
  bool autoRebuild = false;
  bool rebuildMesh = false;
  bool batching = false;
  bool isImmediateTextureLoadEnabled = false;
  bool isAtlasesPreloadEnabled = false;
  bool isAtlasesUnloadEnabled = false;

 private:
  const tmPlatform& Choose(tmPlatform& choice, std::string_view name, std::string_view purpose);

  tmPlatform currentPlatform;
  tmPlatform lightmapPlatform;
};

}  // namespace holdout
