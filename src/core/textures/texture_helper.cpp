/*
 * Turns a request into a texture by checking its error, decoding its bytes and reducing the pixels
 * to the format. The blocking load waits for the file and then runs these steps; the asynchronous
 * one wraps the blocking load. `requests` serves only cancelling and the answers of a native
 * loader.
 */
#include "core/textures/texture_helper.h"

#include "core/assets/www.h"
#include "core/debug/custom_debug.h"
#include "core/json/json_convert.h"
#include "engine/content/fields.h"
#include "engine/render/assets/texture.h"

namespace holdout {
namespace {

/// Takes from the picture what the format has no room for.
void Reduce(Picture& picture, TextureFormat format) {
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      PackedColor& pixel = picture.At(x, y);
      // A pixel {10, 20, 30, 40} becomes {10, 20, 30, 255} for RGB565 and {255, 255, 255, 40} for
      // Alpha8. The other formats leave it alone.
      if (format == TextureFormat::RGB565) pixel.a = 255;
      if (format == TextureFormat::Alpha8) pixel = {255, 255, 255, pixel.a};
    }
  }
}

}  // namespace

void TextureHelper::AsyncResult::Describe(Fields<AsyncResult>& fields) {
  fields.Add("texturePtr", &AsyncResult::texturePtr);
  fields.Add("width", &AsyncResult::width);
  fields.Add("height", &AsyncResult::height);
  fields.Add("loadKey", &AsyncResult::loadKey);
}

TextureHelper& TextureHelper::Instance() {
  // Hides the base class's `Instance`, which throws once the last instance has been destroyed;
  // this one makes a new object instead.
  if (TextureHelper* existing = InstanceIfExist()) return *existing;
  return SceneObject::Create("TextureHelper").AddComponent<TextureHelper>();
}

TextureHelper::Format TextureHelper::TextureFormatToInternal(TextureFormat format) {
  if (format == TextureFormat::RGB565) return Format::Format_RGB16;
  // RGBA32 and ARGB32 share one internal format.
  return format == TextureFormat::Alpha8 ? Format::Format_A8 : Format::Format_RGBA32;
}

std::shared_ptr<Texture> TextureHelper::Decode(const WWW& request, TextureFormat format,
                                               std::string& problem) {
  // An empty error means that the request succeeded, so `problem` is empty whenever a texture is
  // returned.
  problem = request.Error();
  if (!problem.empty()) return nullptr;
  std::optional<Picture> picture = Picture::Decode(request.Bytes());
  if (!picture) {
    problem = "Can't load image";
    return nullptr;
  }
  Reduce(*picture, format);
  return std::make_shared<Texture>(std::move(*picture));
}

std::shared_ptr<Texture> TextureHelper::LoadImageToTexture(const std::string& path, bool,
                                                           TextureFormat format) {
  WWW request(path);
  request.Wait();
  std::string problem;
  std::shared_ptr<Texture> texture = Decode(request, format, problem);
  if (!texture) CustomDebug::LogError("File <{}> load error :: {}", path, problem);
  return texture;
}

std::string TextureHelper::LoadImageToTextureAsync(const std::string& path,
                                                   const TextureCallback& callback, bool doMipMaps,
                                                   TextureFormat format) {
  // After a failed load the callback gets null, and the log already has the reason.
  callback(LoadImageToTexture(path, doMipMaps, format));
  return "";
}

void TextureHelper::Native_AsyncLoadCallback(std::string_view json) {
  const auto result = JsonConvert::DeserializeObject<AsyncResult>(json);
  if (!result || result->texturePtr == 0) return;
  const auto request = requests.find(result->loadKey);
  // A key that `CancelLoadAsync` has erased is not found, so a cancelled load gets no callback.
  if (request == requests.end()) return;
  // The callback is copied, so it may cancel its own load without destroying the function that is
  // running.
  if (const TextureCallback callback = request->second.callback) callback(nullptr);
}

}  // namespace holdout
