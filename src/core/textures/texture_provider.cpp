/*
 * Loads one texture from the game's sprites, an image file or a download, and hands it to
 * callbacks registered under its url. `Load` reads at once, while `LoadAsync` queues the callback
 * and starts a reader that ends in `Complete`. Both paths set `texture` and `state` before running
 * the callbacks, so a callback sees the final state. `UnloadTexture` resets everything, after
 * which a new load may begin.
 */
#include "core/textures/texture_provider.h"

#include "core/assets/www.h"
#include "core/debug/custom_debug.h"
#include "engine/content/data_node.h"
#include "engine/render/assets/sprite.h"
#include "engine/system/time.h"

namespace holdout {
namespace {

/// A picture among the game's sprites. It bypasses the content's cache, so that it can be let go.
class TextureProviderResources final : public TextureProvider {
 public:
  using TextureProvider::TextureProvider;

 private:
  std::shared_ptr<Texture> Read(TextureFormat, bool) override {
    try {
      return Sprite::LoadAsset(url)->GetTexture();
    } catch (const ContentError& error) {
      CustomDebug::LogError("File <{}> load error :: {}", url, error.what());
      return nullptr;
    }
  }

  // Waits for the frame number to change, then does the same blocking read as `Load`. The callback
  // captures `this`, so the handle is kept in `loading` for `StopLoading` to cancel.
  void StartReading(TextureFormat format, bool mipmaps) override {
    loading = AsyncOperationExtension::StartRoutine(
        [frame = Time::Frame()] { return Time::Frame() == frame; },
        [this, format, mipmaps] { Complete(Read(format, mipmaps)); });
  }
};

class TextureProviderStream final : public TextureProvider {
 public:
  using TextureProvider::TextureProvider;

 private:
  std::shared_ptr<Texture> Read(TextureFormat format, bool mipmaps) override {
    return TextureHelper::Instance().LoadImageToTexture(url, mipmaps, format);
  }

  // Stores no handle in `loading`, so there is nothing here for `StopLoading` to stop. A result
  // that arrives while no load is in progress is dropped by the check in `Complete`.
  void StartReading(TextureFormat format, bool mipmaps) override {
    TextureHelper::Instance().LoadImageToTextureAsync(
        url, [this](std::shared_ptr<Texture> loaded) { Complete(std::move(loaded)); }, mipmaps,
        format);
  }
};

class TextureProviderWWW final : public TextureProvider {
 public:
  using TextureProvider::TextureProvider;

  /// Leaves a running download alone.
  std::shared_ptr<Texture> Load(TextureFormat format, bool mipmaps) override {
    return IsLoaded() ? GetTexture() : Read(format, mipmaps);
  }

 private:
  std::shared_ptr<Texture> Read(TextureFormat, bool) override {
    CustomDebug::LogError("TextureProviderWWW.Load : cant load instatly from WWW");
    return nullptr;
  }

  void StartReading(TextureFormat format, bool) override {
    const auto request = std::make_shared<WWW>(url);
    // The callback shares ownership of `request`, because the downloaded data must still exist
    // when it is decoded.
    loading = AsyncOperationExtension::StartRoutine(request, [this, request, format] {
      std::string problem;
      std::shared_ptr<Texture> loaded = TextureHelper::Decode(*request, format, problem);
      if (!loaded) CustomDebug::LogError("Can't download texture by url : {}\n{}", url, problem);
      Complete(std::move(loaded));
    });
  }
};

}  // namespace

std::unique_ptr<TextureProvider> TextureProvider::For(TextureDataSource source, std::string url) {
  if (source == TextureDataSource::WWW) return std::make_unique<TextureProviderWWW>(url);
  if (source == TextureDataSource::Resources)
    return std::make_unique<TextureProviderResources>(url);
  return std::make_unique<TextureProviderStream>(url);
}

std::shared_ptr<Texture> TextureProvider::Load(TextureFormat format, bool mipmaps) {
  if (IsLoaded()) return texture;
  // A running routine must not finish after this read. Its callbacks stay registered and are
  // served below with the result read here.
  StopLoading();
  // The local copy keeps the result for the caller even if a callback unloads the provider and so
  // clears `texture`.
  const std::shared_ptr<Texture> loaded = texture = Read(format, mipmaps);
  state = loaded ? TextureState::Loaded : TextureState::NotLoaded;
  callbacks.Call(url, loaded);
  return loaded;
}

void TextureProvider::LoadAsync(TextureFormat format, bool mipmaps, TextureCallback callback) {
  if (IsLoaded()) {
    // With the texture at hand, the callback runs before `LoadAsync` returns.
    if (callback) callback(texture);
    return;
  }
  // Registered before the progress check, so that a second caller joins the running load: two
  // calls then cause one read and two callbacks.
  if (callback) callbacks.AddCallback(url, std::make_shared<TextureCallback>(std::move(callback)));
  if (InProgress()) return;
  // Set before reading starts, since `Complete` ignores results in any other state, even one
  // delivered immediately.
  state = TextureState::Loading;
  StartReading(format, mipmaps);
}

void TextureProvider::Complete(std::shared_ptr<Texture> loaded) {
  if (!InProgress()) return;
  loading = nullptr;
  texture = loaded;
  state = loaded ? TextureState::Loaded : TextureState::NotLoaded;
  // When `Call` returns false, the texture is let go again at once.
  if (!callbacks.Call(url, loaded)) UnloadTexture();
}

void TextureProvider::UnloadTexture() {
  StopLoading();
  callbacks.RemoveAll(url);
  texture = nullptr;
  state = TextureState::NotLoaded;
}

void TextureProvider::StopLoading() {
  if (loading) AsyncOperationExtension::StopRoutine(std::exchange(loading, nullptr));
}

}  // namespace holdout
