/*
 * Compares the screen size with the last one on each update, and on a change to an allowed
 * orientation records the rotation and tells the subscribers. The rotation and the event live in
 * app state, so the static getters need no instance.
 */
#include "gui/layout/gui_orientation_manager.h"

#include "engine/system/screen.h"
#include "gui/layout/size_helper.h"

namespace holdout {
namespace {

// A square screen counts as portrait.
GUILayouterRotationType ScreenRotation() {
  return Screen::Width() > Screen::Height() ? GUILayouterRotationType::Landscape
                                            : GUILayouterRotationType::Portrait;
}

struct Orientation {
  GUILayouterRotationType current = ScreenRotation();
  Event<GUILayouterRotationType> changed;
};

}  // namespace

Event<GUILayouterRotationType>& GUIOrientationManager::OnDeviceOrientationChanged() {
  return AppState<Orientation>().changed;
}

GUILayouterRotationType GUIOrientationManager::CurrentRotationType() {
  return AppState<Orientation>().current;
}

void GUIOrientationManager::OnCreate() {
  SingletonScenelet::OnCreate();
  // The last size starts at zero, so this first check takes the real size as new.
  OnUpdate();
}

void GUIOrientationManager::OnUpdate() {
  // Any new size counts, not only a turn: a resized window would otherwise keep the old layout.
  if (std::exchange(lastScreenSize, Screen::Size()) == Screen::Size()) return;
  const GUILayouterRotationType rotation = ScreenRotation();
  const bool isLandscape = rotation == GUILayouterRotationType::Landscape;
  const auto [portrait, upsideDown, left, right] = Screen::AllowedOrientations();
  // The size is already stored, so a refused orientation is not tried again until the size
  // changes.
  if (isLandscape ? !left && !right : !portrait && !upsideDown) return;

  // The base size and the rotation are brought up to date before the event, since subscribers read
  // them while it runs.
  SizeHelperSettings& settings = SizeHelperSettings::Instance();
  if (isLandscape != (settings.baseWidth > settings.baseHeight)) {
    std::swap(settings.baseWidth, settings.baseHeight);
  }
  AppState<Orientation>().current = rotation;
  OnDeviceOrientationChanged()(rotation);
}

}  // namespace holdout
