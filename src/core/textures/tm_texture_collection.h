#pragma once

#include <set>

#include "core/assets/async_operation.h"
#include "core/textures/texture_helper.h"
#include "core/textures/tm_settings.h"

namespace holdout {

class tmTextureRenderBase;

/// Where one texture lies in an atlas.
struct tmTextureDefenition {
  static void Describe(Fields<tmTextureDefenition>& fields);

  tmTextureDefenition Copy() const { return *this; }
  /// `uv` corrected by `offset`: centre added to centre, and size to size.
  Rect AtlasRect() const;

  std::string textureName;
  std::string textureGuid;
  std::string assetGuid;
  std::int64_t originalTimestamp = 0;
  std::int64_t platformTimestamp = 0;
  Rect uv;
  Rect offset;
};

/// How the textures of a collection are packed into its atlas.
struct tmAtlasImportSettings {
  static void Describe(Fields<tmAtlasImportSettings>& fields);

  int border = 0;
  bool generateMipMaps = false;
  TextureFormat format = TextureFormat::RGBA32;
};

/// The textures that are packed into one atlas.
class tmTextureCollectionBase : public Component {
 public:
  static void Describe(Fields<tmTextureCollectionBase>& fields);

  const tmTextureDefenition* GetTextureDefenitionByID(std::string_view id) const;
  const tmTextureDefenition* GetTextureDefenitionByName(std::string_view name) const;

  std::vector<tmTextureDefenition> textureDefenitions;
  std::string assetGuid;
  std::string collectionGuid;
  tmAtlasImportSettings importSettings;
  float forcedScale = -1;
  bool useStreamingAssets = false;
};

/// The authoring record of a variant of the collection for one platform.
struct tmTextureCollectionPlatformRef {
  static void Describe(Fields<tmTextureCollectionPlatformRef>& fields);

  std::string collectionName;
  std::string collectionGuid;
  std::string assetnGuid;
  tmPlatform platform;
};

/// A collection with the list of its platform variants, for whoever packs the atlases.
class tmTextureCollection final : public tmTextureCollectionBase {
 public:
  static void Describe(Fields<tmTextureCollection>& fields);

  std::vector<tmTextureCollectionPlatformRef> platforms;
};

/// A collection's atlas for one platform, loaded while any render uses it. It lives on a template.
class tmTextureCollectionPlatform final : public tmTextureCollectionBase {
 public:
  static void Describe(Fields<tmTextureCollectionPlatform>& fields);

  /// Null while it is not loaded.
  const std::shared_ptr<Texture>& Atlas() const { return atlas; }
  const std::string& AtlasAssetGUID() const { return atlasAssetGUID; }
  const std::string& AssetPath() const { return assetPath; }

  int RetainCount() const { return retainCount; }
  void SetRetainCount(int value);
  void Add(const tmTextureRenderBase& render);
  void Remove(const tmTextureRenderBase& render);

  void LoadTexture();
  /// Takes effect a frame later, unless the atlas is wanted again by then.
  void UnloadTexture();

 private:
  std::string LoadPath() const;
  void TextureDidLoaded(std::shared_ptr<Texture> texture);
  void Release();

  tmPlatform platform;
  std::string atlasAssetGUID;
  std::string assetPath;

  std::shared_ptr<Texture> atlas;
  AsyncOperationExtension::Handle unloading;
  int retainCount = 0;
  std::set<int> renderRefs;
};

}  // namespace holdout
