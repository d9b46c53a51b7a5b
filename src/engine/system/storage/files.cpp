#include "engine/system/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

#include "engine/application.h"
#include "engine/system/app_state.h"
#include "engine/system/log.h"
#include "engine/system/storage/saved_files.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

/// The test's hooks when `path` is in the data folder, or null.
DataFolderHooks* HooksFor(const fs::path& path) {
  const Application* application = Application::CurrentIfAny();
  if (application == nullptr || !application->Config().dataFolderHooks) return nullptr;
  const fs::path folder = fs::path(application->Config().dataFolder).lexically_normal();
  const fs::path relative = path.lexically_normal().lexically_relative(folder);
  if (relative.empty() || *relative.begin() == "..") return nullptr;
  return application->Config().dataFolderHooks.get();
}

std::error_code WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return {};
}

/// The syncs asked of the disk, for those who measure what saving costs.
struct SyncCounter {
  int count = 0;
};

std::error_code Sync(int descriptor, const fs::path& path, DataFolderHooks* hooks) {
  if (AppStates::Exist()) ++AppState<SyncCounter>().count;
  if (hooks != nullptr) {
    if (const std::error_code error = hooks->BeforeSync(path)) return error;
  }
  return fsync(descriptor) == 0 ? std::error_code() : LastError();
}

/// Made only where no file was, so that it cannot be a link left there to lead the bytes
/// elsewhere.
std::error_code WriteNewFile(const fs::path& path, std::string_view bytes) {
  const int descriptor =
      open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (descriptor < 0) return LastError();
  std::error_code error = WriteAll(descriptor, bytes);
  if (!error) error = Sync(descriptor, path, HooksFor(path));
  if (close(descriptor) != 0 && !error) error = LastError();
  return error;
}

/// Without this a rename can be lost with the power, though the file's bytes were synced.
std::error_code SyncFolder(const fs::path& file) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return LastError();
  const std::error_code error = Sync(descriptor, folder, HooksFor(file));
  close(descriptor);
  return error;
}

std::error_code Rename(const fs::path& from, const fs::path& to, FolderSync folderSync) {
  if (DataFolderHooks* hooks = HooksFor(to)) {
    if (const std::error_code error = hooks->BeforeRename(from, to)) return error;
  }
  if (rename(from.c_str(), to.c_str()) != 0) return LastError();
  return folderSync == FolderSync::Now ? SyncFolder(to) : std::error_code();
}

/// Stops as soon as the file proves larger than `largest`, which it may have grown to since it
/// was measured.
std::optional<std::string> ReadOpenFile(int descriptor, std::size_t largest,
                                        std::error_code& error) {
  std::string bytes;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = read(descriptor, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = LastError();
      return std::nullopt;
    }
    if (got == 0) return bytes;
    if (static_cast<size_t>(got) > largest - bytes.size()) {
      error = FileRefusal::TooLarge;
      return std::nullopt;
    }
    bytes.append(buffer, static_cast<size_t>(got));
  }
}

/// What an earlier run may have left under the name of a temporary file is cleared away: a
/// file cut short by a kill, and also a link or a folder, which would lead the new bytes out of
/// the folder or stop every save.
std::error_code ClearTemporary(const fs::path& temporary) {
  struct stat about {};
  if (lstat(temporary.c_str(), &about) != 0) {
    return errno == ENOENT ? std::error_code() : LastError();
  }
  if (!S_ISDIR(about.st_mode)) {
    if (!S_ISREG(about.st_mode)) {
      Log::Warning("Removing {}, which is no plain file, to save in its place", temporary.string());
    }
    return unlink(temporary.c_str()) == 0 ? std::error_code() : LastError();
  }
  if (rmdir(temporary.c_str()) == 0) {
    Log::Warning("Removed the empty folder {} to save in its place", temporary.string());
    return {};
  }
  // A folder that holds something is no leftover of the game's; it is kept for whoever looks.
  if (const auto kept = Files::SetAside(temporary)) {
    Log::Warning("Moved the folder {} to {} to save in its place", temporary.string(),
                 kept->string());
    return {};
  }
  return std::make_error_code(std::errc::is_a_directory);
}

class FileRefusals final : public std::error_category {
 public:
  const char* name() const noexcept override { return "file refusal"; }
  std::string message(int value) const override {
    switch (static_cast<FileRefusal>(value)) {
      case FileRefusal::NotPlain:
        return "it is no plain file";
      case FileRefusal::TooLarge:
        return "it is larger than any file the game writes";
    }
    return "it is refused";
  }
};

}  // namespace

const std::error_category& FileRefusalCategory() {
  static const FileRefusals category;
  return category;
}

std::error_code make_error_code(FileRefusal refusal) {
  return {static_cast<int>(refusal), FileRefusalCategory()};
}

fs::path Files::DataFolder() { return Application::Current().Config().dataFolder; }

std::optional<std::string> Files::Read(const fs::path& path) {
  std::error_code ignored;
  return Read(path, ignored);
}

std::optional<std::string> Files::Read(const fs::path& path, std::error_code& error,
                                       std::size_t largest) {
  error.clear();
  if (DataFolderHooks* hooks = HooksFor(path)) {
    if (const std::error_code refused = hooks->BeforeRead(path)) {
      // A file that is not there is missing however the disk behaves.
      std::error_code ignored;
      if (fs::symlink_status(path, ignored).type() != fs::file_type::not_found) error = refused;
      return std::nullopt;
    }
  }
  // Opening a pipe without O_NONBLOCK waits for a writer that never comes; what is opened is
  // then looked at before anything is read from it.
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    if (errno != ENOENT) error = LastError();
    return std::nullopt;
  }
  struct stat about {};
  std::optional<std::string> bytes;
  if (fstat(descriptor, &about) != 0) {
    error = LastError();
  } else if (!S_ISREG(about.st_mode)) {
    error = FileRefusal::NotPlain;
  } else if (static_cast<std::uintmax_t>(about.st_size) > largest) {
    error = FileRefusal::TooLarge;
  } else {
    bytes = ReadOpenFile(descriptor, largest, error);
  }
  close(descriptor);
  return bytes;
}

std::error_code Files::Replace(const fs::path& path, std::string_view bytes,
                               FolderSync folderSync) {
  const fs::path temporary = path.string() + ".tmp";
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  if (!error) {
    if (DataFolderHooks* hooks = HooksFor(path)) error = hooks->BeforeWrite(path);
  }
  if (!error) error = ClearTemporary(temporary);
  if (!error) error = WriteNewFile(temporary, bytes);
  if (!error) error = Rename(temporary, path, folderSync);
  if (error) unlink(temporary.c_str());
  return error;
}

bool Files::Write(const fs::path& path, std::string_view bytes) {
  const std::error_code error = Replace(path, bytes);
  if (!error) return true;
  Log::Error("Cannot write {}: {}", path.string(), error.message());
  return false;
}

std::error_code Files::Remove(const fs::path& path, FolderSync folderSync) {
  if (DataFolderHooks* hooks = HooksFor(path)) {
    if (const std::error_code error = hooks->BeforeRemove(path)) return error;
  }
  if (unlink(path.c_str()) != 0) return errno == ENOENT ? std::error_code() : LastError();
  return folderSync == FolderSync::Now ? SyncFolder(path) : std::error_code();
}

std::error_code Files::SyncFolder(const fs::path& file) { return holdout::SyncFolder(file); }

int Files::SyncCount() {
  const SyncCounter* counter = FindAppState<SyncCounter>();
  return counter != nullptr ? counter->count : 0;
}

namespace {

/// Far beyond any file the game writes: a damaged file larger than this is not copied nor compared
/// byte by byte.
constexpr off_t kLargestCopied = 4 * 1024 * 1024;

/// Whether `kept` already keeps the damaged file at `path`: the same file under a second name, or
/// a copy of its bytes.
bool IsKeptAs(const fs::path& path, const struct stat& about, const fs::path& kept) {
  struct stat other {};
  if (lstat(kept.c_str(), &other) != 0) return false;
  if (other.st_dev == about.st_dev && other.st_ino == about.st_ino) return true;
  if (!S_ISREG(about.st_mode) || !S_ISREG(other.st_mode) || other.st_size != about.st_size ||
      about.st_size > kLargestCopied) {
    return false;
  }
  std::error_code ignored;
  const std::optional<std::string> bytes = Files::Read(path, ignored);
  return bytes && bytes == Files::Read(kept, ignored);
}

/// A second name for the file, so that renaming another over it later leaves this one as it is.
std::error_code Link(const fs::path& from, const fs::path& to) {
  if (DataFolderHooks* hooks = HooksFor(to)) {
    if (const std::error_code error = hooks->BeforeRename(from, to)) return error;
  }
  if (link(from.c_str(), to.c_str()) != 0) return LastError();
  return SyncFolder(to);
}

/// Where the file system has no second names for a file.
bool HasNoLinks(const std::error_code& error) {
  return error == std::errc::operation_not_permitted ||
         error == std::errc::operation_not_supported ||
         error == std::errc::function_not_supported || error == std::errc::too_many_links;
}

}  // namespace

std::optional<fs::path> Files::KeepAside(const fs::path& path, std::error_code& error) {
  struct stat about {};
  if (lstat(path.c_str(), &about) != 0) {
    error = LastError();
    Log::Error("Cannot keep {} aside: {}", path.string(), error.message());
    return std::nullopt;
  }
  // A folder cannot have a second name, and nothing is written over it in any case.
  if (S_ISDIR(about.st_mode)) {
    std::optional<fs::path> kept = SetAside(path);
    if (!kept) error = std::make_error_code(std::errc::is_a_directory);
    return kept;
  }
  fs::path target = path.string() + ".damaged";
  struct stat taken {};
  for (int number = 2; lstat(target.c_str(), &taken) == 0; ++number) {
    if (IsKeptAs(path, about, target)) return target;
    target = fmt::format("{}.damaged-{}", path.string(), number);
  }
  error = errno == ENOENT ? std::error_code() : LastError();
  if (!error) error = Link(path, target);
  if (error && HasNoLinks(error)) {
    // A copy stands for the second name; what is no file of a size the game writes is moved.
    if (!S_ISREG(about.st_mode) || about.st_size > kLargestCopied) {
      std::optional<fs::path> kept = SetAside(path);
      if (!kept) error = std::make_error_code(std::errc::operation_not_permitted);
      return kept;
    }
    std::error_code readError;
    const std::optional<std::string> bytes = Read(path, readError);
    error = bytes ? Replace(target, *bytes) : readError;
  }
  if (!error) return target;

  Log::Error("Cannot keep {} aside: {}", path.string(), error.message());
  return std::nullopt;
}

std::optional<fs::path> Files::SetAside(const fs::path& path) {
  std::error_code error;
  fs::path target = path.string() + ".damaged";
  for (int number = 2; fs::exists(target, error); ++number) {
    target = fmt::format("{}.damaged-{}", path.string(), number);
  }
  if (!error) error = Rename(path, target, FolderSync::Now);
  if (!error) return target;

  Log::Error("Cannot set {} aside: {}", path.string(), error.message());
  return std::nullopt;
}

}  // namespace holdout
