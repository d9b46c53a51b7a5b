#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace holdout {

class PluginProxy;

/// A text that may be null, which to the plugin is not the same as empty.
using PluginText = std::optional<std::string>;
using PluginTexts = std::vector<PluginText>;

/// An unknown class or method, or a value of the wrong kind.
class PluginError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An argument or result of a plugin call. A missing text, array or proxy is the one null.
class PluginValue {
 public:
  PluginValue() = default;
  PluginValue(std::nullptr_t) {}
  PluginValue(bool flag) : value(flag) {}
  PluginValue(int number) : value(number) {}
  PluginValue(int64_t number) : value(number) {}
  PluginValue(float number) : value(number) {}
  PluginValue(double number) : value(number) {}
  PluginValue(const char* text) : value(std::string(text)) {}
  PluginValue(std::string text) : value(std::move(text)) {}
  PluginValue(PluginText text);
  PluginValue(PluginTexts texts) : value(std::move(texts)) {}
  PluginValue(std::shared_ptr<PluginProxy> proxy);

  bool IsNull() const { return std::holds_alternative<std::monostate>(value); }

  /// Throws `PluginError` for another kind. `PluginText` and proxies also take null.
  template <class T>
  T As() const {
    if constexpr (std::is_same_v<T, PluginText>) {
      return IsNull() ? PluginText() : As<std::string>();
    } else {
      if (const T* held = std::get_if<T>(&value)) return *held;
      if (IsNull() && std::is_same_v<T, std::shared_ptr<PluginProxy>>) return T();
      throw PluginError("a plugin value is of the wrong kind");
    }
  }

  /// For logs and tests: `null`, `true`, `5`, `5L`, `0.5f`, `0.5d`, `"a"`, `["a", null]`, `proxy`.
  std::string ToString() const;

 private:
  std::variant<std::monostate, bool, int, int64_t, float, double, std::string, PluginTexts,
               std::shared_ptr<PluginProxy>>
      value;
};

using PluginArguments = std::vector<PluginValue>;

/// Something of the game's that the plugin may keep and call, from any thread.
class PluginProxy {
 public:
  virtual ~PluginProxy() = default;

  virtual std::string_view InterfaceName() const = 0;
  virtual void OnCallback(const PluginArguments& arguments) = 0;
};

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

/// The device's advertising id, and whether the player allows tracking.
struct AdvertisingIdentifier {
  PluginText id{};
  bool isTrackingEnabled = false;
  std::string error{};
};

/// The native side of the game: ads, analytics, notifications and whatever else a phone offers.
class DevicePlugin {
 public:
  /// The running application's; throws if it was given none.
  static DevicePlugin& Current();

  virtual ~DevicePlugin() = default;

  virtual bool HasClass(const std::string& className) = 0;
  /// Throws `PluginError` for an unknown method.
  virtual PluginValue CallStatic(const std::string& className, const std::string& methodName,
                                 const PluginArguments& arguments) = 0;

  virtual NetworkReachability Reachability() = 0;
  /// The answer may come from another thread.
  virtual void RequestAdvertisingIdentifier(
      std::function<void(const AdvertisingIdentifier&)> receiver) = 0;
  /// An event for the engine's own analytics; `parameters` is a JSON object, or empty.
  virtual void RecordEvent(const std::string& name, const std::string& parameters) = 0;
};

/// A class of the plugin, whose static methods the game calls.
class PluginClass {
 public:
  /// Throws `PluginError` when the plugin has no such class.
  explicit PluginClass(std::string className);

  const std::string& Name() const { return name; }

  template <class Result = void>
  Result CallStatic(std::string_view methodName, const PluginArguments& arguments = {}) const {
    [[maybe_unused]] const PluginValue result = Call(methodName, arguments);
    if constexpr (!std::is_void_v<Result>) return result.As<Result>();
  }

 private:
  PluginValue Call(std::string_view methodName, const PluginArguments& arguments) const;

  std::string name;
};

}  // namespace holdout
