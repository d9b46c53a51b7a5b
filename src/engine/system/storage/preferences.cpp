#include "engine/system/storage/preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/application.h"
#include "engine/content/json_salvage.h"
#include "engine/system/app_state.h"
#include "engine/system/log.h"
#include "engine/system/storage/saved_files.h"

namespace holdout {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

std::optional<Value> ValueOf(const DataNode& node) {
  if (node.IsString()) return node.AsString();
  if (node.IsInteger()) {
    if (!std::in_range<int>(node.AsInteger())) return std::nullopt;
    return static_cast<int>(node.AsInteger());
  }
  if (node.IsNumber()) return static_cast<float>(node.AsNumber());
  return std::nullopt;
}

/// What could be read of a stored text.
struct Read {
  Values values;
  bool isWhole = false;
  /// Keys whose values could not be taken; an empty key for damage that took its key with it.
  std::vector<std::string> damaged;
};

bool ReadsAsJson(const std::string& text) {
  return (text.starts_with('{') || text.starts_with('[')) && SalvagedJson::Read(text).isWhole;
}

std::optional<PreferenceKind> KindOf(const std::string& key) {
  const auto* application = Application::CurrentIfAny();
  const auto& kinds = application != nullptr ? application->Config().preferenceKinds : nullptr;
  return kinds ? kinds(key) : std::nullopt;
}

bool IsOfKind(const Value& value, PreferenceKind kind) {
  const std::string* text = std::get_if<std::string>(&value);
  if (kind == PreferenceKind::Number) return text == nullptr;
  return text != nullptr && (text->empty() || ReadsAsJson(*text));
}

/// Without a last good copy to hold the values against (`isAlone`), what the game knows of its
/// keys tells damage: gold that reads "lots" is dropped, and a stored list that no longer reads
/// stays as it stands, for its owner to take what it can; either is told as lost.
Read Parse(std::string_view text, bool isAlone) {
  const SalvagedJson json = SalvagedJson::Read(text);
  Read read{.isWhole = json.isWhole && json.value.IsObject()};
  for (const std::string& path : json.damaged)
    read.damaged.push_back(path.substr(0, path.find('/')));
  if (!json.value.IsObject()) return read;
  for (const auto& [key, entry] : json.value.Members()) {
    // One stray value, written by hand or by an older version, must not cost the player the rest.
    std::optional<Value> value = ValueOf(entry);
    const std::optional<PreferenceKind> kind = isAlone ? KindOf(key) : std::nullopt;
    if (!value) {
      Log::Warning("The preference \"{}\" holds no number or text and is dropped", key);
    } else if (kind && !IsOfKind(*value, *kind)) {
      Log::Warning("The preference \"{}\" holds what the game never keeps there", key);
      read.isWhole = false;
      read.damaged.push_back(key);
      if (*kind == PreferenceKind::Number) continue;
    }
    if (value) {
      read.values.insert_or_assign(key, std::move(*value));
    } else {
      read.isWhole = false;
      read.damaged.push_back(key);
    }
  }
  return read;
}

/// Whether damage changed a letter of `key`: the reader keeps such a key, with the character
/// that stands for what could not be read, so that it can still be recognised.
bool IsChangedByDamage(std::string_view key) {
  constexpr std::string_view kUnreadable = "\xEF\xBF\xBD";
  return key.find(kUnreadable) != std::string_view::npos;
}

/// Longer than any key the game writes, which are a prefix and a card's name. Keys beyond it are
/// kept as they stand, but never compared letter by letter, which would cost the square of their
/// length.
constexpr std::size_t kLongestKey = 128;

/// The key of the last good copy that `key` is one letter away from, when the damaged file does
/// not hold that one itself.
std::optional<std::string> NearKnownKey(const std::string& key, const Values& known,
                                        const Values& found) {
  if (known.contains(key)) return std::nullopt;
  if (key.size() > kLongestKey) {
    Log::Warning(
        "The preference \"{}...\" has a key of {} letters, longer than any the game "
        "writes; it is kept as it stands",
        key.substr(0, 24), key.size());
    return std::nullopt;
  }
  for (const auto& [knownKey, value] : known) {
    if (knownKey.size() <= kLongestKey + 1 && !found.contains(knownKey) &&
        EditDistance(key, knownKey) == 1) {
      return knownKey;
    }
  }
  return std::nullopt;
}

/// The whole number that `real` is, if it is one in range.
std::optional<int> WholeNumber(float real) {
  constexpr float kBound = 2147483648.0f;  // 2^31, which a float holds exactly.
  if (std::trunc(real) != real || real < -kBound || real >= kBound) return std::nullopt;
  return static_cast<int>(real);
}

/// 521.0 where the last good copy held a whole number is still that whole number.
Value InTheKnownType(Value value, const Values& known, const std::string& key) {
  const auto before = known.find(key);
  const float* real = std::get_if<float>(&value);
  if (before == known.end() || real == nullptr || !std::holds_alternative<int>(before->second)) {
    return value;
  }
  if (const std::optional<int> whole = WholeNumber(*real)) return *whole;
  return value;
}

/// Whether a value read from a damaged file cannot be what the game stored where the last good
/// copy holds `known`: a text for a number, or a number for a text, or a text that no longer
/// reads as the JSON that the copy's text is.
bool IsDamagedBeside(const Value& value, const Value& known) {
  const bool isText = std::holds_alternative<std::string>(value);
  if (isText != std::holds_alternative<std::string>(known)) return true;
  if (!isText) return false;
  return ReadsAsJson(std::get<std::string>(known)) && !ReadsAsJson(std::get<std::string>(value));
}

/// Whether a file that reads as sound JSON still differs from the last good copy in a way that
/// only damage explains.
bool LooksDamagedBeside(const Values& values, const Values& known) {
  for (const auto& [key, value] : values) {
    if (NearKnownKey(key, known, values)) return true;
    const bool isMended = std::holds_alternative<float>(value) &&
                          std::holds_alternative<int>(InTheKnownType(value, known, key));
    if (isMended) return true;
    if (const auto before = known.find(key);
        before != known.end() && IsDamagedBeside(value, before->second)) {
      return true;
    }
  }
  return false;
}

/// What was lost, in the player's words: each key that the game names once, and a count of the
/// others.
std::vector<std::string> LostWords(const std::vector<std::string>& keys, bool hasUnknownSpot) {
  const auto* application = Application::CurrentIfAny();
  const auto& words = application != nullptr ? application->Config().preferenceWords : nullptr;
  std::vector<std::string> named;
  int unnamed = 0;
  for (const std::string& key : keys) {
    const std::optional<std::string> name = words ? words(key) : std::nullopt;
    if (!name) {
      ++unnamed;
    } else if (std::ranges::find(named, *name) == named.end()) {
      named.push_back(*name);
    }
  }
  // Damage that took its key with it is where the keys that did not come back were; only where
  // every key came back did it take one that the last good copy never held.
  if (keys.empty() && hasUnknownSpot) return {"some stored values"};
  const std::string_view other = named.empty() ? "" : "other ";
  if (unnamed > 0) {
    named.push_back(fmt::format("{} {}stored value{}", unnamed, other, unnamed == 1 ? "" : "s"));
  }
  return named;
}

/// The last good copy with what could be read of the damaged file on top. Gives, in the player's
/// words, what the damaged file held that could not be read, and what a copy damaged as well lost
/// that the file could not give back.
std::vector<std::string> Restore(Values& values, const Read& damaged, const Read& lastGood,
                                 bool isLastGoodCurrent) {
  // A key that damage changed in the copy is no key that the game reads.
  std::vector<std::string> changedInTheCopy;
  std::erase_if(values, [&changedInTheCopy](const auto& entry) {
    if (!IsChangedByDamage(entry.first)) return false;
    changedInTheCopy.push_back(entry.first);
    return true;
  });
  const Values known = values;
  std::vector<std::string> taken;
  std::vector<std::string> lost;
  for (const auto& [key, value] : damaged.values) {
    const std::optional<std::string> near = NearKnownKey(key, known, damaged.values);
    const std::string& target = near ? *near : key;
    if (near) Log::Warning("The preference \"{}\" is taken for \"{}\"", key, *near);
    if (!near && IsChangedByDamage(key)) {
      Log::Warning("The preference \"{}\" has a damaged key, and no copy says which", key);
      lost.push_back(key);
      continue;
    }
    if (const auto before = known.find(target);
        before != known.end() && IsDamagedBeside(value, before->second)) {
      Log::Warning("The preference \"{}\" is damaged; the last good copy's value is kept", target);
      lost.push_back(target);
      continue;
    }
    values.insert_or_assign(target, InTheKnownType(value, known, target));
    taken.push_back(target);
  }

  // What the damaged file held, or should have held, and gave no value for.
  const auto isGiven = [&](const std::string& key) {
    return std::ranges::find(taken, key) != taken.end();
  };
  const auto lose = [&](const std::string& key) {
    if (!isGiven(key) && std::ranges::find(lost, key) == lost.end()) lost.push_back(key);
  };
  bool hasUnknownSpot = false;
  for (const std::string& key : damaged.damaged) {
    hasUnknownSpot = hasUnknownSpot || key.empty();
    // Kept as it stands for what can still be read of it, and still not all there.
    const bool isKeptDamaged = damaged.values.contains(key);
    if (isKeptDamaged && std::ranges::find(lost, key) == lost.end()) lost.push_back(key);
    if (!key.empty()) lose(key);
  }
  for (const auto& [key, value] : known) lose(key);
  // A key that damage changed in the copy is back where the file gives the key it was.
  const auto isHeldByTheFile = [&](const std::string& key) {
    if (std::ranges::find(changedInTheCopy, key) == changedInTheCopy.end()) return isGiven(key);
    return std::ranges::any_of(
        taken, [&key](const std::string& given) { return EditDistance(key, given) == 1; });
  };
  // A copy that held nothing at all gave nothing either, and the file tells it all.
  std::vector<std::string> lostByTheCopy;
  bool isCopyCut = false;
  if (!lastGood.isWhole && !known.empty()) {
    std::vector<std::string> lostInTheCopy = lastGood.damaged;
    lostInTheCopy.insert(lostInTheCopy.end(), changedInTheCopy.begin(), changedInTheCopy.end());
    lostByTheCopy = SavedFiles::LostByBoth(lostInTheCopy, isHeldByTheFile);
    // Damage that took its key with it is no key that either holds.
    isCopyCut = std::erase(lostByTheCopy, std::string()) > 0;
  }
  const std::vector<std::string> copysLoss = LostWords(lostByTheCopy, isCopyCut);
  // Where all that can still be read is as the last good copy has it, the player had not moved on
  // since, and the rest is as good as back. A file of which nothing at all could be read tells
  // nothing of that: what changed since the copy is gone with it, unless the copy is the state of
  // the last commit.
  if (!known.empty() && damaged.values.empty()) {
    if (isLastGoodCurrent) return copysLoss;
    return {std::string(SavedFiles::kLostSinceLastStart)};
  }
  if (!known.empty() && values == known) return copysLoss;
  // Without a copy, a file of which nothing could be read took all it held with it.
  if (known.empty() && damaged.values.empty() && lost.empty()) return {"all stored values"};
  for (const std::string& key : lostByTheCopy) lose(key);
  hasUnknownSpot = hasUnknownSpot || isCopyCut;
  if (lost.empty() && !hasUnknownSpot) return {};
  return LostWords(lost, hasUnknownSpot);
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
    if (found == values.end()) return fallback;
    if (const T* held = std::get_if<T>(&found->second)) return *held;
    // 521.0 is 521, and 4 is 4.0, whoever wrote the file.
    if constexpr (std::is_same_v<T, int>) {
      if (const float* real = std::get_if<float>(&found->second)) {
        return WholeNumber(*real).value_or(fallback);
      }
    } else if constexpr (std::is_same_v<T, float>) {
      if (const int* whole = std::get_if<int>(&found->second)) return static_cast<float>(*whole);
    }
    return fallback;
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
    using Outcome = SavedFiles::LoadOutcome;
    const SavedFiles::Stored stored = SavedFiles::Read(Preferences::kFileName);
    if (stored.readError || (!stored.text && stored.lastGoodError)) {
      SavedFiles::ReportLoad(Preferences::kFileName, Outcome::Unreadable);
      return;
    }
    if (!stored.text && !stored.lastGood) {
      SavedFiles::ReportLoad(Preferences::kFileName, Outcome::Missing);
      return;
    }
    const Read lastGood = stored.lastGood ? Parse(*stored.lastGood, false) : Read();
    const std::optional<Read> read =
        stored.text ? std::optional(Parse(*stored.text, lastGood.values.empty())) : std::nullopt;
    if (read && read->isWhole && !LooksDamagedBeside(read->values, lastGood.values)) {
      values = read->values;
      SavedFiles::ReportLoad(Preferences::kFileName, Outcome::Whole);
      return;
    }
    // What the file lost waits for a last good copy that cannot be read for now.
    if (stored.lastGoodError) {
      SavedFiles::ReportLoad(Preferences::kFileName, Outcome::Unreadable);
      return;
    }

    Log::Warning("The preferences were damaged; what could be read of them is kept");
    values = lastGood.values;
    std::vector<std::string> lost =
        Restore(values, read.value_or(Read()), lastGood, stored.isLastGoodCurrent);
    SavedFiles::ReportLoad(Preferences::kFileName, Outcome::Restored, std::move(lost));
    // Written again at the first commit, so that the next start finds it whole.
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
