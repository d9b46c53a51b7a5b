#pragma once

#include <string>

struct SDL_Window;

namespace holdout {

/// A window with a current OpenGL ES 3 context (24 bits of depth, 8 of stencil, no multisampling).
/// Make it before the application and let it go after: GL objects need their context.
class Window {
 public:
  struct Settings {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool offscreen = false;  ///< Needs no display and shows nothing.
  };

  struct Size {
    int width = 0;
    int height = 0;
  };

  /// Throws, with a line fit for the player, when there is no display or no OpenGL ES 3.
  explicit Window(const Settings& settings);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// More than was asked for in full screen or on a dense display.
  Size PixelSize() const;

  /// Hands what has happened since the last call to `Input`, `Screen` and the application.
  void PumpEvents();
  void Present();
  /// A touchpad does not count.
  bool HasTouchScreen() const;

 private:
  void Open(const Settings& settings);
  void Close();

  SDL_Window* window = nullptr;
  void* context = nullptr;
};

}  // namespace holdout
