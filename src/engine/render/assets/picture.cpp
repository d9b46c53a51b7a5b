/*
 * Converts between pictures in memory and encoded image files through SDL and SDL_image. Decoding
 * and encoding both pass through an SDL surface of a known pixel format, which is released by its
 * smart pointer. Undecodable input gives an empty result, while a failed encoding throws.
 */
#include "engine/render/assets/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace holdout {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A null surface passes through as null, so callers check once, after the conversion.
Surface Converted(const Surface& surface, Uint32 format) {
  return {surface ? SDL_ConvertSurfaceFormat(surface.get(), format, 0) : nullptr, SDL_FreeSurface};
}

// Write callback for a stream whose `data1` points to a string. Returning `count` reports that
// everything was written.
size_t AppendToString(SDL_RWops* stream, const void* bytes, size_t size, size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(bytes), size * count);
  return count;
}

template <class Save>
std::string Encode(const PackedColor* pixels, int width, int height, bool withAlpha, Save save) {
  // This surface borrows the pixels rather than copying them, so they must outlive it. The cast is
  // there because SDL takes a mutable pointer; the pixels are only read.
  const Surface view(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<PackedColor*>(pixels), width, height, 32,
                                         width * sizeof(PackedColor), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  const Surface surface =
      Converted(view, withAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);

  std::string bytes;
  // Just the write callback is set, so `save` may append to the stream but must not seek or close
  // it.
  SDL_RWops stream{};
  stream.write = AppendToString;
  stream.hidden.unknown.data1 = &bytes;
  if (!surface || save(surface.get(), &stream) != 0) {
    throw std::runtime_error(std::string("Cannot encode a picture: ") + SDL_GetError());
  }
  return bytes;
}

}  // namespace

Picture::Picture(int width, int height, PackedColor fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

std::optional<Picture> Picture::Decode(std::string_view bytes) {
  // The stream reads straight from `bytes`. SDL refuses a length of zero, so empty input ends at
  // the next line.
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) return std::nullopt;
  // The library's own test for SVG gives up after a long comment.
  SDL_Surface* loaded = bytes.starts_with('<') ? IMG_LoadSVG_RW(stream) : IMG_Load_RW(stream, 0);
  // Neither loader closes the stream here, so it is closed whether or not loading worked.
  SDL_RWclose(stream);
  const Surface surface = Converted(Surface(loaded, SDL_FreeSurface), SDL_PIXELFORMAT_RGBA32);
  if (!surface) return std::nullopt;

  Picture picture(surface->w, surface->h);
  for (int y = 0; y < picture.height; ++y) {
    // SDL may pad its rows, so `pitch` can exceed the width times 4 bytes and each row is copied
    // by itself.
    const auto* row = static_cast<const char*>(surface->pixels) + y * surface->pitch;
    std::memcpy(&picture.At(0, y), row, picture.width * sizeof(PackedColor));
  }
  return picture;
}

std::string Picture::EncodePng(bool withAlpha) const {
  return Encode(
      pixels.data(), width, height, withAlpha,
      [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string Picture::EncodeJpeg(int quality) const {
  return Encode(pixels.data(), width, height, false,
                [quality](SDL_Surface* surface, SDL_RWops* stream) {
                  // The 0 keeps the library from closing the stream, which lives on the stack in
                  // Encode.
                  return IMG_SaveJPG_RW(surface, stream, 0, quality);
                });
}

}  // namespace holdout
