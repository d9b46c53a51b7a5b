#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/singletons/singleton_scenelet.h"

namespace holdout {

class Texture;
class WWW;

enum class TextureFormat { Alpha8, RGB565, RGBA32, ARGB32 };

using TextureCallback = std::function<void(std::shared_ptr<Texture>)>;

/// Turns image files into textures. The renderer premultiplies every texture as it uploads it.
class TextureHelper final : public SingletonScenelet<TextureHelper> {
 public:
  enum class Format { Format_RGBA32 = 0, Format_RGB16 = 8, Format_A8 = 16 };

  struct AsyncRequest {
    TextureCallback callback;
    bool doMipMaps = false;
    TextureFormat textureFormat = TextureFormat::RGBA32;
    std::string path;
  };

  /// What a native loader answers with, as JSON.
  struct AsyncResult {
    static void Describe(Fields<AsyncResult>& fields);

    std::int64_t texturePtr = 0;
    int width = 0;
    int height = 0;
    std::string loadKey;
  };

  static TextureHelper& Instance();
  static Format TextureFormatToInternal(TextureFormat format);
  /// The image that a finished request brought; null, and `problem` says why, when it brought none.
  static std::shared_ptr<Texture> Decode(const WWW& request, TextureFormat format,
                                         std::string& problem);

  /// Blocks until the file is read. A failure is logged and gives null.
  std::shared_ptr<Texture> LoadImageToTexture(const std::string& path, bool doMipMaps,
                                              TextureFormat format);
  /// Here it calls back before it returns, so there is no load key to give.
  std::string LoadImageToTextureAsync(const std::string& path, const TextureCallback& callback,
                                      bool doMipMaps, TextureFormat format);
  void CancelLoadAsync(const std::string& loadKey) { requests.erase(loadKey); }
  /// A texture goes when its last holder lets go of it.
  void UnloadTexture(const std::shared_ptr<Texture>&) {}
  void Native_AsyncLoadCallback(std::string_view json);

  /// Loads that a native loader has yet to answer, by load key.
  std::map<std::string, AsyncRequest> requests;
};

}  // namespace holdout
