/*
 * Keeps a map from path to provider in the app state and forwards loads and unloads to the
 * provider of the path. Loading creates a missing provider, while unloading and the download check
 * touch only those that exist. Entries stay in the map after an unload, so the next load of the
 * path finds the same provider.
 */
#include "core/textures/texture_cache.h"

#include "core/textures/glyx_system.h"
#include "core/utility/string_extension.h"

namespace holdout {
namespace {

struct Providers : std::map<std::string, std::unique_ptr<TextureProvider>> {};

}  // namespace

TextureProvider& TextureCache::GetProviderForPath(const std::string& path,
                                                  TextureDataSource source) {
  // Indexing adds an empty entry for a new path, which the next line fills. `source` matters only
  // then; a later request with another source gets the provider already made.
  std::unique_ptr<TextureProvider>& provider = AppState<Providers>()[path];
  if (!provider) provider = TextureProvider::For(source, path);
  return *provider;
}

std::shared_ptr<Texture> TextureCache::LoadTexture(const std::string& path,
                                                   TextureDataSource source, TextureFormat format,
                                                   bool mipmaps) {
  return GetProviderForPath(path, source).Load(format, mipmaps);
}

void TextureCache::LoadTextureAsync(const std::string& path, TextureDataSource source,
                                    TextureFormat format, bool mipmaps, TextureCallback callback) {
  GetProviderForPath(path, source).LoadAsync(format, mipmaps, std::move(callback));
}

void TextureCache::UnloadTexture(const std::string& path) {
  Providers& providers = AppState<Providers>();
  // Indexing an unknown path would add a null provider, which the loops over the map would then
  // dereference.
  if (providers.contains(path)) providers[path]->UnloadTexture();
}

void TextureCache::UnloadTexture(const Texture* texture) {
  if (texture == nullptr) return;
  for (const auto& [path, provider] : AppState<Providers>()) {
    if (provider->GetTexture().get() == texture) return provider->UnloadTexture();
  }
}

bool TextureCache::HasIncompleteDownloads() {
  return std::ranges::any_of(AppState<Providers>(),
                             [](const auto& entry) { return entry.second->InProgress(); });
}

std::string TextureCache::PlatformPath(std::string_view path) {
  const std::string platform = GlyxSystem::CurrentPlatform();
  // With platform "1x", "ui2x/a4x.png" becomes "ui1x/a1x.png". With "4x", the second pass replaces
  // the first one's result by itself.
  return StringExtension::Replace(StringExtension::Replace(path, "2x", platform), "4x", platform);
}

}  // namespace holdout
