#include "core/debug/custom_gui.h"

#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/ui/debug/debug_gui.h"

namespace holdout {
namespace {

constexpr int kToggleFingers = 4;

struct Subscribers {
  Event<> onDebugGUI;
};

}  // namespace

Event<>& CustomGUI::OnDebugGUI() {
  if (!Application::Current().IsShuttingDown()) TryInstance();
  return AppState<Subscribers>().onDebugGUI;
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
  if (isGesture && !needShowDebugSwitch) needShowDebugGUI = !needShowDebugGUI;
  needShowDebugSwitch = isGesture;
}

}  // namespace holdout
