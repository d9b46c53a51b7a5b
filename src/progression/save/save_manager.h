#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/singletons/base_manager.h"
#include "progression/save/data.h"

namespace holdout {

/// Keeps the save file: read once, changed in place, and written whole on request and whenever the
/// game loses focus, pauses or quits.
class SaveManager final : public BaseManager<SaveManager> {
 public:
  static constexpr std::string_view SAVE_FILE = "data2.json";

  static std::string Filename();

  Data& GetData();
  /// Nothing once it has loaded. A damaged file falls back to its last good copy, with what can
  /// still be read of it on top; one that cannot be read at all is left alone.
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
  bool mayWrite = true;  ///< False while a file that could not be read is in the way.
};

}  // namespace holdout
