/*
 * Opens an SDL window with an OpenGL ES 3 context and passes the system's events on. Hints are set
 * before the video starts and context attributes before the window is made, because SDL reads them
 * at those moments. PumpEvents drains the event queue, sending quit and window events to the
 * application and the rest to the input code, then brings Screen into line with the drawable size.
 * Present shows the finished frame.
 */
#include "engine/system/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

#include "engine/application.h"
#include "engine/input/sdl_input.h"
#include "engine/system/screen.h"
#include "engine/system/time.h"

namespace holdout {
namespace {

constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

void StartVideo(bool offscreen) {
  // Fingers and the mouse are told apart, so neither may pose as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that gives the window focus also reaches the game instead of being swallowed.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL asks X11 window managers to bypass the compositor unless told otherwise.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (offscreen) {
    // SDL would otherwise turn SIGINT and SIGTERM into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Override priority beats an SDL_VIDEODRIVER set in the environment, to which a plain
    // SDL_SetHint yields.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    // Left to itself, SDL may settle for a driver that shows nothing, and the game would run
    // unseen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("found no display; is DISPLAY set?");
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
  Application& application = Application::Current();
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return application.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return application.SetFocused(false);
    case SDL_WINDOWEVENT_MINIMIZED:
      return application.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return application.SetPaused(false);
    default:
      return;
  }
}

}  // namespace

Window::Window(const Settings& settings) {
  try {
    Open(settings);
  } catch (...) {
    // No destructor runs for an object whose constructor throws, so whatever Open had already made
    // is released here.
    Close();
    throw;
  }
}

Window::~Window() { Close(); }

void Window::Open(const Settings& settings) {
  StartVideo(settings.offscreen);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            settings.width, settings.height, flags);
  if (!window) Fail("cannot open a window with OpenGL ES 3");
  context = SDL_GL_CreateContext(window);
  if (!context) Fail("the graphics driver has no OpenGL ES 3");
  if (settings.offscreen) return;

  SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
  SDL_GL_SetSwapInterval(1);
}

// The context goes before its window, and both before SDL shuts down. The null checks let this
// follow an Open that stopped halfway.
void Window::Close() {
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
}

Window::Size Window::PixelSize() const {
  Size size;
  SDL_GL_GetDrawableSize(window, &size.width, &size.height);
  return size;
}

void Window::PumpEvents() {
  Size points;
  // Measured in points, the unit of SDL's mouse events; on a dense display this differs from the
  // pixels that Screen is given below.
  SDL_GetWindowSize(window, &points.width, &points.height);
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      Application::Current().Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
      HandleWindowEvent(event.window);
    } else {
      FeedSdlEvent(event, Vec2(points.width, points.height));
    }
  }
  const Size pixels = PixelSize();
  // An unchanged size needs no work, except at frame 0, when size and density are set even if the
  // size happens to match.
  if (Screen::Size() == Vec2(pixels.width, pixels.height) && Time::Frame() > 0) return;
  Screen::SetSize(pixels.width, pixels.height);
  float density = 0;
  // When SDL cannot tell the density, the earlier value stays.
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &density, nullptr, nullptr) == 0) {
    Screen::SetDotsPerInch(density);
  }
}

bool Window::HasTouchScreen() const {
  for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
    if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
  }
  return false;
}

void Window::Present() { SDL_GL_SwapWindow(window); }

}  // namespace holdout
