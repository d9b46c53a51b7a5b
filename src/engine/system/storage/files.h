#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace holdout {

/// Why a file that is there was not read.
enum class FileRefusal {
  NotPlain = 1,  ///< A folder, a pipe, a device or a socket under a file's name.
  TooLarge,      ///< Larger than the reader takes.
};
const std::error_category& FileRefusalCategory();
std::error_code make_error_code(FileRefusal refusal);

/// When the new name that a step gives a file must be on the disk.
enum class FolderSync {
  Now,    ///< The folder is synced after the step.
  Later,  ///< The caller syncs the folder (`Files::SyncFolder`) before anything depends on it;
          ///< until then a power cut may undo the step, though never half of it.
};

/// Reading and writing whole files. In the data folder, each step goes through the application's
/// `DataFolderHooks`, when it has them.
class Files {
 public:
  /// Where the running application keeps the player's files. It exists.
  static std::filesystem::path DataFolder();

  /// Empty when the file is missing or cannot be read.
  static std::optional<std::string> Read(const std::filesystem::path& path);
  /// Empty without an error when the file is missing, and with one when it exists but cannot be
  /// read. Only a plain file is read, and one of no more than `largest` bytes; anything else is
  /// refused with a `FileRefusal`, at once: a pipe never holds the reader up.
  static std::optional<std::string> Read(
      const std::filesystem::path& path, std::error_code& error,
      std::size_t largest = std::numeric_limits<std::size_t>::max());

  /// Replaces the file in one step, so that a crash or a full disk leaves the old one whole: a
  /// temporary file, synced, renamed over it, and the folder synced so that the new name stays.
  /// The temporary file is always a new one: whatever an earlier run left under its name is
  /// cleared away first, and nothing is written through a link. Makes missing folders. A failure is
  /// logged as an error and gives false.
  static bool Write(const std::filesystem::path& path, std::string_view bytes);
  /// The same, without the log: the error, or none. With `FolderSync::Later` the folder is not
  /// synced: the file's bytes are on the disk, and the new name is as soon as the folder is.
  static std::error_code Replace(const std::filesystem::path& path, std::string_view bytes,
                                 FolderSync folderSync = FolderSync::Now);
  /// Deletes the file, and syncs its folder unless that is left for `Later`. A file that is
  /// already gone is no error.
  static std::error_code Remove(const std::filesystem::path& path,
                                FolderSync folderSync = FolderSync::Now);
  /// Syncs the folder that holds `file`, so that every rename and removal in it stays.
  static std::error_code SyncFolder(const std::filesystem::path& file);
  /// How many syncs the running application has asked of the disk so far.
  static int SyncCount();

  /// Renames a damaged file to the first free "<name>.damaged[-N]" and returns that path. A failure
  /// is logged as an error; the caller must then not write over the file.
  static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);
  /// Keeps a damaged file under the first free "<name>.damaged[-N]" as well, where it stays once
  /// the file is written over, and returns that path. The file keeps its own name until then, so
  /// that a run cut short before its mend is on the disk finds it to mend again; a file already
  /// kept so is not kept twice. A folder under the file's name is set aside instead. A failure is
  /// logged as an error and given in `error`; the caller must then not write over the file.
  static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                                        std::error_code& error);
};

}  // namespace holdout

template <>
struct std::is_error_code_enum<holdout::FileRefusal> : std::true_type {};
