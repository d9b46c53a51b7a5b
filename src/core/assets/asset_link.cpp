#include "core/assets/asset_link.h"

#include "core/assets/guid_mapper.h"
#include "core/assets/path_utils.h"
#include "core/assets/www.h"
#include "core/debug/custom_debug.h"
#include "engine/content/fields.h"
#include "engine/system/time.h"

namespace holdout {
namespace {

SceneObject* CopyOf(SceneObject* asset) {
  return asset != nullptr ? &Instantiate(*asset) : nullptr;
}

}  // namespace

std::string PathAsset::Name() const {
  const std::string path = PathUtils::RemovePathExtention(FullPath());
  return path.substr(path.rfind('/') + 1);
}

std::optional<std::string> PathAsset::PathBelow(std::string_view folder) const {
  const std::string path = FullPath();
  const std::size_t at = path.find(folder);
  if (at == path.npos) return std::nullopt;
  return path.substr(at + folder.size());
}

std::string PathAsset::ResourcePath() const {
  return PathUtils::RemovePathExtention(PathBelow(RESOURCE_FOLDER).value_or(""));
}

std::string PathAsset::StreamingAssetPath() const {
  const std::optional<std::string> file = PathBelow(STREAMING_ASSETS_FOLDER);
  return file ? PathUtils::GetStreamingAssetsFile(*file) : "";
}

std::string PathAsset::CachedWWWStreamingAssetPath() const {
  if (!IsStreamingAsset()) return "";
  return PathUtils::AppendWWWJARPrefix(PathUtils::AppendWWWFilePrefix(StreamingAssetPath()));
}

void PathAsset::Load() {
  if (IsLoaded()) return;
  if (IsResource()) {
    loadedAsset = Content::FindTemplate(ResourcePath());
  } else if (IsStreamingAsset()) {
    loadedWWW = std::make_shared<WWW>(CachedWWWStreamingAssetPath());
    loadedWWW->Wait();
    DropFailedRequest();
  }
}

void PathAsset::LoadAsync(std::function<void()> callback) {
  if (IsLoaded()) return;
  const auto finish = [self = Ref(this), callback = std::move(callback)] {
    if (!self) return;
    if (self->IsResource()) self->Load();
    self->DropFailedRequest();
    if (callback) callback();
  };

  if (IsResource()) {
    const auto isSameFrame = [frame = Time::Frame()] { return Time::Frame() == frame; };
    AsyncOperationExtension::StartRoutine(isSameFrame, finish);
  } else if (IsStreamingAsset()) {
    loadedWWW = std::make_shared<WWW>(CachedWWWStreamingAssetPath());
    AsyncOperationExtension::StartRoutine(loadedWWW, finish);
  }
}

void PathAsset::DropFailedRequest() {
  if (!loadedWWW || loadedWWW->Error().empty()) return;
  CustomDebug::Log("AssetLink Error WWW :: {}", loadedWWW->Error());
  loadedWWW = nullptr;
}

void PathAsset::Unload() {
  loadedAsset = nullptr;
  loadedWWW = nullptr;
}

SceneObject* PathAsset::GetAsset() {
  Load();
  return loadedAsset;
}

SceneObject* PathAsset::GetInstance() { return CopyOf(GetAsset()); }

std::shared_ptr<WWW> PathAsset::GetWWW() {
  Load();
  return loadedWWW;
}

void PathAsset::GetAssetAsync(std::function<void(SceneObject*)> callback) {
  WhenSettled([this, callback = std::move(callback)] {
    if (callback) callback(loadedAsset);
  });
}

void PathAsset::GetInstanceAsync(std::function<void(SceneObject*)> callback) {
  GetAssetAsync([callback = std::move(callback)](SceneObject* asset) {
    if (callback) callback(CopyOf(asset));
  });
}

void PathAsset::GetWWWAsync(std::function<void(std::shared_ptr<WWW>)> callback) {
  WhenSettled([this, callback = std::move(callback)] {
    if (callback) callback(loadedWWW);
  });
}

void PathAsset::WhenSettled(std::function<void()> callback) {
  if (!IsLoaded() && (IsResource() || IsStreamingAsset())) {
    LoadAsync(std::move(callback));
  } else {
    callback();
  }
}

void AssetLink::Describe(Fields<AssetLink>& fields) {
  fields.Add("assetGUID", &AssetLink::assetGUID);
}

std::string AssetLink::FullPath() const {
  if (!fullPath) fullPath = GUIDMapper::GUIDToAssetPath(assetGUID);
  return *fullPath;
}

std::string AssetResource::ResourcePath() const {
  return PathBelow(RESOURCE_FOLDER) ? PathAsset::ResourcePath() : FullPath();
}

std::string AssetStreaming::StreamingAssetPath() const {
  return PathBelow(STREAMING_ASSETS_FOLDER) ? PathAsset::StreamingAssetPath() : FullPath();
}

}  // namespace holdout
