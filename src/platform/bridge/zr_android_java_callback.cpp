/*
 * Carries calls from the plugin into the game, either directly or through a gate to the main loop.
 * Creating a callback opens the shared gate if need be, so that must happen on the main thread.
 */
#include "platform/bridge/zr_android_java_callback.h"

#include "engine/content/fields.h"
#include "engine/system/app_state.h"
#include "platform/bridge/main_loop_gate.h"

namespace holdout {
namespace {

struct Deliveries {
  std::shared_ptr<MainLoopGate> gate = std::make_shared<MainLoopGate>();
  Ref<SceneObject> dummyObject;
};

/// The scheduler's target for deferred deliveries; they stop when it goes.
class AndroidCallbacksDummy final : public Component {
  void OnCreate() override { AppState<Deliveries>().gate->Open(*this); }
  void OnDestroy() override { AppState<Deliveries>().gate->Close(); }
};

std::shared_ptr<MainLoopGate> OpenGate() {
  Deliveries& deliveries = AppState<Deliveries>();
  // Once the object is gone, the next callback makes a new one, which opens the same gate again.
  if (!deliveries.dummyObject) {
    deliveries.dummyObject = SceneObject::Create("AndroidCallbacksDummy");
    deliveries.dummyObject->AddComponent<AndroidCallbacksDummy>();
  }
  return deliveries.gate;
}

}  // namespace

ZrAndroidCallback::ZrAndroidCallback(Callback callback, float time) : mainLoop(OpenGate()) {
  Setup(std::move(callback), time);
}

void ZrAndroidCallback::Setup(Callback callback, float t) {
  proxyCallback = std::move(callback);
  time = t;
}

void ZrAndroidCallback::DynamicInvoke(const PluginArguments& arguments) const {
  const std::shared_ptr<MainLoopGate> gate = mainLoop.lock();
  if (!proxyCallback || !gate) return;
  // The values are bound before any delay, so a mismatch throws to the plugin's caller and not
  // later in the main loop.
  std::function<void()> call = proxyCallback(arguments);
  // A time of 0 still goes through the scheduler; only a negative one, such as `kAtOnce`, runs
  // here.
  if (time >= 0) {
    gate->Post(std::move(call), time, MainLoopGate::Clock::Unscaled);
  } else {
    call();
  }
}

}  // namespace holdout
