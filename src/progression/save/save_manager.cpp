#include "progression/save/save_manager.h"

#include "core/debug/custom_debug.h"
#include "core/json/json_serializer.h"
#include "engine/content/fields.h"
#include "engine/system/storage/files.h"
#include "engine/system/storage/saved_files.h"

namespace holdout {
namespace {

std::optional<Data> ParseSave(const std::optional<std::string>& text) {
  const std::optional<DataNode> json = text ? DataNode::TryParse(*text) : std::nullopt;
  Data data;
  if (!json || !JsonDialect::SaveFile().Assign(ValueTypeOf<Data>(), &data, *json)) return {};
  data.GetPlayerData().RepairAfterLoading();
  return data;
}

}  // namespace

std::string SaveManager::Filename() { return Files::DataFolder() / SAVE_FILE; }

void SaveManager::OnCreate() {
  BaseManager::OnCreate();
  LoadData();
}

void SaveManager::OnFocus(bool focused) {
  if (!focused) SaveData();
}

void SaveManager::OnPause(bool paused) {
  if (paused) SaveData();
}

Data& SaveManager::GetData() {
  if (IsSpare()) return Instance().GetData();
  LoadData();
  return *data;
}

void SaveManager::LoadData() {
  if (data || IsSpare()) return;
  CustomDebug::Log("Loading.");
  if (LoadFromFile(Filename())) return;

  Log::Info("New save data has been created!");
  data.emplace();
  SaveData();
}

bool SaveManager::LoadFromFile(const std::string& fileName) {
  using Outcome = SavedFiles::LoadOutcome;
  const SavedFiles::Stored stored = SavedFiles::Read(SAVE_FILE);
  if (stored.readError) {
    SavedFiles::ReportLoad(SAVE_FILE, Outcome::Unreadable);
    return false;
  }
  if (!stored.text) {
    Log::Info("File {} not found!", fileName);
    SavedFiles::ReportLoad(SAVE_FILE, Outcome::Missing);
    return false;
  }
  data = ParseSave(stored.text);
  if (data) {
    SavedFiles::ReportLoad(SAVE_FILE, Outcome::Whole);
    return true;
  }
  Log::Warning("The save file cannot be read; it is set aside");
  data = ParseSave(stored.lastGood);
  SavedFiles::ReportLoad(
      SAVE_FILE, Outcome::Restored,
      data ? std::vector<std::string>{}
           : std::vector<std::string>{"the level", "the missions", "the statistics"});
  if (!data) return false;
  SaveData();
  return true;
}

void SaveManager::SaveData() {
  if (IsSpare()) return;
  if (!data) {
    Log::Error("Save data was not loaded.");
  } else {
    CustomDebug::Log("Saving.");
    SavedFiles::Stage(
        SAVE_FILE, JSONSerializer::Serialize(ValueTypeOf<Data>(), &*data, JsonDialect::SaveFile()));
  }
}

}  // namespace holdout
