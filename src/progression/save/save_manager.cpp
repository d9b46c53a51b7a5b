#include "progression/save/save_manager.h"

#include "core/debug/custom_debug.h"
#include "core/json/json_serializer.h"
#include "engine/content/fields.h"
#include "engine/content/json_salvage.h"
#include "engine/system/storage/files.h"
#include "engine/system/storage/saved_files.h"

namespace holdout {
namespace {

using Outcome = SavedFiles::LoadOutcome;

/// How the player knows what each part of the save file holds: the first entry that is the path
/// or, unless it is `isWholeOnly`, a part above it.
struct PlayerWords {
  std::string_view part;
  std::string_view words;
  bool isWholeOnly = false;
};

constexpr PlayerWords kPlayerWords[] = {
    {"playerData/vipExperience", "your VIP level"},
    {"playerData/nickname", "your name"},
    {"playerData/selectedCharacter", "your fighter"},
    {"playerData", "your level"},
    {"statisticsData", "your statistics"},
    {"settingsData", "your settings"},
    {"missionsData", "the missions and daily quests", true},
    {"missionsData/missionValues", "the missions"},
    {"missionsData", "the daily quests"},
    {"gameEventData/activeNotificationsIDs", "the reminders"},
    {"gameEventData", "the free chests"},
    {"systemData", "the reminders"},
};

std::string_view WordsFor(std::string_view path) {
  for (const auto& [part, words, isWholeOnly] : kPlayerWords) {
    const bool isBelow = !isWholeOnly && path.starts_with(part) && path.size() > part.size() &&
                         path[part.size()] == '/';
    if (path == part || isBelow) return words;
  }
  return "your progress";
}

/// What of a damaged file could not be read, in the player's words, each said once.
std::vector<std::string> LostWords(const std::vector<std::string>& paths) {
  std::vector<std::string> lost;
  for (const std::string& path : paths) {
    const std::string words(WordsFor(path));
    if (std::ranges::find(lost, words) == lost.end()) lost.push_back(words);
  }
  return lost;
}

struct LoadedSave {
  Data data;
  Outcome outcome = Outcome::Missing;
  std::vector<std::string> lost;
};

bool AssignSave(Data& data, const DataNode& json, AssignReport& report) {
  return JsonDialect::SaveFile().Assign(ValueTypeOf<Data>(), &data, json, report);
}

std::string Text(const Data& data) {
  return JSONSerializer::Serialize(ValueTypeOf<Data>(), &data, JsonDialect::SaveFile());
}

/// A file that is whole is taken as it stands. One that is not starts from its last good copy,
/// and whatever can still be read of it is laid over that.
LoadedSave ReadSave(const SavedFiles::Stored& stored) {
  LoadedSave loaded;
  if (stored.readError) {
    loaded.outcome = Outcome::Unreadable;
    return loaded;
  }
  if (!stored.text && !stored.lastGood) return loaded;

  const std::optional<SalvagedJson> read =
      stored.text ? std::optional(SalvagedJson::Read(*stored.text)) : std::nullopt;
  if (read && read->isWhole) {
    AssignReport report;
    if (AssignSave(loaded.data, read->value, report) && report.IsClean()) {
      loaded.outcome = Outcome::Whole;
      return loaded;
    }
    loaded.data = Data();
  }

  loaded.outcome = Outcome::Restored;
  std::string lastGoodText;
  if (stored.lastGood) {
    AssignReport ignored;
    AssignSave(loaded.data, SalvagedJson::Read(*stored.lastGood).value, ignored);
    lastGoodText = Text(loaded.data);
  }
  if (read) {
    AssignReport report;
    if (!AssignSave(loaded.data, read->value, report)) {
      for (const FieldInfo& record : ValueTypeOf<Data>().Record()->fields) {
        report.lost.push_back(record.name);
      }
    }
    for (const std::string& mended : report.mended) {
      Log::Warning("The save file was damaged; {}", mended);
    }
    // Where all that can still be read of the damaged file is as the last good copy has it, the
    // player had not moved on since, and the rest is as good as back. A file of which nothing at
    // all could be read tells nothing of that.
    const bool isNothingRead = !read->value.IsObject() || read->value.Members().empty();
    const bool hasMovedOn = !stored.lastGood || Text(loaded.data) != lastGoodText;
    if (stored.lastGood && isNothingRead) {
      loaded.lost = {std::string(SavedFiles::kLostSinceLastStart)};
    } else if (hasMovedOn) {
      loaded.lost = LostWords(report.lost);
    }
  }
  return loaded;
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
  data->GetStatisticsData().StartApplicationTime = DateTime::UtcNow();
}

bool SaveManager::LoadFromFile(const std::string& fileName) {
  constexpr std::string_view name = SAVE_FILE;
  LoadedSave loaded = ReadSave(SavedFiles::Read(name));
  switch (loaded.outcome) {
    case Outcome::Missing:
      Log::Info("File {} not found!", fileName);
      SavedFiles::ReportLoad(name, loaded.outcome);
      return false;
    case Outcome::Unreadable:
      // The player's progress may all be in there: play on, and the commit never writes over it.
      break;
    case Outcome::Restored:
      Log::Warning("The save file {} was damaged; what could be read of it is kept", fileName);
      break;
    case Outcome::Whole:
      break;
  }
  data = std::move(loaded.data);
  data->GetPlayerData().RepairAfterLoading();
  SavedFiles::ReportLoad(name, loaded.outcome, std::move(loaded.lost));
  if (loaded.outcome == Outcome::Restored) SaveData();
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
