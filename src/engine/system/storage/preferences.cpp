#include "engine/system/storage/preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/system/app_state.h"
#include "engine/system/log.h"
#include "engine/system/storage/saved_files.h"

namespace holdout {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

std::optional<Value> ValueOf(const nlohmann::json& json) {
  if (json.is_string()) return json.get<std::string>();
  if (json.is_number_float()) return json.get<float>();
  if (json.is_number_integer() && json == json.get<int>()) return json.get<int>();
  return std::nullopt;
}

std::optional<Values> Parse(const std::string& text) {
  const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  Values values;
  for (const auto& [key, entry] : json.items()) {
    // One stray value, written by hand or by an older version, must not cost the player the rest.
    if (auto value = ValueOf(entry)) {
      values.emplace(key, std::move(*value));
    } else {
      Log::Warning("The preference \"{}\" holds no number or text and is dropped", key);
    }
  }
  return values;
}

std::string ToText(const Values& values) {
  auto json = nlohmann::json::object();
  for (const auto& [key, value] : values) {
    std::visit([&json, &key](const auto& held) { json[key] = held; }, value);
  }
  return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

class Store {
 public:
  Store() { Load(); }

  bool Has(std::string_view key) const { return values.contains(key); }

  template <class T>
  T Get(std::string_view key, T fallback) const {
    const auto found = values.find(key);
    if (found == values.end() || !std::holds_alternative<T>(found->second)) return fallback;
    return std::get<T>(found->second);
  }

  void Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    if (found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    Touch();
  }

  void Erase(std::string_view key) {
    if (values.erase(std::string(key)) > 0) Touch();
  }

  void Clear() {
    values.clear();
    Touch();
  }

  bool IsChanged() const { return isChanged; }
  bool HasNewChanges() const { return hasNewChanges; }

  std::optional<std::string> ChangedText() {
    hasNewChanges = false;
    if (!isChanged) return std::nullopt;
    return ToText(values);
  }

  void MarkStored() { isChanged = false; }

 private:
  void Touch() {
    isChanged = true;
    hasNewChanges = true;
  }

  void Load() {
    const SavedFiles::Stored stored = SavedFiles::Read(Preferences::kFileName);
    using Outcome = SavedFiles::LoadOutcome;
    if (stored.readError) {
      SavedFiles::ReportLoad(Preferences::kFileName, Outcome::Unreadable);
      return;
    }
    if (stored.text) {
      if (auto whole = Parse(*stored.text)) {
        values = std::move(*whole);
        SavedFiles::ReportLoad(Preferences::kFileName, Outcome::Whole);
        return;
      }
      Log::Warning("The preferences could not be read; the file is set aside");
    }
    if (auto kept = stored.lastGood ? Parse(*stored.lastGood) : std::nullopt) {
      values = std::move(*kept);
      SavedFiles::ReportLoad(Preferences::kFileName, Outcome::Restored);
      // Written again at the first commit, so that the next start finds it whole.
      isChanged = true;
      return;
    }
    if (!stored.text) {
      SavedFiles::ReportLoad(Preferences::kFileName, Outcome::Missing);
      return;
    }
    SavedFiles::ReportLoad(Preferences::kFileName, Outcome::Restored, {"the preferences"});
    isChanged = true;
  }

  Values values;
  bool isChanged = false;
  bool hasNewChanges = false;
};

}  // namespace

bool Preferences::HasKey(std::string_view key) { return AppState<Store>().Has(key); }

int Preferences::GetInt(std::string_view key, int fallback) {
  return AppState<Store>().Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  return AppState<Store>().Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return AppState<Store>().Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { AppState<Store>().Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) {
  // JSON has only finite numbers, and one stray value must not cost the player the whole file.
  constexpr float kLargest = std::numeric_limits<float>::max();
  AppState<Store>().Set(key, std::isnan(value) ? 0.0f : std::clamp(value, -kLargest, kLargest));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  AppState<Store>().Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) { AppState<Store>().Erase(key); }

void Preferences::DeleteAll() { AppState<Store>().Clear(); }

bool Preferences::IsChanged() {
  const Store* store = FindAppState<Store>();
  return store != nullptr && store->IsChanged();
}

bool Preferences::HasNewChanges() {
  const Store* store = FindAppState<Store>();
  return store != nullptr && store->HasNewChanges();
}

std::optional<std::string> Preferences::ChangedText() {
  Store* store = FindAppState<Store>();
  return store != nullptr ? store->ChangedText() : std::nullopt;
}

void Preferences::MarkStored() {
  if (Store* store = FindAppState<Store>()) store->MarkStored();
}

}  // namespace holdout
