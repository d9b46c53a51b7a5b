#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace holdout {

/// What the game keeps under a key that it knows.
enum class PreferenceKind {
  Number,
  Object,  ///< An object's JSON text, or the empty text for none.
};

/// The typed key-value store in the data folder. Values change in memory at once; the file is
/// written with the save file, as one whole, when `SavedFiles` commits at the end of the frame.
/// A key that is missing, or holds another type, gives the fallback. A stored value that is
/// neither a number nor a text is dropped on loading; a file that is not a JSON object at all is
/// set aside under another name.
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

 private:
  friend class SavedFiles;

  /// True while the store holds what is not on the disk.
  static bool IsChanged();
  /// True when the store changed after the last `ChangedText`.
  static bool HasNewChanges();
  /// The whole store's text while it holds what is not on the disk.
  static std::optional<std::string> ChangedText();
  /// The text last given by `ChangedText` is on the disk.
  static void MarkStored();
};

}  // namespace holdout
