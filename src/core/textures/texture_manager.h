#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace holdout {

class ITextureLoader;
class Texture;

/// Loads images for the sprite layer and the splash: through a native loader where one is
/// registered, and otherwise from the content folder.
class TextureManager {
 public:
  /// A texture as the graphics driver knows it; 0 is none.
  using Handle = std::intptr_t;

  struct TextureInfo {
    bool exist = false;
    int width = 0;
    int height = 0;
  };

  static void RegisterLoader(std::shared_ptr<ITextureLoader> loader);
  static void Initialize();

  /// A failure is logged and gives a small blank texture.
  static std::shared_ptr<Texture> LoadTexture(const std::string& imagePath, bool doMipMaps);
  /// Gives a blank texture of the size at once; the image comes into it later.
  static std::shared_ptr<Texture> LoadTextureAsync(const std::string& imagePath, bool doMipMaps,
                                                   int preloadWidth, int preloadHeight);
  /// For tools: any file on disk. A failure is logged and gives null.
  static std::shared_ptr<Texture> LoadTextureEditor(const std::string& imagePath, bool doMipMaps);
  static void UnloadTexture(const std::shared_ptr<Texture>& texture);

  // For the native loader, on any thread.
  static void OnTextureLoad(Handle textureID, Handle newTexturePointer);
  static void OnTextureFail(Handle textureID, Handle newTexturePointer);

 private:
  static std::shared_ptr<Texture> LoadTextureInternal(const std::string& imagePath);
  static std::shared_ptr<Texture> LoadTextureInternalAsync(const std::string& imagePath, int width,
                                                           int height);
  static std::shared_ptr<Texture> SetupTexture(std::shared_ptr<Texture> texture);
};

/// A loader of the operating system's that puts images straight into the graphics driver.
class ITextureLoader {
 public:
  using Handle = TextureManager::Handle;
  using Callback = std::function<void(Handle textureID, Handle newTexturePointer)>;

  virtual ~ITextureLoader() = default;

  virtual void Init(Callback callbackLoad, Callback callbackFail) = 0;
  virtual TextureManager::TextureInfo GetInfo(const std::string& imagePath) = 0;
  virtual Handle LoadTexture(const std::string& imagePath, bool doMipMaps) = 0;
  virtual Handle LoadTextureAsync(const std::string& imagePath, bool doMipMaps) = 0;
  virtual void ReleaseTexture(Handle texture) = 0;
  virtual void Deinit() = 0;
};

}  // namespace holdout
