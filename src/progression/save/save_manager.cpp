#include "progression/save/save_manager.h"

#include <algorithm>
#include <charconv>
#include <optional>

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

std::vector<std::string> RecordNames() {
  std::vector<std::string> names;
  for (const FieldInfo& record : ValueTypeOf<Data>().Record()->fields) names.push_back(record.name);
  return names;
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

bool IsAt(std::string_view path, std::string_view place) {
  return path.starts_with(place) && (path.size() == place.size() || path[place.size()] == '/');
}

/// Whether `path` lies in, or holds, one of `others`. An empty path is the whole file.
bool Overlaps(const std::string& path, const std::vector<std::string>& others) {
  return std::ranges::any_of(others, [&path](const std::string& other) {
    return path.empty() || other.empty() || IsAt(path, other) || IsAt(other, path);
  });
}

/// Where damage took a whole record or the end of the file with it, what it held is named by the
/// members lost below it.
std::vector<std::string> Innermost(std::vector<std::string> paths) {
  std::erase_if(paths, [&paths](const std::string& path) {
    return std::ranges::any_of(paths, [&path](const std::string& inner) {
      return inner.size() > path.size() && (path.empty() || IsAt(inner, path));
    });
  });
  return paths;
}

/// The index of the record of the list at `place` that `path` lies in, if it does.
std::optional<std::size_t> RecordIndex(std::string_view path, std::string_view place) {
  if (!IsAt(path, place) || path.size() == place.size()) return std::nullopt;
  const std::string_view rest = path.substr(place.size() + 1);
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), index);
  if (error != std::errc() || (end != rest.data() + rest.size() && *end != '/'))
    return std::nullopt;
  return index;
}

/// Lists that damage cut short keep the last good copy's records beyond the cut: where every
/// record read whole is in the copy's list as well, the copy's list loses none of them, and where
/// the damage came after the last record read whole, the copy's records from there on follow.
void KeepTheCopysRecords(DataNode& read, const DataNode& copy, const std::string& place,
                         const std::vector<std::string>& damaged) {
  if (read.IsObject() && copy.IsObject()) {
    for (DataNode::Member& member : read.Members()) {
      if (const DataNode* before = copy.Find(member.key)) {
        const std::string inner = place.empty() ? member.key : place + '/' + member.key;
        KeepTheCopysRecords(member.value, *before, inner, damaged);
      }
    }
    return;
  }
  if (!read.IsList() || !copy.IsList()) return;
  if (std::ranges::none_of(damaged, [&](const std::string& path) { return IsAt(path, place); })) {
    return;
  }
  const std::vector<DataNode>& records = read.Items();
  const std::vector<DataNode>& known = copy.Items();
  std::vector<bool> isDamaged(records.size(), false);
  std::size_t firstDamaged = records.size();
  for (const std::string& path : damaged) {
    const std::optional<std::size_t> index = RecordIndex(path, place);
    if (!index || *index >= records.size()) continue;
    isDamaged[*index] = true;
    firstDamaged = std::min(firstDamaged, *index);
  }
  bool isInTheCopy = true;
  for (std::size_t index = 0; index < records.size(); ++index) {
    isInTheCopy = isInTheCopy &&
                  (isDamaged[index] || std::ranges::find(known, records[index]) != known.end());
  }
  if (isInTheCopy) {
    read = copy;
    return;
  }
  // Cut short: nothing read beyond the first damaged record.
  if (firstDamaged + 1 < records.size() || firstDamaged >= known.size()) return;
  std::vector<DataNode> kept(records.begin(),
                             records.begin() + static_cast<std::ptrdiff_t>(firstDamaged));
  kept.insert(kept.end(), known.begin() + static_cast<std::ptrdiff_t>(firstDamaged), known.end());
  read = DataNode::List(std::move(kept));
}

/// A file that is whole is taken as it stands. One that is not starts from its last good copy,
/// and whatever can still be read of it is laid over that.
LoadedSave ReadSave(const SavedFiles::Stored& stored) {
  LoadedSave loaded;
  if (stored.readError) {
    loaded.outcome = Outcome::Unreadable;
    return loaded;
  }
  // A file that does not load whole waits for a last good copy that cannot be read for now.
  if (!stored.text && stored.lastGoodError) {
    loaded.outcome = Outcome::Unreadable;
    return loaded;
  }
  if (!stored.text && !stored.lastGood) {
    // The game writes the save file at its first start, with a copy, so beside the copies of
    // other files a save file gone with its own copy is lost, and the player is told.
    if (stored.isBesideOtherFiles) {
      loaded.outcome = Outcome::Restored;
      loaded.lost = LostWords(RecordNames());
    }
    return loaded;
  }

  std::optional<SalvagedJson> read =
      stored.text ? std::optional(SalvagedJson::Read(*stored.text)) : std::nullopt;
  if (read && read->isWhole) {
    AssignReport report;
    if (AssignSave(loaded.data, read->value, report) && report.IsClean()) {
      loaded.outcome = Outcome::Whole;
      return loaded;
    }
    loaded.data = Data();
  }
  if (stored.lastGoodError) {
    loaded.outcome = Outcome::Unreadable;
    return loaded;
  }

  loaded.outcome = Outcome::Restored;
  std::string lastGoodText;
  // A copy that is damaged as well tells nothing of what the file held, and what it lost itself
  // can only come from the file.
  bool isCopyWhole = false;
  std::vector<std::string> lostInTheCopy;
  if (stored.lastGood) {
    const SalvagedJson copy = SalvagedJson::Read(*stored.lastGood);
    AssignReport report;
    const bool fits = AssignSave(loaded.data, copy.value, report);
    isCopyWhole = fits && copy.isWhole && report.IsClean();
    lostInTheCopy = fits ? report.lost : RecordNames();
    lostInTheCopy.insert(lostInTheCopy.end(), copy.damaged.begin(), copy.damaged.end());
    lastGoodText = Text(loaded.data);
    if (read) KeepTheCopysRecords(read->value, copy.value, "", read->damaged);
  }
  // A file gone from beside its copy is damage as well, and its copy is all there is of it.
  const auto lostWithNothingRead = [&]() -> std::vector<std::string> {
    if (!isCopyWhole && !lostInTheCopy.empty()) {
      return LostWords(Innermost(
          SavedFiles::LostByBoth(lostInTheCopy, [](const std::string&) { return false; })));
    }
    if (stored.isLastGoodCurrent) return {};
    return {std::string(SavedFiles::kLostSinceLastStart)};
  };
  if (!read) loaded.lost = lostWithNothingRead();
  if (read) {
    AssignReport report;
    if (!AssignSave(loaded.data, read->value, report)) report.lost = RecordNames();
    for (const std::string& mended : report.mended) {
      Log::Warning("The save file was damaged; {}", mended);
    }
    // Where all that can still be read of the damaged file is as the last good copy has it, the
    // player had not moved on since, and the rest is as good as back. A file of which nothing at
    // all could be read tells nothing of that, unless the copy is the state of the last commit.
    const bool isNothingRead = !read->value.IsObject() || read->value.Members().empty();
    const bool hasMovedOn = !stored.lastGood || Text(loaded.data) != lastGoodText;
    if (stored.lastGood && isNothingRead) {
      loaded.lost = lostWithNothingRead();
    } else if (hasMovedOn) {
      loaded.lost = LostWords(report.lost);
    } else if (!isCopyWhole) {
      std::vector<std::string> lostInTheFile = std::move(report.lost);
      lostInTheFile.insert(lostInTheFile.end(), read->damaged.begin(), read->damaged.end());
      const auto isHeldByTheFile = [&lostInTheFile](const std::string& place) {
        return !Overlaps(place, lostInTheFile);
      };
      loaded.lost =
          LostWords(Innermost(SavedFiles::LostByBoth(Innermost(lostInTheCopy), isHeldByTheFile)));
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
