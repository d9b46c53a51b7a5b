#include "engine/system/storage/saved_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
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

constexpr std::string_view kJournalHeader = "holdout journal 1\n";
constexpr std::string_view kEntryWord = "file ";
constexpr std::string_view kEndWord = "end ";

using Texts = std::map<std::string, std::string, std::less<>>;

/// What this run knows of one file in the data folder.
struct FileState {
  /// What `Read` found, until the load is reported.
  std::optional<std::string> readText;
  std::error_code readError;
  /// The text that loaded whole, until it is kept as the last good copy.
  std::optional<std::string> wholeText;
  /// Set while the file must not be written over: it cannot be read, or, damaged, it could not
  /// be set aside.
  std::optional<std::string> blockedBecause;
};

struct Ledger {
  std::map<std::string, FileState, std::less<>> files;
  Texts staged;
  std::vector<SavedFiles::Notice> notices;
  /// The parts of the restore notice, each told once.
  std::vector<std::string> toldLost;
  std::optional<std::string> problem;
  /// The player has been told of a failure, and no commit has worked since.
  bool isFailureTold = false;
  bool isFailing = false;
  /// Something changed after the last failed commit.
  bool hasNewChanges = false;
  double lastAttempt = 0;
};

Ledger& TheLedger() { return AppState<Ledger>(); }

fs::path PathOf(std::string_view name) { return Files::DataFolder() / name; }

fs::path LastGoodPath(std::string_view name) {
  return PathOf(std::string(name) + std::string(SavedFiles::kLastGoodSuffix));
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

std::string JournalText(const Texts& texts) {
  std::string text(kJournalHeader);
  for (const auto& [name, bytes] : texts) {
    text += fmt::format("{}{} {}\n", kEntryWord, name, bytes.size());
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

/// The files of a journal that checks out, or nothing.
std::optional<Texts> ParseJournal(std::string_view text) {
  if (!text.starts_with(kJournalHeader)) return {};
  const std::string_view whole = text;
  text.remove_prefix(kJournalHeader.size());
  Texts texts;
  while (text.starts_with(kEntryWord)) {
    const std::size_t lineEnd = text.find('\n');
    if (lineEnd == std::string_view::npos) return {};
    const std::string_view line = text.substr(kEntryWord.size(), lineEnd - kEntryWord.size());
    const std::size_t space = line.rfind(' ');
    if (space == std::string_view::npos) return {};
    const std::string_view name = line.substr(0, space);
    const std::optional<std::size_t> size = ParseSize(line.substr(space + 1));
    text.remove_prefix(lineEnd + 1);
    if (!size || !IsPlainName(name) || text.size() <= *size || text[*size] != '\n') return {};
    if (!texts.emplace(std::string(name), std::string(text.substr(0, *size))).second) return {};
    text.remove_prefix(*size + 1);
  }
  const std::size_t checked = whole.size() - text.size();
  const std::string expectedEnd =
      fmt::format("{}{} {:08x}\n", kEndWord, texts.size(), Checksum(whole.substr(0, checked)));
  if (text != expectedEnd) return {};
  return texts;
}

std::string Capitalised(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

std::string Lowercase(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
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
      default:
        break;
    }
  }
  return Capitalised(error.message()) + ".";
}

std::string ReasonForReading(const std::error_code& error) {
  return fmt::format("The saved progress can't be read: {}.", Lowercase(error.message()));
}

void TellRestored(Ledger& ledger, const std::vector<std::string>& lost) {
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

/// A last good copy that is no file the game wrote is set aside, so that the next copy can take
/// its place.
std::optional<std::string> ReadLastGood(const fs::path& path) {
  std::error_code error;
  std::optional<std::string> text = Files::Read(path, error, kLargestFile);
  if (error.category() != FileRefusalCategory()) return text;
  Log::Warning("Cannot read {}: {}; it is set aside", path.string(), error.message());
  Files::SetAside(path);
  return std::nullopt;
}

void PlayJournal(Ledger& ledger, const Texts& texts) {
  for (const auto& [name, text] : texts) {
    if (const std::error_code error = Files::Replace(PathOf(name), text)) {
      // What is on the disk is a mix now; the journal still holds the whole, and the next commit
      // writes it again. Until then this run reads the journal's text.
      Log::Error("Cannot finish the last save: cannot write {}: {}", PathOf(name).string(),
                 error.message());
      ledger.staged = texts;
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
  const fs::path journal = PathOf(kJournalName);
  std::error_code error;
  const std::optional<std::string> text = ReadInFolder(journal, error);
  if (error) Log::Error("Cannot read {}: {}", journal.string(), error.message());
  if (!text) return;
  if (const std::optional<Texts> texts = ParseJournal(*text)) {
    Log::Info("Finishing the save that was cut short");
    PlayJournal(ledger, *texts);
    return;
  }
  // A journal only takes its place whole, so this one was damaged on the disk. What it holds
  // cannot be trusted, and the files keep what they hold; it stays for whoever looks into it.
  if (const auto kept = Files::SetAside(journal)) {
    Log::Warning("The unfinished save does not check out and is kept as {}", kept->string());
  }
}

SavedFiles::Stored SavedFiles::Read(std::string_view name) {
  Ledger& ledger = TheLedger();
  Stored stored;
  if (const auto staged = ledger.staged.find(name); staged != ledger.staged.end()) {
    stored.text = staged->second;
  } else {
    stored.text = ReadInFolder(PathOf(name), stored.readError);
  }
  stored.lastGood = ReadLastGood(LastGoodPath(name));
  FileState& file = ledger.files[std::string(name)];
  file.readText = stored.text;
  file.readError = stored.readError;
  return stored;
}

void SavedFiles::ReportLoad(std::string_view name, LoadOutcome outcome,
                            std::vector<std::string> lost) {
  Ledger& ledger = TheLedger();
  FileState& file = ledger.files[std::string(name)];
  switch (outcome) {
    case LoadOutcome::Missing:
      break;
    case LoadOutcome::Whole:
      file.wholeText = file.readText;
      break;
    case LoadOutcome::Restored: {
      // A damaged file that only this run has staged is no file on the disk.
      std::error_code ignored;
      const bool isOnDisk =
          !ledger.staged.contains(name) &&
          fs::symlink_status(PathOf(name), ignored).type() != fs::file_type::not_found;
      if (isOnDisk && !Files::SetAside(PathOf(name))) {
        file.blockedBecause = "The damaged progress can't be moved out of the way.";
        TellCantSave(ledger, *file.blockedBecause);
      }
      TellRestored(ledger, lost);
      break;
    }
    case LoadOutcome::Unreadable: {
      const std::error_code error =
          file.readError ? file.readError : std::make_error_code(std::errc::io_error);
      Log::Error("Cannot read {}: {}; it is left as it is, and nothing is saved over it",
                 PathOf(name).string(), error.message());
      file.blockedBecause = ReasonForReading(error);
      TellCantSave(ledger, *file.blockedBecause);
      break;
    }
  }
  file.readText.reset();
}

void SavedFiles::Stage(std::string_view name, std::string text) {
  if (!IsPlainName(name)) {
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
  if (texts.empty()) return true;

  // Everything the commit changes lands together, so one file that must be left alone holds
  // back all of them; so does any such file, since an action may span both files.
  for (const auto& [name, file] : ledger.files) {
    if (file.blockedBecause) return Fail(ledger, *file.blockedBecause, *file.blockedBecause);
  }

  for (const auto& [name, text] : texts) {
    FileState& file = ledger.files[name];
    if (!file.wholeText) continue;
    if (const std::error_code error = Files::Replace(LastGoodPath(name), *file.wholeText)) {
      return FailWriting(ledger, LastGoodPath(name), error);
    }
    file.wholeText.reset();
  }

  const fs::path journal = PathOf(kJournalName);
  if (const std::error_code error = Files::Replace(journal, JournalText(texts))) {
    return FailWriting(ledger, journal, error);
  }
  for (const auto& [name, text] : texts) {
    if (const std::error_code error = Files::Replace(PathOf(name), text)) {
      return FailWriting(ledger, PathOf(name), error);
    }
  }
  // The files hold what the journal holds now, so one left behind only repeats them.
  if (const std::error_code error = Files::Remove(journal)) {
    Log::Warning("Cannot remove {}: {}", journal.string(), error.message());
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
  return notice;
}

std::optional<std::string> SavedFiles::SaveProblem() { return TheLedger().problem; }

}  // namespace holdout
