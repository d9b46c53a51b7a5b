/*
 * Loads images through the registered native loader, or by request and decoding when there is
 * none. Asynchronous loads return a texture at once and fill it later, by replacing its picture
 * or, for native ones, by swapping its handle. Native textures that await an answer are listed by
 * handle in shared state, as weak references that keep no dropped texture alive. Registering a
 * loader makes the next `LoadTexture` or `LoadTextureAsync` initialize it.
 */
#include "core/textures/texture_manager.h"

#include <atomic>
#include <map>
#include <mutex>

#include "core/assets/asset_link.h"
#include "core/assets/async_operation.h"
#include "core/assets/www.h"
#include "core/debug/custom_debug.h"
#include "engine/render/assets/texture.h"
#include "engine/system/app_state.h"
#include "engine/system/storage/files.h"

namespace holdout {
namespace {

using Handle = TextureManager::Handle;

constexpr int kBlankSize = 4;

/// Pixels that a native loader owns.
class ExternalTexture final : public Texture {
 public:
  ExternalTexture(int width, int height, Handle handle) : Texture(width, height), handle(handle) {}

  unsigned Prepare() override { return static_cast<unsigned>(handle); }

  // Atomic because the loader may swap it on another thread while `Prepare` reads it.
  std::atomic<Handle> handle;
};

struct Loading {
  bool initialized = false;
  std::shared_ptr<ITextureLoader> externalLoader;
  // Guards `loadingTextures`, which the loader's callbacks reach from any thread.
  std::mutex lock;
  std::map<Handle, std::weak_ptr<ExternalTexture>> loadingTextures;
};

std::shared_ptr<WWW> Request(const std::string& imagePath) {
  return std::make_shared<WWW>(AssetStreaming(imagePath).CachedWWWStreamingAssetPath());
}

// The picture is replaced in place, so everyone who holds the texture sees the image. On failure
// the texture stays as it was.
void Fill(Texture& texture, const WWW& request) {
  if (std::optional<Picture> picture = Picture::Decode(request.Bytes())) {
    return texture.Replace(std::move(*picture));
  }
  CustomDebug::LogError("File <{}> load error :: {}", request.Url(),
                        request.Error().empty() ? "Can't load image" : request.Error());
}

}  // namespace

void TextureManager::RegisterLoader(std::shared_ptr<ITextureLoader> loader) {
  Loading& loading = AppState<Loading>();
  // The old loader is shut down while its pointer is still held; clearing the flag below lets
  // `Initialize` start the new one.
  if (loading.externalLoader) loading.externalLoader->Deinit();
  loading.externalLoader = std::move(loader);
  loading.initialized = false;
}

void TextureManager::Initialize() {
  Loading& loading = AppState<Loading>();
  // The exchange sets the flag and gives its old value, so repeated calls stop here until another
  // loader is registered.
  if (std::exchange(loading.initialized, true)) return;
  {
    // The guard ends with this block, so `Init` runs unlocked; a loader that called back from
    // inside it would otherwise wait for a mutex its own thread holds.
    const std::scoped_lock guard(loading.lock);
    loading.loadingTextures.clear();
  }
  if (loading.externalLoader) loading.externalLoader->Init(OnTextureLoad, OnTextureFail);
}

std::shared_ptr<Texture> TextureManager::LoadTexture(const std::string& imagePath, bool doMipMaps) {
  Initialize();
  ITextureLoader* loader = AppState<Loading>().externalLoader.get();
  if (loader == nullptr) return LoadTextureInternal(imagePath);

  const TextureInfo info = loader->GetInfo(imagePath);
  // A missing image gives the 4 by 4 blank, and the loader is not asked to load it.
  if (!info.exist) return SetupTexture(nullptr);
  return std::make_shared<ExternalTexture>(info.width, info.height,
                                           loader->LoadTexture(imagePath, doMipMaps));
}

std::shared_ptr<Texture> TextureManager::LoadTextureInternal(const std::string& imagePath) {
  const std::shared_ptr<Texture> texture = SetupTexture(nullptr);
  const std::shared_ptr<WWW> request = Request(imagePath);
  request->Wait();
  Fill(*texture, *request);
  return texture;
}

std::shared_ptr<Texture> TextureManager::LoadTextureAsync(const std::string& imagePath,
                                                          bool doMipMaps, int preloadWidth,
                                                          int preloadHeight) {
  Initialize();
  Loading& loading = AppState<Loading>();
  if (!loading.externalLoader)
    return LoadTextureInternalAsync(imagePath, preloadWidth, preloadHeight);

  const Handle handle = loading.externalLoader->LoadTextureAsync(imagePath, doMipMaps);
  // With no handle there is no answer to wait for, so nothing is listed, and the blank is 4 by 4
  // instead of the preload size.
  if (handle == 0) return SetupTexture(nullptr);
  const auto texture = std::make_shared<ExternalTexture>(preloadWidth, preloadHeight, handle);
  const std::scoped_lock guard(loading.lock);
  // Until the loader answers, the texture carries the request's handle, which is also its key
  // here.
  loading.loadingTextures[handle] = texture;
  return texture;
}

std::shared_ptr<Texture> TextureManager::LoadTextureInternalAsync(const std::string& imagePath,
                                                                  int width, int height) {
  const auto placeholder = std::make_shared<Texture>(width, height);
  const std::shared_ptr<WWW> request = Request(imagePath);
  // The routine owns the request but holds the texture weakly: if its holders have let go by the
  // time it runs, nothing is decoded.
  AsyncOperationExtension::StartRoutine(request, [request, waiting = std::weak_ptr(placeholder)] {
    if (const std::shared_ptr<Texture> texture = waiting.lock()) Fill(*texture, *request);
  });
  return placeholder;
}

std::shared_ptr<Texture> TextureManager::LoadTextureEditor(const std::string& imagePath, bool) {
  const std::optional<std::string> bytes = Files::Read(imagePath);
  if (!bytes) {
    CustomDebug::LogError("File <{}> does not exist", imagePath);
    return nullptr;
  }
  std::optional<Picture> picture = Picture::Decode(*bytes);
  if (picture) return std::make_shared<Texture>(std::move(*picture));
  CustomDebug::LogError(
      std::string_view(bytes->empty() ? "Image bytes is null" : "Can't load image"));
  return nullptr;
}

void TextureManager::UnloadTexture(const std::shared_ptr<Texture>& texture) {
  const auto external = std::dynamic_pointer_cast<ExternalTexture>(texture);
  // The exchange hands the handle to one caller only; a second unload gets 0 and returns, so the
  // loader releases it once.
  const Handle handle = external ? external->handle.exchange(0) : 0;
  if (handle == 0) return;
  // Takes the texture off the waiting list, so that an answer arriving later finds no entry and
  // cannot give it a handle again.
  OnTextureFail(handle, 0);
  if (const auto loader = AppState<Loading>().externalLoader) loader->ReleaseTexture(handle);
}

void TextureManager::OnTextureLoad(Handle textureID, Handle newTexturePointer) {
  Loading& loading = AppState<Loading>();
  const std::scoped_lock guard(loading.lock);
  // Extracting removes the entry as it is read, so a second answer for the same handle does
  // nothing.
  const auto entry = loading.loadingTextures.extract(textureID);
  if (entry.empty()) return;
  if (const auto texture = entry.mapped().lock()) texture->handle = newTexturePointer;
}

void TextureManager::OnTextureFail(Handle textureID, Handle) {
  Loading& loading = AppState<Loading>();
  const std::scoped_lock guard(loading.lock);
  // Erasing a handle that is not listed does nothing, which `UnloadTexture` relies on for textures
  // already loaded.
  loading.loadingTextures.erase(textureID);
}

std::shared_ptr<Texture> TextureManager::SetupTexture(std::shared_ptr<Texture> texture) {
  return texture ? texture : std::make_shared<Texture>(kBlankSize, kBlankSize);
}

}  // namespace holdout
