/*
 * Passes typed values to the preference store as integers, floats and strings. Booleans travel as
 * integers, dates as decimal text and objects as JSON, so each read has to undo the conversion of
 * its matching write. A date or an object that cannot be read back is logged as an error.
 */
#include "core/storage/custom_player_prefs.h"

#include "core/json/json_parser.h"
#include "core/json/json_serializer.h"
#include "engine/content/data_node.h"
#include "engine/system/log.h"
#include "engine/system/number_text.h"
#include "engine/system/storage/preferences.h"

namespace holdout {
namespace {

constexpr int kTrue = 1;
constexpr int kFalse = 0;

}  // namespace

void CustomPlayerPrefs::SetBool(std::string_view key, bool value, bool isSaveImmediately) {
  SetInt(key, value ? kTrue : kFalse, isSaveImmediately);
}

void CustomPlayerPrefs::SetInt(std::string_view key, int value, bool /*isSaveImmediately*/) {
  Preferences::SetInt(key, value);
}

void CustomPlayerPrefs::SetFloat(std::string_view key, float value, bool /*isSaveImmediately*/) {
  Preferences::SetFloat(key, value);
}

void CustomPlayerPrefs::SetString(std::string_view key, std::string_view value,
                                  bool /*isSaveImmediately*/) {
  Preferences::SetString(key, value);
}

void CustomPlayerPrefs::SetDateTime(std::string_view key, DateTime value, bool isSaveImmediately) {
  // The date's binary form is written as a decimal integer, which `GetDateTime` parses back as 64
  // bits.
  SetString(key, std::to_string(value.ToBinary()), isSaveImmediately);
}

bool CustomPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
  // Only a stored 1 reads as true: a 2 under the same key gives false, whatever the default is.
  return GetInt(key, defaultValue ? kTrue : kFalse) == kTrue;
}

int CustomPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  return Preferences::GetInt(key, defaultValue);
}

float CustomPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return Preferences::GetFloat(key, defaultValue);
}

std::string CustomPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Preferences::GetString(key, defaultValue);
}

DateTime CustomPlayerPrefs::GetDateTime(std::string_view key, DateTime defaultValue) {
  const std::string text = GetString(key);
  // A missing key and an empty text look alike here, and both give the default without an error.
  if (text.empty()) return defaultValue;
  const std::optional<std::int64_t> binary = ParseInt64(text);
  // Either step can fail: "abc" yields no number, and a number may stand for no date. Both end in
  // the same log line and the default.
  const std::optional<DateTime> date = binary ? DateTime::FromBinary(*binary) : std::nullopt;
  if (!date) Log::Error("The preference \"{}\" is not a date", key);
  return date.value_or(defaultValue);
}

void CustomPlayerPrefs::WriteObject(std::string_view key, const ValueType& type, const void* value,
                                    bool isSaveImmediately) {
  const std::string json = JSONSerializer::Serialize(type, value);
  // Only a value that is null as a whole becomes the empty text; a null inside an object stays in
  // its JSON.
  SetString(key, json == "null" ? "" : json, isSaveImmediately);
}

bool CustomPlayerPrefs::ReadObject(std::string_view key, const ValueType& type, void* value) {
  try {
    // On false, `GetObjectValue` drops whatever was written to `value`.
    return JSONParser::Parse(GetString(key), type, value);
  } catch (const ContentError& error) {
    Log::Error("The preference \"{}\" cannot be read: {}", key, error.what());
    return false;
  }
}

bool CustomPlayerPrefs::HasKey(std::string_view key) { return Preferences::HasKey(key); }

void CustomPlayerPrefs::DeleteKey(std::string_view key) { Preferences::DeleteKey(key); }

void CustomPlayerPrefs::DeleteAll() { Preferences::DeleteAll(); }

// The store reaches the disk at the end of the frame, together with everything else the action
// changed; a write of its own here would split the action.
void CustomPlayerPrefs::Save() {}

}  // namespace holdout
