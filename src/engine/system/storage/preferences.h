#pragma once

#include <string>
#include <string_view>

namespace holdout {

/// The typed key-value store in the data folder. It is written on `Flush`, at the end of any frame
/// that changed it, and at quit. A key that is missing, or holds another type, gives the fallback.
/// A stored value that is neither a number nor a text is dropped on loading; a file that is not a
/// JSON object at all is set aside under another name.
class Preferences {
 public:
  static constexpr std::string_view kFileName = "preferences.json";

  static bool HasKey(std::string_view key);
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Writes what has changed. False when that failed, which is logged.
  static bool Flush();
  /// Like `Flush`, but a write that failed is not tried again until the next change.
  static void EndFrame();
};

}  // namespace holdout
