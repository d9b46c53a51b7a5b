#pragma once

#include <fmt/core.h>

#include <string_view>

#include "engine/system/log.h"

namespace holdout {

class SceneObject;

/// What can stand for a "{}".
template <class T>
concept LogArgument = !std::is_convertible_v<T, const SceneObject*>;

/// The game's log, silent unless the game runs with --debug. Each call takes a text and perhaps the
/// object it is about, or a format and its arguments.
class CustomDebug {
 public:
  static bool Enable();

  static void Log(std::string_view message, const SceneObject* context = nullptr);
  static void LogWarning(std::string_view message, const SceneObject* context = nullptr);
  static void LogError(std::string_view message, const SceneObject* context = nullptr);

  template <LogArgument... Args>
  static void Log(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <LogArgument... Args>
  static void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <LogArgument... Args>
  static void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, format, fmt::make_format_args(args...));
  }

 private:
  static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace holdout
