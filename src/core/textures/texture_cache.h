#pragma once

#include "core/textures/texture_provider.h"

namespace holdout {

/// One provider for each path, for the rest of the run. The first request names the source.
class TextureCache {
 public:
  static TextureProvider& GetProviderForPath(const std::string& path, TextureDataSource source);

  static std::shared_ptr<Texture> LoadTexture(const std::string& path, TextureDataSource source,
                                              TextureFormat format, bool mipmaps);
  static void LoadTextureAsync(const std::string& path, TextureDataSource source,
                               TextureFormat format, bool mipmaps, TextureCallback callback);
  static void UnloadTexture(const std::string& path);
  static void UnloadTexture(const Texture* texture);
  static bool HasIncompleteDownloads();

  /// The path with "2x" and "4x" replaced by the sprite layer's asset platform.
  static std::string PlatformPath(std::string_view path);
};

}  // namespace holdout
