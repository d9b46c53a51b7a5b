#include "engine/system/storage/saved_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/system/app_state.h"
#include "engine/system/log.h"
#include "engine/system/storage/files.h"
#include "engine/system/storage/preferences.h"
#include "engine/system/time.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;

/// After a failure, a commit is tried again this often, in unscaled seconds of play...
constexpr double kRetryInterval = 3;
/// ...or sooner when something new has changed, but never more often than this.
constexpr double kShortestRetryInterval = 0.5;

/// Far beyond any file the game writes, which are a few kilobytes: a larger one is damage, and is
/// not taken into memory.
constexpr std::size_t kLargestFile = 4 * 1024 * 1024;
/// The list of copies and what is left to tell hold a few names or words each, for the few files
/// the game keeps: far more is damage, which is neither taken in whole nor carried on.
constexpr std::size_t kLargestKeptList = 16 * 1024;
constexpr std::size_t kMostListedFiles = 64;
constexpr std::size_t kMostUntoldParts = 64;

/// The forms of the files are told with `SavedFiles`. A journal's checksum for each file tells
/// what a damaged journal still holds.
constexpr std::string_view kJournalHeader = "holdout journal 2\n";
constexpr std::string_view kFirstJournalHeader = "holdout journal 1\n";
constexpr std::string_view kEntryWord = "file ";
constexpr std::string_view kEndWord = "end ";
constexpr std::string_view kCopiedFilesHeader = "holdout last good copies 2\n";
constexpr std::string_view kFirstCopiedFilesHeader = "holdout last good copies 1\n";
constexpr std::string_view kNoCopyWord = "none";
constexpr std::string_view kUntoldHeader = "holdout untold 1\n";

using Texts = std::map<std::string, std::string, std::less<>>;
using Names = std::set<std::string, std::less<>>;

/// The files whose copies the commits keep, as the folder lists them.
struct CopiedList {
  Names names;
  /// The size and checksum of each copy as the last commit left it, by file; none in a list of
  /// the first form, which told only the names.
  std::optional<Texts> copies;
};

/// What this run knows of one file in the data folder.
struct FileState {
  /// What `Read` found, until the load is reported.
  std::optional<std::string> readText;
  std::error_code readError;
  /// What `Read` found on the disk itself, which is not `readText` while a journal that could not
  /// be played stands in for the files; empty when it is missing or could not be read.
  std::optional<std::string> readFromDisk;
  /// The text that loaded whole, while its last good copy holds something else.
  std::optional<std::string> wholeText;
  /// What its last good copy held when it was read.
  std::optional<std::string> lastGood;
  /// Why its last good copy, which is there, could not be read.
  std::error_code lastGoodError;
  /// What the file holds on the disk, as far as this run knows.
  std::optional<std::string> onDisk;
  /// Set while the file must not be written over: it cannot be read, or, damaged, it could not
  /// be set aside.
  std::optional<std::string> blockedBecause;
};

/// Measures one commit that writes, from its first write to its end.
class CostMeter {
 public:
  explicit CostMeter(SavedFiles::CommitCosts& costs)
      : costs(costs), syncsBefore(Files::SyncCount()), start(std::chrono::steady_clock::now()) {}
  CostMeter(const CostMeter&) = delete;
  CostMeter& operator=(const CostMeter&) = delete;
  ~CostMeter() {
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    ++costs.commits;
    costs.mostSyncs = std::max(costs.mostSyncs, Files::SyncCount() - syncsBefore);
    costs.longestMs = std::max(costs.longestMs, took.count());
  }

 private:
  SavedFiles::CommitCosts& costs;
  int syncsBefore;
  std::chrono::steady_clock::time_point start;
};

struct Ledger {
  std::map<std::string, FileState, std::less<>> files;
  Texts staged;
  std::vector<SavedFiles::Notice> notices;
  /// The parts of the restore notice, each told once.
  std::vector<std::string> toldLost;
  /// Whether the restore has been told since the player last saw one: its words are then kept in
  /// the data folder until the player has seen them.
  bool isRestoreTold = false;
  bool isRestoreSeen = false;
  /// The restore told has been handed out to be shown.
  bool isRestoreTaken = false;
  /// The files whose copies the commits of this version keep, as the folder lists them: none in
  /// a folder that no such commit wrote. Read at the first need.
  std::optional<std::optional<CopiedList>> copiedFiles;
  std::optional<std::string> problem;
  /// Set while nothing may be written in this run: a journal that cannot be read may hold a commit
  /// cut short, which only it can finish, and the files may each be on either side of it.
  std::optional<std::string> blockedBecause;
  /// The player has been told of a failure, and no commit has worked since.
  bool isFailureTold = false;
  bool isFailing = false;
  /// Something changed after the last failed commit.
  bool hasNewChanges = false;
  double lastAttempt = 0;
  SavedFiles::CommitCosts costs;
};

Ledger& TheLedger() { return AppState<Ledger>(); }

fs::path PathOf(std::string_view name) { return Files::DataFolder() / name; }

std::string LastGoodName(std::string_view name) {
  return std::string(name) + std::string(SavedFiles::kLastGoodSuffix);
}

fs::path LastGoodPath(std::string_view name) { return PathOf(LastGoodName(name)); }

/// Only the game's own files have copies: a copy is never copied again.
bool IsOwnFileName(std::string_view name) {
  return !name.ends_with(SavedFiles::kLastGoodSuffix) && name != SavedFiles::kCopiedFilesName &&
         name != SavedFiles::kUntoldName;
}

/// A last good copy, or another file that only repeats or adds to the files, that is no file the
/// game wrote is set aside, so that the next one can take its place.
/// `error` is set when the file exists and cannot be read for now.
std::optional<std::string> ReadOrSetAside(const fs::path& path, std::error_code& error,
                                          std::size_t largest = kLargestFile) {
  std::optional<std::string> text = Files::Read(path, error, largest);
  if (error.category() != FileRefusalCategory()) return text;
  Log::Warning("Cannot read {}: {}; it is set aside", path.string(), error.message());
  error.clear();
  Files::SetAside(path);
  return std::nullopt;
}

std::optional<std::string> ReadOrSetAside(const fs::path& path, std::size_t largest) {
  std::error_code ignored;
  return ReadOrSetAside(path, ignored, largest);
}

std::uint32_t Checksum(std::string_view bytes);

/// What the list keeps of a copy: its size and checksum.
std::string CopyRecord(std::string_view bytes) {
  return fmt::format("{} {:08x}", bytes.size(), Checksum(bytes));
}

/// The list of the files whose copies the commits keep, when the folder has a sound one.
const std::optional<CopiedList>& CopiedFiles(Ledger& ledger) {
  if (ledger.copiedFiles) return *ledger.copiedFiles;
  const std::optional<std::string> text =
      ReadOrSetAside(PathOf(SavedFiles::kCopiedFilesName), kLargestKeptList);
  std::optional<CopiedList> list;
  const bool isFirstForm = text && text->starts_with(kFirstCopiedFilesHeader);
  if (text && (isFirstForm || text->starts_with(kCopiedFilesHeader)) && text->ends_with('\n')) {
    list.emplace();
    if (!isFirstForm) list->copies.emplace();
    std::string_view rest = std::string_view(*text).substr(kCopiedFilesHeader.size());
    while (list && !rest.empty()) {
      std::string_view name = rest.substr(0, rest.find('\n'));
      rest.remove_prefix(name.size() + 1);
      // "<size> <checksum> <name>", or "none <name>" for a copy the commit did not know.
      std::optional<std::string> record;
      if (list->copies) {
        const std::size_t first = name.find(' ');
        const std::size_t second =
            first == std::string_view::npos ? first : name.find(' ', first + 1);
        if (name.starts_with(kNoCopyWord) && first == kNoCopyWord.size()) {
          name.remove_prefix(first + 1);
        } else if (second != std::string_view::npos) {
          record.emplace(name.substr(0, second));
          name.remove_prefix(second + 1);
        } else {
          name = {};
        }
      }
      if (name.empty() || name.find('/') != std::string_view::npos || !IsOwnFileName(name) ||
          list->names.size() == kMostListedFiles) {
        list.reset();
      } else {
        list->names.emplace(name);
        if (record) list->copies->emplace(name, std::move(*record));
      }
    }
  }
  if (text && !list) {
    Log::Warning("{} does not read as a list of files; it is written again",
                 PathOf(SavedFiles::kCopiedFilesName).string());
  }
  ledger.copiedFiles = std::move(list);
  return *ledger.copiedFiles;
}

/// The files of the data folder that have a last good copy, by name: those of the list where the
/// folder has one, and otherwise, in a folder of an older version, every file beside a copy.
std::vector<std::string> FilesWithCopies(Ledger& ledger) {
  std::vector<std::string> names;
  if (const std::optional<CopiedList>& listed = CopiedFiles(ledger)) {
    for (const std::string& name : listed->names) {
      std::error_code ignored;
      if (fs::symlink_status(LastGoodPath(name), ignored).type() != fs::file_type::not_found) {
        names.push_back(name);
      }
    }
    return names;
  }
  std::error_code error;
  for (fs::directory_iterator entry(Files::DataFolder(), error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!name.ends_with(SavedFiles::kLastGoodSuffix)) continue;
    const std::string file = name.substr(0, name.size() - SavedFiles::kLastGoodSuffix.size());
    if (IsOwnFileName(file)) names.push_back(file);
  }
  std::ranges::sort(names);
  return names;
}

/// Whether the file on the disk holds what its last good copy holds.
bool MatchesItsCopy(std::string_view name) {
  std::error_code ignored;
  const std::optional<std::string> text = Files::Read(PathOf(name), ignored, kLargestFile);
  return text && text == Files::Read(LastGoodPath(name), ignored, kLargestFile);
}

/// Whether each copy that the list gives a checksum for still holds what the last commit wrote:
/// a copy from another state, such as one of an earlier backup, is then no state of that commit.
/// A list of the first form gives none, and is taken as it was.
bool AreCopiesAsListed(Ledger& ledger, const std::vector<std::string>& names) {
  const std::optional<CopiedList>& listed = CopiedFiles(ledger);
  if (!listed || !listed->copies) return true;
  return std::ranges::all_of(names, [&listed](const std::string& name) {
    const auto record = listed->copies->find(name);
    std::error_code ignored;
    const std::optional<std::string> copy = Files::Read(LastGoodPath(name), ignored, kLargestFile);
    return record != listed->copies->end() && copy && CopyRecord(*copy) == record->second;
  });
}

/// The list that a commit writing `written` leaves: every file the game keeps, each with the
/// copy that it leaves.
CopiedList ListAfterCommit(Ledger& ledger, const Texts& written) {
  const std::optional<CopiedList>& listed = CopiedFiles(ledger);
  CopiedList list;
  list.copies.emplace();
  if (listed) list.names = listed->names;
  for (const auto& [name, file] : ledger.files) list.names.insert(name);
  for (const auto& [name, text] : written) list.names.insert(name);
  for (const std::string& name : list.names) {
    std::optional<std::string> record;
    if (const auto text = written.find(name); text != written.end()) {
      record = CopyRecord(text->second);
    } else if (const auto file = ledger.files.find(name); file != ledger.files.end()) {
      if (file->second.lastGood) record = CopyRecord(*file->second.lastGood);
    } else if (listed && listed->copies) {
      // A file this run never read keeps the copy the commit before left.
      if (const auto kept = listed->copies->find(name); kept != listed->copies->end()) {
        record = kept->second;
      }
    }
    if (record) list.copies->emplace(name, std::move(*record));
  }
  return list;
}

std::string CopiedListText(const CopiedList& list) {
  std::string text(kCopiedFilesHeader);
  for (const std::string& name : list.names) {
    const auto record = list.copies->find(name);
    text +=
        fmt::format("{} {}\n", record != list.copies->end() ? record->second : kNoCopyWord, name);
  }
  return text;
}

std::uint32_t Checksum(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t index = 0; index < entries.size(); ++index) {
      std::uint32_t value = index;
      for (int bit = 0; bit < 8; ++bit)
        value = (value & 1) ? 0xEDB88320u ^ (value >> 1) : value >> 1;
      entries[index] = value;
    }
    return entries;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes)
    crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

/// Only a plain name in the data folder itself: a journal must not be able to write elsewhere.
bool IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (const char letter : name) {
    if (letter == '/' || letter == '\\' || letter == '\0' || letter == '\n') return false;
  }
  return name != SavedFiles::kJournalName;
}

/// What the player is told of a restore, kept until they have seen it.
std::string UntoldText(const Ledger& ledger) {
  std::string text(kUntoldHeader);
  for (const std::string& part : ledger.toldLost) text += part + '\n';
  return text;
}

/// What an earlier run told of a restore that the player never saw.
std::optional<std::vector<std::string>> ReadUntold() {
  const fs::path path = PathOf(SavedFiles::kUntoldName);
  const std::optional<std::string> text = ReadOrSetAside(path, kLargestKeptList);
  if (!text || !text->starts_with(kUntoldHeader) || !text->ends_with('\n')) return std::nullopt;
  std::vector<std::string> parts;
  std::string_view rest = std::string_view(*text).substr(kUntoldHeader.size());
  while (!rest.empty()) {
    const std::string_view part = rest.substr(0, rest.find('\n'));
    if (!part.empty()) parts.emplace_back(part);
    rest.remove_prefix(part.size() + 1);
  }
  if (parts.size() > kMostUntoldParts) {
    Log::Warning("{} holds more than the game ever tells; it is set aside", path.string());
    Files::SetAside(path);
    return std::nullopt;
  }
  return parts;
}

std::string JournalText(const Texts& texts) {
  std::string text(kJournalHeader);
  for (const auto& [name, bytes] : texts) {
    text += fmt::format("{}{} {} {:08x}\n", kEntryWord, name, bytes.size(), Checksum(bytes));
    text += bytes;
    text += '\n';
  }
  text += fmt::format("{}{} {:08x}\n", kEndWord, texts.size(), Checksum(text));
  return text;
}

std::optional<std::size_t> ParseSize(std::string_view digits) {
  std::size_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return {};
  return value;
}

std::optional<std::uint32_t> ParseChecksum(std::string_view digits) {
  std::uint32_t value = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  if (error != std::errc() || end != digits.data() + digits.size() || digits.size() != 8) return {};
  return value;
}

/// What a journal holds.
struct Journal {
  /// Every file, when the whole journal checks out.
  std::optional<Texts> texts;
  /// The files whose own checksum holds, however damaged the rest is.
  Texts sound;
};

Journal ParseJournal(std::string_view text) {
  Journal journal;
  const bool isFirstForm = text.starts_with(kFirstJournalHeader);
  if (!isFirstForm && !text.starts_with(kJournalHeader)) return journal;
  const std::string_view whole = text;
  text.remove_prefix(isFirstForm ? kFirstJournalHeader.size() : kJournalHeader.size());
  Texts texts;
  bool isWhole = true;
  while (text.starts_with(kEntryWord)) {
    const std::size_t lineEnd = text.find('\n');
    if (lineEnd == std::string_view::npos) return journal;
    std::string_view line = text.substr(kEntryWord.size(), lineEnd - kEntryWord.size());
    std::optional<std::uint32_t> checksum;
    if (!isFirstForm) {
      const std::size_t space = line.rfind(' ');
      if (space == std::string_view::npos) return journal;
      checksum = ParseChecksum(line.substr(space + 1));
      if (!checksum) return journal;
      line = line.substr(0, space);
    }
    const std::size_t space = line.rfind(' ');
    if (space == std::string_view::npos) return journal;
    const std::string_view name = line.substr(0, space);
    const std::optional<std::size_t> size = ParseSize(line.substr(space + 1));
    text.remove_prefix(lineEnd + 1);
    if (!size || !IsPlainName(name) || text.size() <= *size || text[*size] != '\n') return journal;
    const std::string_view bytes = text.substr(0, *size);
    // A name twice is no journal this game wrote.
    if (!texts.emplace(std::string(name), std::string(bytes)).second) isWhole = false;
    if (checksum && *checksum == Checksum(bytes)) journal.sound.emplace(std::string(name), bytes);
    text.remove_prefix(*size + 1);
  }
  const std::size_t checked = whole.size() - text.size();
  const std::string expectedEnd =
      fmt::format("{}{} {:08x}\n", kEndWord, texts.size(), Checksum(whole.substr(0, checked)));
  if (isWhole && text == expectedEnd) journal.texts = std::move(texts);
  return journal;
}

/// Why writing failed, as the player is told it.
std::string ReasonForWriting(const std::error_code& error) {
  if (error.category() == std::generic_category() || error.category() == std::system_category()) {
    switch (error.value()) {
      case ENOSPC:
      case EDQUOT:
      case EFBIG:
        return "The disk is full.";
      case EROFS:
        return "The folder is read-only.";
      case EACCES:
      case EPERM:
        return "The folder can't be written to.";
      case EISDIR:
      case ENOTDIR:
      case EEXIST:
      case ENOTEMPTY:
      case ELOOP:
        return "Something in the data folder is in the way.";
      case ENAMETOOLONG:
        return "The data folder's path is too long.";
      case EIO:
        return "The disk reports an error.";
      default:
        break;
    }
  }
  return "The progress can't be written to the disk.";
}

std::string ReasonForReading(const std::error_code& error) {
  if (error.category() == std::generic_category() || error.category() == std::system_category()) {
    switch (error.value()) {
      case EACCES:
      case EPERM:
        return "The saved progress can't be read: the game may not open it.";
      case EIO:
        return "The saved progress can't be read: the disk reports an error.";
      default:
        break;
    }
  }
  return "The saved progress can't be read.";
}

/// Keeps what the player is told of a restore in the data folder until they have seen it, so that
/// a run that ends first leaves it to the next one. Where it cannot be kept, it is told in this
/// run all the same.
void KeepUntold(const Ledger& ledger) {
  // A start after this one finds the files as a journal that reads again leaves them, which is
  // not what this run restored from.
  if (ledger.blockedBecause) return;
  const fs::path path = PathOf(SavedFiles::kUntoldName);
  if (const std::error_code error = Files::Replace(path, UntoldText(ledger))) {
    Log::Warning("Cannot write {}: {}; the restore is told in this run only", path.string(),
                 error.message());
  }
}

void TellRestored(Ledger& ledger, const std::vector<std::string>& lost, bool isKept = true) {
  using Kind = SavedFiles::Notice::Kind;
  auto told =
      std::find_if(ledger.notices.begin(), ledger.notices.end(),
                   [](const SavedFiles::Notice& notice) { return notice.kind == Kind::Restored; });
  if (told == ledger.notices.end()) {
    ledger.notices.push_back({Kind::Restored, {}});
    told = ledger.notices.end() - 1;
  }
  for (const std::string& part : lost) {
    // Both files may have lost the same, such as all since the last start.
    if (std::ranges::find(ledger.toldLost, part) != ledger.toldLost.end()) continue;
    ledger.toldLost.push_back(part);
    if (!told->detail.empty()) told->detail += ", ";
    told->detail += part;
  }
  ledger.isRestoreTold = true;
  if (!isKept) return;
  ledger.isRestoreSeen = false;
  KeepUntold(ledger);
}

void TellCantSave(Ledger& ledger, const std::string& reason) {
  ledger.problem = reason;
  ledger.isFailing = true;
  if (ledger.isFailureTold) return;
  ledger.notices.push_back({SavedFiles::Notice::Kind::CantSave, reason});
  ledger.isFailureTold = true;
}

/// Logs once for each new reason, so that a full disk does not fill the log as well.
bool Fail(Ledger& ledger, const std::string& reason, const std::string& what) {
  if (!ledger.isFailing || ledger.problem != reason) {
    Log::Error("Cannot save the player's progress: {}", what);
  }
  ledger.isFailing = true;
  ledger.hasNewChanges = false;
  ledger.lastAttempt = AppState<FrameClock>().unscaledNow;
  TellCantSave(ledger, reason);
  return false;
}

bool FailWriting(Ledger& ledger, const fs::path& path, const std::error_code& error) {
  return Fail(ledger, ReasonForWriting(error),
              fmt::format("cannot write {}: {}", path.string(), error.message()));
}

/// Reads a file of the data folder. One that is there but that the game never wrote as it is (a
/// folder, a pipe, a device, a file of gigabytes) is read as holding nothing, and `error` is
/// then clear: it is damage, which is set aside and falls back, and not a file that cannot be
/// read for now.
std::optional<std::string> ReadInFolder(const fs::path& path, std::error_code& error) {
  std::optional<std::string> text = Files::Read(path, error, kLargestFile);
  if (error.category() != FileRefusalCategory()) return text;
  Log::Warning("Cannot read {}: {}; it is taken as damaged", path.string(), error.message());
  error.clear();
  return std::string();
}

void PlayJournal(Ledger& ledger, const Texts& texts) {
  for (const auto& [name, text] : texts) {
    if (const std::error_code error = Files::Replace(PathOf(name), text)) {
      // What is on the disk is a mix now; the journal still holds the whole, and the next commit
      // writes it again. Until then this run reads the journal's text.
      Log::Error("Cannot finish the last save: cannot write {}: {}", PathOf(name).string(),
                 error.message());
      // Only the files themselves: the commit that writes them keeps their copies beside them.
      for (const auto& [played, bytes] : texts) {
        if (IsOwnFileName(played)) ledger.staged.insert_or_assign(played, bytes);
      }
      TellCantSave(ledger, ReasonForWriting(error));
      return;
    }
  }
  if (const std::error_code error = Files::Remove(PathOf(SavedFiles::kJournalName))) {
    Log::Warning("Cannot remove {}: {}", PathOf(SavedFiles::kJournalName).string(),
                 error.message());
  }
}

}  // namespace

void SavedFiles::Recover() {
  Ledger& ledger = TheLedger();
  // A restore that an earlier run told, and that the player never saw, is told again.
  if (const std::optional<std::vector<std::string>> untold = ReadUntold()) {
    TellRestored(ledger, *untold, false);
  }
  const fs::path journal = PathOf(kJournalName);
  std::error_code error;
  const std::optional<std::string> text = ReadInFolder(journal, error);
  if (error) {
    Log::Error("Cannot read {}: {}; it is left as it is, and nothing is saved until it can be read",
               journal.string(), error.message());
    ledger.blockedBecause = ReasonForReading(error);
    TellCantSave(ledger, *ledger.blockedBecause);
    return;
  }
  if (!text) return;
  const Journal played = ParseJournal(*text);
  if (played.texts) {
    Log::Info("Finishing the save that was cut short");
    PlayJournal(ledger, *played.texts);
    return;
  }
  // Damaged on the disk: how far its commit got is told by the order of its writes (see the
  // class), and where it was cut among the files, those it wrote go back to their copies.
  const std::vector<std::string> names = FilesWithCopies(ledger);
  std::vector<std::string> differing;
  for (const std::string& name : names) {
    if (!MatchesItsCopy(name)) differing.push_back(name);
  }
  const bool isHalfWritten = !differing.empty() && differing.size() < names.size() &&
                             std::equal(differing.begin(), differing.end(), names.begin());
  if (isHalfWritten) {
    Log::Warning("The unfinished save does not check out; its files go back to the save before");
    // The last first, so that a start cut short here finds the same order again.
    for (auto name = differing.rbegin(); name != differing.rend(); ++name) {
      std::error_code readError;
      const std::optional<std::string> copy =
          Files::Read(LastGoodPath(*name), readError, kLargestFile);
      if (readError && readError.category() != FileRefusalCategory()) {
        // The state before the commit is only in the copy: the journal stays to tell the next
        // start what to put back.
        Log::Error(
            "Cannot read {}: {}; the unfinished save is left as it is, and nothing is "
            "saved until it can be read",
            LastGoodPath(*name).string(), readError.message());
        ledger.blockedBecause = ReasonForReading(readError);
        TellCantSave(ledger, *ledger.blockedBecause);
        return;
      }
      const std::error_code writeError =
          copy ? Files::Replace(PathOf(*name), *copy) : std::make_error_code(std::errc::io_error);
      if (writeError) {
        Log::Error("Cannot put back {}: {}", PathOf(*name).string(), writeError.message());
      }
    }
  }
  // The commit's own texts, where they still check out, say whether the files hold them now.
  bool hasItsTexts = false;
  bool isAnyMissing = false;
  for (const auto& [name, bytes] : played.sound) {
    if (!IsOwnFileName(name)) continue;
    std::error_code ignored;
    const bool isWritten = Files::Read(PathOf(name), ignored, kLargestFile) == bytes;
    hasItsTexts = hasItsTexts || isWritten;
    isAnyMissing = isAnyMissing || !isWritten;
  }
  const bool isLost = isHalfWritten || !hasItsTexts || isAnyMissing;
  TellRestored(ledger, isLost ? std::vector<std::string>{std::string(kLostLastMoments)}
                              : std::vector<std::string>{});
  if (const auto kept = Files::SetAside(journal)) {
    Log::Warning("The unfinished save does not check out and is kept as {}", kept->string());
  }
}

SavedFiles::Stored SavedFiles::Read(std::string_view name) {
  Ledger& ledger = TheLedger();
  Stored stored;
  std::optional<std::string> onDisk;
  if (const auto staged = ledger.staged.find(name); staged != ledger.staged.end()) {
    // The journal that could not be played holds the file's text; what the disk holds is only
    // known from the disk, and a commit writes the file until it holds that text.
    stored.text = staged->second;
    std::error_code error;
    onDisk = ReadInFolder(PathOf(name), error);
    if (error) onDisk.reset();
  } else {
    stored.text = ReadInFolder(PathOf(name), stored.readError);
    onDisk = stored.text;
  }
  stored.lastGood = ReadOrSetAside(LastGoodPath(name), stored.lastGoodError);
  std::vector<std::string> others = FilesWithCopies(ledger);
  std::erase(others, name);
  stored.isBesideOtherFiles = !others.empty();
  // See the class for when a copy is the last commit's.
  std::vector<std::string> copied = others;
  if (stored.lastGood) copied.emplace_back(name);
  stored.isLastGoodCurrent = CopiedFiles(ledger).has_value() && !others.empty() &&
                             std::ranges::all_of(others, MatchesItsCopy) &&
                             AreCopiesAsListed(ledger, copied);
  FileState& file = ledger.files[std::string(name)];
  file.readText = stored.text;
  file.readError = stored.readError;
  file.readFromDisk = std::move(onDisk);
  file.lastGood = stored.lastGood;
  file.lastGoodError = stored.lastGoodError;
  return stored;
}

void SavedFiles::ReportLoad(std::string_view name, LoadOutcome outcome,
                            std::vector<std::string> lost) {
  Ledger& ledger = TheLedger();
  FileState& file = ledger.files[std::string(name)];
  // A copy that cannot be read may be all that is left of the file: it is never written over,
  // however the file was taken.
  if (file.lastGoodError && outcome != LoadOutcome::Unreadable) {
    Log::Error("Cannot read {}: {}; it is left as it is, and nothing is saved over it",
               LastGoodPath(name).string(), file.lastGoodError.message());
    file.blockedBecause = ReasonForReading(file.lastGoodError);
    TellCantSave(ledger, *file.blockedBecause);
  }
  switch (outcome) {
    case LoadOutcome::Missing:
      break;
    case LoadOutcome::Whole:
      // The copy is brought up to what is on the disk; what only a journal holds is written
      // with its copy by the next commit.
      if (file.readFromDisk && file.readFromDisk != file.lastGood) {
        file.wholeText = file.readFromDisk;
      }
      file.onDisk = file.readFromDisk;
      break;
    case LoadOutcome::Restored: {
      // A damaged file that only this run has staged is no file on the disk.
      std::error_code ignored;
      const bool isOnDisk =
          !ledger.staged.contains(name) &&
          fs::symlink_status(PathOf(name), ignored).type() != fs::file_type::not_found;
      std::error_code error;
      if (isOnDisk && !Files::KeepAside(PathOf(name), error)) {
        // A full disk or a read-only folder is told as such.
        const std::string reason = ReasonForWriting(error);
        file.blockedBecause = reason != ReasonForWriting({})
                                  ? reason
                                  : "The damaged progress can't be moved out of the way.";
        TellCantSave(ledger, *file.blockedBecause);
      }
      TellRestored(ledger, lost);
      break;
    }
    case LoadOutcome::Unreadable: {
      const std::error_code error = file.readError ? file.readError
                                    : file.lastGoodError
                                        ? file.lastGoodError
                                        : std::make_error_code(std::errc::io_error);
      if (!file.readError && file.lastGoodError) {
        Log::Error(
            "Cannot read {}: {}; {} waits for it to be restored from, and nothing is saved over "
            "either",
            LastGoodPath(name).string(), error.message(), PathOf(name).string());
      } else {
        Log::Error("Cannot read {}: {}; it is left as it is, and nothing is saved over it",
                   PathOf(name).string(), error.message());
      }
      file.blockedBecause = ReasonForReading(error);
      TellCantSave(ledger, *file.blockedBecause);
      break;
    }
  }
  file.readText.reset();
  file.readFromDisk.reset();
}

std::vector<std::string> SavedFiles::LostByBoth(
    const std::vector<std::string>& lostInTheCopy,
    const std::function<bool(const std::string&)>& isHeldByTheFile) {
  std::vector<std::string> lost;
  for (const std::string& place : lostInTheCopy) {
    if (!isHeldByTheFile(place) && std::ranges::find(lost, place) == lost.end()) {
      lost.push_back(place);
    }
  }
  return lost;
}

void SavedFiles::Stage(std::string_view name, std::string text) {
  if (!IsPlainName(name) || !IsOwnFileName(name)) {
    throw std::invalid_argument(fmt::format("\"{}\" is no file of the data folder", name));
  }
  Ledger& ledger = TheLedger();
  const auto staged = ledger.staged.find(name);
  if (staged != ledger.staged.end() && staged->second == text) return;
  ledger.staged.insert_or_assign(std::string(name), std::move(text));
  ledger.hasNewChanges = true;
}

bool SavedFiles::HasPending() {
  const Ledger* ledger = FindAppState<Ledger>();
  return (ledger != nullptr && !ledger->staged.empty()) || Preferences::IsChanged();
}

bool SavedFiles::Commit() {
  Ledger& ledger = TheLedger();
  Texts texts = ledger.staged;
  const std::optional<std::string> preferences = Preferences::ChangedText();
  if (preferences) texts.insert_or_assign(std::string(Preferences::kFileName), *preferences);
  // A text that the disk already holds is no change: a commit writes only what it changes, so
  // that each text in a journal tells, by being on the disk or not, how far its commit got.
  std::erase_if(texts, [&ledger](const auto& entry) {
    const auto file = ledger.files.find(entry.first);
    return file != ledger.files.end() && file->second.onDisk == entry.second;
  });
  if (texts.empty()) {
    ledger.staged.clear();
    if (preferences) Preferences::MarkStored();
    return true;
  }

  // Everything the commit changes lands together, so one file that must be left alone holds
  // back all of them; so does any such file, since an action may span both files.
  if (ledger.blockedBecause) return Fail(ledger, *ledger.blockedBecause, *ledger.blockedBecause);
  for (const auto& [name, file] : ledger.files) {
    if (file.blockedBecause) return Fail(ledger, *file.blockedBecause, *file.blockedBecause);
  }

  const CostMeter meter(ledger.costs);
  // The order of the writes, and why one folder sync after the renames is enough, is told with
  // the class. A copy brought up to a file that loaded whole comes first, so that a journal
  // damaged later finds every file beside a copy of the state before the commit.
  for (auto& [name, file] : ledger.files) {
    if (!file.wholeText || texts.contains(name)) continue;
    if (const std::error_code error = Files::Replace(LastGoodPath(name), *file.wholeText)) {
      return FailWriting(ledger, LastGoodPath(name), error);
    }
    file.lastGood = std::move(file.wholeText);
    file.wholeText.reset();
  }
  Texts copies;
  for (const auto& [name, text] : texts) copies.emplace(LastGoodName(name), text);
  Texts journaled = texts;
  journaled.insert(copies.begin(), copies.end());
  // The list of the copies is written after them, so that it never gives a copy that is not on
  // the disk yet, and is in the journal, so that a start after a kill writes it with the rest.
  CopiedList list = ListAfterCommit(ledger, texts);
  Texts listed = {{std::string(kCopiedFilesName), CopiedListText(list)}};
  journaled.insert(listed.begin(), listed.end());

  const fs::path journal = PathOf(kJournalName);
  if (const std::error_code error = Files::Replace(journal, JournalText(journaled))) {
    return FailWriting(ledger, journal, error);
  }
  for (const Texts* written : {&texts, &copies, &listed}) {
    for (const auto& [name, text] : *written) {
      if (const std::error_code error = Files::Replace(PathOf(name), text, FolderSync::Later)) {
        return FailWriting(ledger, PathOf(name), error);
      }
    }
  }
  if (const std::error_code error = Files::SyncFolder(journal)) {
    return FailWriting(ledger, Files::DataFolder(), error);
  }
  // The files hold what the journal holds now, so one left behind, or brought back by a power
  // cut, only repeats them.
  if (const std::error_code error = Files::Remove(journal, FolderSync::Later)) {
    Log::Warning("Cannot remove {}: {}", journal.string(), error.message());
  }
  for (const auto& [name, text] : texts) ledger.files[name].onDisk = text;
  ledger.copiedFiles = std::move(list);
  for (auto& [name, file] : ledger.files) {
    file.wholeText.reset();
    if (const auto copy = copies.find(LastGoodName(name)); copy != copies.end()) {
      file.lastGood = copy->second;
    }
  }

  ledger.staged.clear();
  if (preferences) Preferences::MarkStored();
  if (ledger.isFailing) Log::Info("The player's progress is saved again");
  ledger.isFailing = false;
  ledger.isFailureTold = false;
  ledger.problem.reset();
  return true;
}

void SavedFiles::EndFrame() {
  if (!HasPending()) return;
  Ledger& ledger = TheLedger();
  if (ledger.isFailing) {
    const double waited = AppState<FrameClock>().unscaledNow - ledger.lastAttempt;
    const bool isChanged = ledger.hasNewChanges || Preferences::HasNewChanges();
    if (waited < kRetryInterval && !(isChanged && waited >= kShortestRetryInterval)) return;
  }
  Commit();
}

std::optional<SavedFiles::Notice> SavedFiles::TakeNotice() {
  Ledger& ledger = TheLedger();
  if (ledger.notices.empty()) return std::nullopt;
  Notice notice = std::move(ledger.notices.front());
  ledger.notices.erase(ledger.notices.begin());
  if (notice.kind == Notice::Kind::Restored) ledger.isRestoreTaken = true;
  return notice;
}

void SavedFiles::RestoreSeen() {
  Ledger& ledger = TheLedger();
  if (!ledger.isRestoreTold || ledger.isRestoreSeen) return;
  ledger.isRestoreSeen = true;
  // Nothing is written while a journal cannot be read, this removal included: the start that
  // plays it finds the files mended and tells the restore from here alone.
  if (ledger.blockedBecause) return;
  const fs::path path = PathOf(kUntoldName);
  if (const std::error_code error = Files::Remove(path)) {
    Log::Warning("Cannot remove {}: {}", path.string(), error.message());
  }
}

void SavedFiles::EndRun() {
  if (TheLedger().isRestoreTaken) RestoreSeen();
}

std::optional<std::string> SavedFiles::SaveProblem() { return TheLedger().problem; }

SavedFiles::CommitCosts SavedFiles::Costs() { return TheLedger().costs; }

}  // namespace holdout
