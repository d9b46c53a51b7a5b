#include "progression/save/save_manager.h"

#include "core/debug/custom_debug.h"
#include "core/json/json_serializer.h"
#include "engine/content/fields.h"
#include "engine/system/storage/files.h"

namespace holdout {
namespace {

std::optional<Data> ReadSave(const std::string& fileName) {
  const std::optional<std::string> text = Files::Read(fileName);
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
  if (!LoadFromFile(Filename())) {
    Log::Info("New save data has been created!");
    data.emplace();
    SaveData();
  }
  // This manager is made first, so the managers after it already count from here, in their own
  // start as much as later.
  data->GetStatisticsData().StartApplicationTime = DateTime::Now();
}

bool SaveManager::LoadFromFile(const std::string& fileName) {
  std::error_code ignored;
  if (std::filesystem::status(fileName, ignored).type() == std::filesystem::file_type::not_found) {
    Log::Info("File {} not found!", fileName);
    return false;
  }
  data = ReadSave(fileName);
  if (data) return true;

  const std::optional<std::filesystem::path> keptAs = Files::SetAside(fileName);
  mayWrite = keptAs.has_value();
  if (keptAs) Log::Warning("The save file cannot be read; it is kept as {}", keptAs->string());
  return false;
}

void SaveManager::SaveData() {
  if (IsSpare()) return;
  if (!data) {
    Log::Error("Save data was not loaded.");
  } else if (!mayWrite) {
    Log::Error("Not saving, because the damaged {} is still in the way.", Filename());
  } else {
    CustomDebug::Log("Saving.");
    Files::Write(Filename(),
                 JSONSerializer::Serialize(ValueTypeOf<Data>(), &*data, JsonDialect::SaveFile()));
  }
}

}  // namespace holdout
