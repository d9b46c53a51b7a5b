/*
 * Keeps the picture's size, density, frame rate limit and allowed orientations in one shared state
 * that the static methods read and write. The setters only store values; nothing here resizes a
 * window or limits frames.
 */
#include "engine/system/screen.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/system/app_state.h"

namespace holdout {
namespace {

struct ScreenState {
  // Read from the configuration when the state is made; a later change there does not reach it.
  int width = Application::Current().Config().width;
  int height = Application::Current().Config().height;
  float dotsPerInch = 96;
  int targetFrameRate = 60;
  ScreenOrientations orientations;
};

ScreenState& State() { return AppState<ScreenState>(); }

}  // namespace

Vec2 Screen::Size() { return Vec2(Width(), Height()); }

int Screen::Width() { return State().width; }

int Screen::Height() { return State().height; }

void Screen::SetSize(int width, int height) {
  // At least one pixel each way, so that dividing by a size set here is never by zero: SetSize(0,
  // 720) stores 1 by 720.
  State().width = std::max(width, 1);
  State().height = std::max(height, 1);
}

float Screen::DotsPerInch() { return State().dotsPerInch; }

void Screen::SetDotsPerInch(float value) { State().dotsPerInch = value; }

int Screen::TargetFrameRate() { return State().targetFrameRate; }

void Screen::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

ScreenOrientations Screen::AllowedOrientations() { return State().orientations; }

void Screen::SetAllowedOrientations(ScreenOrientations orientations) {
  State().orientations = orientations;
}

}  // namespace holdout
