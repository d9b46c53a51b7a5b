#pragma once

#include <fmt/format.h>

#include "engine/system/app_state.h"
#include "engine/system/device_plugin.h"

namespace holdout {

/// The road from a bridge class to its class in the plugin. `T::kClassName` names it; a class that
/// lives in another's package also gives `T::kPackageName`.
template <class T>
class ZrAndroidJavaSingletone {
 public:
  static std::string ClassName() {
    return fmt::format("com.zrplug.{}.{}", PackageName(), T::kClassName);
  }

  static const PluginClass& Instance() {
    std::optional<PluginClass>& instance = AppState<Handle>().instance;
    if (!instance) instance.emplace(ClassName());
    return *instance;
  }

  template <class Result = void>
  static Result CallStatic(std::string_view methodName, const PluginArguments& arguments = {}) {
    return Instance().template CallStatic<Result>(methodName, arguments);
  }

 private:
  struct Handle {
    std::optional<PluginClass> instance;
  };

  static constexpr std::string_view PackageName() {
    if constexpr (requires { T::kPackageName; }) {
      return T::kPackageName;
    } else {
      return T::kClassName;
    }
  }
};

}  // namespace holdout
