#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/system/device_plugin.h"

namespace holdout {

class MainLoopGate;

/// A game callback and when to run it: below zero at once, on the plugin's thread; otherwise on the
/// main loop, after that many seconds of unscaled time.
class ZrAndroidCallback {
 public:
  /// Binds the plugin's values to the game callback; throws if they are not of its shape.
  using Callback = std::function<std::function<void()>(const PluginArguments&)>;

  ZrAndroidCallback(Callback callback, float time);

  const Callback& ProxyCallback() const { return proxyCallback; }
  void Setup(Callback callback, float t);
  void DynamicInvoke(const PluginArguments& arguments) const;

 private:
  Callback proxyCallback;
  float time = -1;
  /// Expires with the application, which a proxy may outlive.
  std::weak_ptr<MainLoopGate> mainLoop;
};

/// Makes the proxies through which the plugin calls the game back.
class ZrAndroidJavaCallback {
 public:
  static constexpr float kAtOnce = -1;

  class AndroidJavaProxyCallback final : public PluginProxy {
   public:
    static constexpr std::string_view ZRPLUG_INTERFACE_CALLBACK =
        "com.zrplug.ZrActivity.IZrPlugCallback";

    AndroidJavaProxyCallback(ZrAndroidCallback::Callback callback, float time)
        : proxyCallback(std::move(callback), time) {}

    std::string_view InterfaceName() const override { return ZRPLUG_INTERFACE_CALLBACK; }
    void OnCallback(const PluginArguments& arguments) override {
      proxyCallback.DynamicInvoke(arguments);
    }

   private:
    ZrAndroidCallback proxyCallback;
  };

  /// The callback takes what the plugin passes, out of `PluginText`, `bool` and `int`. It may
  /// be empty.
  template <class... Shape>
  static std::shared_ptr<PluginProxy> ProxyCallback(std::function<void(Shape...)> callback,
                                                    float time = kAtOnce) {
    ZrAndroidCallback::Callback bind;
    if (callback) {
      bind = [callback](const PluginArguments& arguments) {
        return Bind(callback, arguments, std::index_sequence_for<Shape...>());
      };
    }
    return std::make_shared<AndroidJavaProxyCallback>(std::move(bind), time);
  }

 private:
  template <class... Shape, size_t... Index>
  static std::function<void()> Bind(const std::function<void(Shape...)>& callback,
                                    const PluginArguments& arguments,
                                    std::index_sequence<Index...>) {
    if (arguments.size() != sizeof...(Shape)) {
      throw PluginError("a plugin callback came with the wrong number of values");
    }
    return std::bind_front(callback, arguments[Index].template As<std::remove_cvref_t<Shape>>()...);
  }
};

/// A proxy for a function or lambda, in the shape of its parameters.
template <class Function>
std::shared_ptr<PluginProxy> Receiver(Function function,
                                      float time = ZrAndroidJavaCallback::kAtOnce) {
  return ZrAndroidJavaCallback::ProxyCallback(std::function(std::move(function)), time);
}

}  // namespace holdout
