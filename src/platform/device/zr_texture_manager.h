#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/textures/texture_manager.h"

namespace holdout {

/// The native texture loader of other operating systems. Here it finds nothing, and is not used.
class ZrTextureManager {
 public:
  class ZrTextureLoader final : public ITextureLoader {
   public:
    using Handle = std::intptr_t;
    using Callback = std::function<void(Handle textureID, Handle newTexturePointer)>;

    void Init(Callback callbackLoad, Callback callbackFail) override;
    TextureManager::TextureInfo GetInfo(const std::string&) override { return {}; }
    Handle LoadTexture(const std::string&, bool) override { return 0; }
    Handle LoadTextureAsync(const std::string&, bool) override { return 0; }
    void ReleaseTexture(Handle) override {}
    void Deinit() override { Init({}, {}); }

    // For the native side to call.
    static void OnTextureLoad(Handle textureID, Handle newTexturePointer);
    static void OnTextureFail(Handle textureID, Handle newTexturePointer);
  };

  /// Where those systems register the loader.
  static void RuntimeInitialize() {}
};

}  // namespace holdout
