#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/system/calendar/date_time.h"

namespace holdout {

class ValueType;
template <class V>
const ValueType& ValueTypeOf();

/// The game's way into the preference store. A missing key gives the default. Every change is in
/// the store at once and on the disk at the end of the frame, with the rest of the action it
/// belongs to; `isSaveImmediately` and `Save` ask for no more than that.
class CustomPlayerPrefs {
 public:
  static void SetBool(std::string_view key, bool value, bool isSaveImmediately = false);
  static void SetInt(std::string_view key, int value, bool isSaveImmediately = false);
  static void SetFloat(std::string_view key, float value, bool isSaveImmediately = false);
  static void SetString(std::string_view key, std::string_view value,
                        bool isSaveImmediately = false);
  static void SetDateTime(std::string_view key, DateTime value, bool isSaveImmediately = false);

  static bool GetBool(std::string_view key, bool defaultValue = false);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  /// A text that is no date is logged as an error, and gives the default.
  static DateTime GetDateTime(std::string_view key, DateTime defaultValue = DateTime::MinValue());

  /// Objects are kept as typed JSON, a null as the empty text. Both need engine/content/fields.h.
  template <class T>
  static void SetObjectValue(std::string_view key, const T& value, bool isSaveImmediately = false) {
    WriteObject(key, ValueTypeOf<T>(), &value, isSaveImmediately);
  }
  /// Empty when the key is missing or its text cannot be read as a `T`.
  template <class T>
  static std::optional<T> GetObjectValue(std::string_view key) {
    T value{};
    if (!ReadObject(key, ValueTypeOf<T>(), &value)) return std::nullopt;
    return value;
  }

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();

 private:
  static void WriteObject(std::string_view key, const ValueType& type, const void* value,
                          bool isSaveImmediately);
  static bool ReadObject(std::string_view key, const ValueType& type, void* value);
};

}  // namespace holdout
