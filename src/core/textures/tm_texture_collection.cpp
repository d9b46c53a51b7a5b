/*
 * Describes which textures lie where in an atlas, and loads or drops the atlas of one platform
 * variant as renders come and go. `Add` and `Remove` feed the retain count, whose steps from and
 * to zero trigger loading and unloading. Loading goes through the texture cache and ends in
 * `TextureDidLoaded`, which passes the atlas on to the manager's materials. Unloading waits a
 * frame and ends in `Release`, which does nothing if the atlas is in use again.
 */
#include "core/textures/tm_texture_collection.h"

#include "core/assets/path_utils.h"
#include "core/textures/texture_cache.h"
#include "core/textures/tm_manager.h"
#include "core/textures/tm_texture_render.h"
#include "engine/application.h"
#include "engine/content/fields.h"
#include "engine/system/time.h"

namespace holdout {
namespace {

// Compares the chosen string field of each definition. The first match wins, and the result points
// into the vector, so it lasts only while that is unchanged.
const tmTextureDefenition* FindBy(const std::vector<tmTextureDefenition>& definitions,
                                  std::string tmTextureDefenition::*field, std::string_view value) {
  const auto found = std::ranges::find(definitions, value, field);
  return found != definitions.end() ? &*found : nullptr;
}

}  // namespace

void tmTextureDefenition::Describe(Fields<tmTextureDefenition>& fields) {
  fields.Add("textureName", &tmTextureDefenition::textureName);
  fields.Add("textureGuid", &tmTextureDefenition::textureGuid);
  fields.Add("assetGuid", &tmTextureDefenition::assetGuid);
  fields.Add("originalTimestamp", &tmTextureDefenition::originalTimestamp);
  fields.Add("platformTimestamp", &tmTextureDefenition::platformTimestamp);
  fields.Add("uv", &tmTextureDefenition::uv);
  fields.Add("offset", &tmTextureDefenition::offset);
}

// For `uv` from (0.25, 0.25) to (0.75, 0.75) and an offset centred on (0.01, 0) with size (-0.02,
// -0.02), the centre is (0.51, 0.5) and half the size is 0.24. The result runs from (0.27, 0.26)
// to (0.75, 0.74).
Rect tmTextureDefenition::AtlasRect() const {
  const Vec2 center = uv.Center() + offset.Center();
  const Vec2 half = (uv.Size() + offset.Size()) / 2.0f;
  return Rect::FromCorners(center - half, center + half);
}

void tmAtlasImportSettings::Describe(Fields<tmAtlasImportSettings>& fields) {
  fields.Add("border", &tmAtlasImportSettings::border);
  fields.Add("generateMipMaps", &tmAtlasImportSettings::generateMipMaps);
  fields.Add("format", &tmAtlasImportSettings::format);
}

void tmTextureCollectionBase::Describe(Fields<tmTextureCollectionBase>& fields) {
  fields.Add("textureDefenitions", &tmTextureCollectionBase::textureDefenitions);
  fields.Add("assetGuid", &tmTextureCollectionBase::assetGuid);
  fields.Add("collectionGuid", &tmTextureCollectionBase::collectionGuid);
  fields.Add("importSettings", &tmTextureCollectionBase::importSettings);
  fields.Add("forcedScale", &tmTextureCollectionBase::forcedScale);
  fields.Add("useStreamingAssets", &tmTextureCollectionBase::useStreamingAssets);
}

const tmTextureDefenition* tmTextureCollectionBase::GetTextureDefenitionByID(
    std::string_view id) const {
  return FindBy(textureDefenitions, &tmTextureDefenition::textureGuid, id);
}

const tmTextureDefenition* tmTextureCollectionBase::GetTextureDefenitionByName(
    std::string_view name) const {
  return FindBy(textureDefenitions, &tmTextureDefenition::textureName, name);
}

void tmTextureCollectionPlatformRef::Describe(Fields<tmTextureCollectionPlatformRef>& fields) {
  fields.Add("collectionName", &tmTextureCollectionPlatformRef::collectionName);
  fields.Add("collectionGuid", &tmTextureCollectionPlatformRef::collectionGuid);
  fields.Add("assetnGuid", &tmTextureCollectionPlatformRef::assetnGuid);
  fields.Add("platform", &tmTextureCollectionPlatformRef::platform);
}

void tmTextureCollection::Describe(Fields<tmTextureCollection>& fields) {
  tmTextureCollectionBase::Describe(fields);
  fields.Add("platforms", &tmTextureCollection::platforms);
}

void tmTextureCollectionPlatform::Describe(Fields<tmTextureCollectionPlatform>& fields) {
  tmTextureCollectionBase::Describe(fields);
  fields.Add("platform", &tmTextureCollectionPlatform::platform);
  fields.Add("atlasAssetGUID", &tmTextureCollectionPlatform::atlasAssetGUID);
  fields.Add("assetPath", &tmTextureCollectionPlatform::assetPath).Required();
}

// Acts only when the count leaves or reaches zero: 0 to 1 loads, 1 to 2 and back does nothing, 1
// to 0 unloads. The new count is stored first.
void tmTextureCollectionPlatform::SetRetainCount(int value) {
  const int before = std::exchange(retainCount, value);
  if (before == 0 && value > 0) LoadTexture();
  if (before > 0 && value == 0) UnloadTexture();
}

void tmTextureCollectionPlatform::Add(const tmTextureRenderBase& render) {
  // The set of ids lets a render count once however often it is added. `RetainAtlases` relies on
  // this, as it may add the same render twice.
  if (renderRefs.insert(render.Id()).second) SetRetainCount(retainCount + 1);
}

void tmTextureCollectionPlatform::Remove(const tmTextureRenderBase& render) {
  // A render that was never added leaves the count alone.
  if (renderRefs.erase(render.Id()) > 0) SetRetainCount(retainCount - 1);
}

// Loading and releasing both use this path, so that the cache is asked to unload the same entry it
// loaded.
std::string tmTextureCollectionPlatform::LoadPath() const {
  if (!useStreamingAssets) return assetPath;
  return PathUtils::AppendWWWFilePrefix(PathUtils::GetStreamingAssetsFile(
      PathUtils::AppendPathComponent(tmManager::stramingAssetsDirectory, assetPath)));
}

void tmTextureCollectionPlatform::LoadTexture() {
  // Must precede the check for an atlas: during the waiting frame the atlas is still there, and a
  // preload, which retains nothing, would otherwise lose it when `Release` runs.
  if (unloading) AsyncOperationExtension::StopRoutine(std::exchange(unloading, nullptr));
  if (atlas) return;

  const auto source =
      useStreamingAssets ? TextureDataSource::StreamingAssets : TextureDataSource::Resources;
  const auto [border, mipmaps, format] = importSettings;
  if (tmSettings::Instance().isImmediateTextureLoadEnabled) {
    return TextureDidLoaded(TextureCache::LoadTexture(LoadPath(), source, format, mipmaps));
  }
  // The callback holds a `Ref` and tests it, because the collection may be gone by the time the
  // texture arrives.
  TextureCache::LoadTextureAsync(LoadPath(), source, format, mipmaps,
                                 [self = Ref(this)](std::shared_ptr<Texture> texture) {
                                   if (self) self->TextureDidLoaded(std::move(texture));
                                 });
}

void tmTextureCollectionPlatform::TextureDidLoaded(std::shared_ptr<Texture> texture) {
  // Stored before the manager is told, since the manager reads it back through `Atlas`. After a
  // failed load it is null, and a later `LoadTexture` tries again.
  atlas = std::move(texture);
  if (tmManager* manager = tmManager::InstanceIfExist()) manager->TextureLoadedForCollection(*this);
}

void tmTextureCollectionPlatform::UnloadTexture() {
  if (!tmSettings::Instance().isAtlasesUnloadEnabled || !atlas) return;
  if (Application::Current().IsShuttingDown()) return;
  // The delay lets a render be disabled and enabled, or one render replace another, within a frame
  // without reloading the atlas.
  unloading = AsyncOperationExtension::StartRoutine(
      [frame = Time::Frame()] { return Time::Frame() == frame; },
      [self = Ref(this)] {
        if (self) self->Release();
      });
}

void tmTextureCollectionPlatform::Release() {
  unloading = nullptr;
  // The count is checked again, as it may have changed since the routine was started.
  if (!atlas || retainCount != 0) return;
  if (tmManager* manager = tmManager::InstanceIfExist()) {
    // Comes before `atlas` is cleared, because the manager recognises the affected materials by
    // that pointer. The cache is told last, when neither they nor this collection hold the
    // texture.
    manager->TextureWillUnloadForCollection(*this);
  }
  atlas = nullptr;
  TextureCache::UnloadTexture(LoadPath());
}

}  // namespace holdout
