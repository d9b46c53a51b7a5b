/*
 * Switches a debug overlay with a gesture and raises the drawing event while it is on. The event
 * is kept in `AppState`, apart from the component, which only raises it.
 */
#include "core/debug/custom_gui.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/system/screen.h"
#include "engine/ui/debug/debug_gui.h"

namespace holdout {
namespace {

constexpr int kToggleFingers = 4;
constexpr Vec2 kInterfaceSize{1920, 1080};

struct Subscribers {
  Event<> onDebugGUI;
};

}  // namespace

Event<>& CustomGUI::OnDebugGUI() {
  if (!Application::Current().IsShuttingDown()) TryInstance();
  return AppState<Subscribers>().onDebugGUI;
}

float CustomGUI::InterfaceScale() {
  // A 1280 × 1080 screen gives 0.67 and 1, and the smaller lets all of the interface fit. The
  // floor of 1 pixel keeps the scale above zero.
  const Vec2 fitting = glm::max(Screen::Size(), Vec2(1)) / kInterfaceSize;
  return std::min(fitting.x, fitting.y);
}

void CustomGUI::OnCreate() {
  SingletonScenelet::OnCreate();
  DebugGui::OnGui().Subscribe(this, [this] {
    if (needShowDebugGUI) AppState<Subscribers>().onDebugGUI();
  });
}

void CustomGUI::OnUpdate() {
  if (!Application::Current().IsDebug()) return;
  const bool isGesture =
      Input::TouchCount() == kToggleFingers || Input::GetMouseButtonDown(MouseButton::Right);
  // Acts only on the frame the gesture begins; held fingers would otherwise flip the overlay every
  // frame.
  if (isGesture && !needShowDebugSwitch) needShowDebugGUI = !needShowDebugGUI;
  needShowDebugSwitch = isGesture;
}

}  // namespace holdout
