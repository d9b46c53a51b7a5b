#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/singletons/base_manager.h"
#include "progression/save/data.h"

namespace holdout {

/// Keeps the save file: read once, changed in place, and handed whole to `SavedFiles` on request
/// and whenever the game loses focus, pauses or quits, to reach the disk with the preferences.
class SaveManager final : public BaseManager<SaveManager> {
 public:
  static constexpr std::string_view SAVE_FILE = "data2.json";

  static std::string Filename();

  Data& GetData();
  /// Nothing once it has loaded. A file that cannot be read is set aside for a new one.
  void LoadData();
  void SaveData();

 private:
  void OnCreate() override;
  void OnFocus(bool focused) override;
  void OnPause(bool paused) override;
  void OnQuit() override { SaveData(); }

  /// A second manager leaves the file to the first.
  bool IsSpare() const { return InstanceIfExist() != this; }
  bool LoadFromFile(const std::string& fileName);

  std::optional<Data> data;
};

}  // namespace holdout
