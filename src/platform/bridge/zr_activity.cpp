/*
 * Turns static calls into calls on the plugin's class, through `ZrAndroidJavaSingletone`, which
 * makes the class handle on first use and keeps it in the application's state. Visibility reports
 * come the other way: a proxy given to the plugin calls `InvokeOnChangeVisibleState`, which raises
 * the event that subscribers joined.
 */
#include "platform/bridge/zr_activity.h"

#include <array>

#include "core/debug/custom_debug.h"
#include "platform/bridge/zr_android_java_callback.h"
#include "platform/bridge/zr_android_java_singletone.h"

namespace holdout {
namespace {

using Plugin = ZrAndroidJavaSingletone<ZrActivity>;

// One slot for each `ButtonIndex` value, which serves directly as the array index.
constexpr size_t kButtonSlots = 3;

struct Visibility {
  Event<bool> callbackChangeVisibleState;
};

Event<bool>& OnChangeVisibleState() { return AppState<Visibility>().callbackChangeVisibleState; }

}  // namespace

void ZrActivity::SetDebugEnable(bool value) { Plugin::CallStatic(METHOD_DEBUG_ENABLE, {value}); }

void ZrActivity::ShowToast(const std::string& text) {
  Plugin::CallStatic(METHOD_SHOW_TOAST, {text});
}

void ZrActivity::ShowPopup(const std::string& title, const std::string& message, bool isCancelable,
                           std::span<const ZrAndroidButtonOnPopup> buttons,
                           bool isBoldAcceptButton) {
  CustomDebug::Log("ShowPopup {}: {}", title, message);
  // A slot that no button fills keeps its default label and a null proxy.
  PluginTexts labels(kButtonSlots);
  std::array<std::shared_ptr<PluginProxy>, kButtonSlots> proxies;
  for (const ZrAndroidButtonOnPopup& button : buttons) {
    const auto slot = static_cast<size_t>(button.index);
    // A negative index turns into a huge `size_t` in the cast, so this one test drops values on
    // both sides of the range.
    if (slot >= kButtonSlots) continue;
    labels[slot] = button.label;
    proxies[slot] = ZrAndroidJavaCallback::ProxyCallback(button.clickCallback);
  }
  // The names follow the numbers of `ButtonIndex`: 0, 1 and 2.
  const auto& [positive, negative, neutral] = proxies;
  Plugin::CallStatic(METHOD_SHOW_POPUP, {title, message, isCancelable, labels, positive, negative,
                                         neutral, isBoldAcceptButton});
}

bool ZrActivity::IsNeedUpdate() { return Plugin::CallStatic<bool>(METHOD_IS_NEED_TO_UPDATE); }

SubscriptionId ZrActivity::SubscribeOnChangeVisibleState(std::function<void(bool)> handler) {
  // The test must come before `Subscribe`, which would make the event non-empty. If all
  // subscribers leave and another comes, the plugin is given a new proxy.
  if (OnChangeVisibleState().IsEmpty()) {
    Plugin::CallStatic(METHOD_CALLBACK_CHANGE_VISIBLE_STATE,
                       {Receiver(InvokeOnChangeVisibleState)});
  }
  return OnChangeVisibleState().Subscribe(std::move(handler));
}

void ZrActivity::UnsubscribeOnChangeVisibleState(SubscriptionId subscription) {
  OnChangeVisibleState().Unsubscribe(subscription);
}

void ZrActivity::InvokeOnChangeVisibleState(bool isVisible) { OnChangeVisibleState()(isVisible); }

}  // namespace holdout
