#pragma once

#include "core/assets/async_operation.h"
#include "core/textures/callback_cache.h"
#include "core/textures/texture_helper.h"

namespace holdout {

enum class TextureDataSource { WWW = 1, Resources = 2, StreamingAssets = 3 };
enum class TextureState { NotLoaded = 0, Loading = 1, Loaded = 2 };

/// Loads one texture from one source, keeps it, and hands it to all who wait for it.
class TextureProvider {
 public:
  static std::unique_ptr<TextureProvider> For(TextureDataSource source, std::string url);

  explicit TextureProvider(std::string url) : url(std::move(url)) {}
  virtual ~TextureProvider() = default;

  const std::shared_ptr<Texture>& GetTexture() const { return texture; }
  bool IsLoaded() const { return state == TextureState::Loaded; }
  bool InProgress() const { return state == TextureState::Loading; }

  /// Those who were waiting for a running load get the texture too. Null when loading fails.
  virtual std::shared_ptr<Texture> Load(TextureFormat format, bool mipmaps);
  /// After a failure the callbacks get null, and a later call tries again.
  void LoadAsync(TextureFormat format, bool mipmaps, TextureCallback callback);
  /// Stops a running load, whose callbacks are then never called.
  void UnloadTexture();

 protected:
  virtual std::shared_ptr<Texture> Read(TextureFormat format, bool mipmaps) = 0;
  /// Ends by calling `Complete`.
  virtual void StartReading(TextureFormat format, bool mipmaps) = 0;
  void Complete(std::shared_ptr<Texture> loaded);

  const std::string url;
  AsyncOperationExtension::Handle loading;

 private:
  void StopLoading();

  std::shared_ptr<Texture> texture;
  TextureState state = TextureState::NotLoaded;
  CallbackCache<std::shared_ptr<Texture>> callbacks;
};

}  // namespace holdout
