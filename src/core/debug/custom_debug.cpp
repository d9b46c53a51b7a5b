/*
 * Funnels plain and formatted log calls through `WriteLine`, which drops them unless `Enable` says
 * yes and adds the path of the object concerned in brackets.
 */
#include "core/debug/custom_debug.h"

#include "engine/application.h"
#include "engine/scene/scene_object.h"

namespace holdout {
namespace {

void WriteLine(LogLevel level, std::string_view message, const SceneObject* context = nullptr) {
  if (!CustomDebug::Enable()) return;
  if (context == nullptr) {
    Log::Write(level, message);
  } else {
    Log::Write(level, fmt::format("{} ({})", message, context->Path()));
  }
}

}  // namespace

bool CustomDebug::Enable() {
  // Asks for an application that may be absent, so logging while there is none is silent.
  const Application* application = Application::CurrentIfAny();
  return application != nullptr && application->HasDebugLog();
}

void CustomDebug::Log(std::string_view message, const SceneObject* context) {
  WriteLine(LogLevel::Info, message, context);
}

void CustomDebug::LogWarning(std::string_view message, const SceneObject* context) {
  WriteLine(LogLevel::Warning, message, context);
}

void CustomDebug::LogError(std::string_view message, const SceneObject* context) {
  WriteLine(LogLevel::Error, message, context);
}

void CustomDebug::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
  // Formatting comes before the check in `WriteLine`, so its cost is paid even while the log is
  // silent.
  WriteLine(level, fmt::vformat(format, args));
}

}  // namespace holdout
