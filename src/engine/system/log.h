/*
 * Formats a message at one of three levels and passes the finished text to Write, which picks
 * where it goes. Formatting comes first, so its cost is paid whatever the sink does with the line.
 */
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace holdout {

// The values index the prefix table in Write; a new level needs a prefix there.
enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// The application's log. Lines go to its configured sink, or to standard error without one.
class Log {
 public:
  static void Write(LogLevel level, std::string_view text);

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }
};

}  // namespace holdout
