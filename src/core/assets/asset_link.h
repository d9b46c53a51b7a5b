#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/assets/asset.h"
#include "engine/scene/component.h"

namespace holdout {

class WWW;

/// An asset named by a path. What follows "Resources/" in it names a template, and what follows
/// "StreamingAssets/" a file of the content folder; with both, it is a template.
class PathAsset : public Asset {
 public:
  static constexpr std::string_view RESOURCE_FOLDER = "Resources/";
  static constexpr std::string_view STREAMING_ASSETS_FOLDER = "StreamingAssets/";

  virtual std::string FullPath() const { return fullPath.value_or(""); }
  /// Without folders and extension.
  std::string Name() const;
  /// Each is empty when the asset is not of that kind.
  virtual std::string ResourcePath() const;
  virtual std::string StreamingAssetPath() const;
  std::string CachedWWWStreamingAssetPath() const;
  bool IsResource() const { return !ResourcePath().empty(); }
  bool IsStreamingAsset() const { return !StreamingAssetPath().empty(); }

  /// A file counts as loaded from the moment it is asked for.
  bool IsLoaded() const override { return loadedAsset || loadedWWW; }
  void Load() override;
  void LoadAsync(std::function<void()> callback) override;
  void Unload() override;

  // These load if need be, and give null when that fails. The asynchronous ones always call back,
  // unless the handle is gone by then.

  SceneObject* GetAsset();
  SceneObject* GetInstance();
  std::shared_ptr<WWW> GetWWW();
  void GetAssetAsync(std::function<void(SceneObject*)> callback);
  void GetInstanceAsync(std::function<void(SceneObject*)> callback);
  void GetWWWAsync(std::function<void(std::shared_ptr<WWW>)> callback);

 protected:
  PathAsset() = default;
  explicit PathAsset(std::string path) : fullPath(std::move(path)) {}

  /// What follows the folder's name in the path, if it is there.
  std::optional<std::string> PathBelow(std::string_view folder) const;

  mutable std::optional<std::string> fullPath;

 private:
  void WhenSettled(std::function<void()> callback);
  void DropFailedRequest();

  Ref<SceneObject> loadedAsset;
  std::shared_ptr<WWW> loadedWWW;
};

/// An asset that content names by its GUID.
class AssetLink final : public PathAsset {
 public:
  static void Describe(Fields<AssetLink>& fields);

  AssetLink() = default;
  explicit AssetLink(std::string path) : PathAsset(std::move(path)) {}

  std::string FullPath() const override;

  std::string assetGUID;
};

/// A template, whose path need not name the folder.
class AssetResource final : public PathAsset {
 public:
  explicit AssetResource(std::string path) : PathAsset(std::move(path)) {}

  std::string ResourcePath() const override;
  std::string StreamingAssetPath() const override { return ""; }
};

/// A file, whose path may also be a whole one.
class AssetStreaming final : public PathAsset {
 public:
  explicit AssetStreaming(std::string path) : PathAsset(std::move(path)) {}

  std::string ResourcePath() const override { return ""; }
  std::string StreamingAssetPath() const override;
};

}  // namespace holdout
