#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace holdout {

/// Reading and writing whole files. In the data folder, each step goes through the application's
/// `DataFolderHooks`, when it has them.
class Files {
 public:
  /// Where the running application keeps the player's files. It exists.
  static std::filesystem::path DataFolder();

  /// Empty when the file is missing or cannot be read.
  static std::optional<std::string> Read(const std::filesystem::path& path);
  /// Empty without an error when the file is missing, and with one when it exists but cannot be
  /// read.
  static std::optional<std::string> Read(const std::filesystem::path& path, std::error_code& error);

  /// Replaces the file in one step, so that a crash or a full disk leaves the old one whole: a
  /// temporary file, synced, renamed over it, and the folder synced so that the new name stays.
  /// Makes missing folders. A failure is logged as an error and gives false.
  static bool Write(const std::filesystem::path& path, std::string_view bytes);
  /// The same, without the log: the error, or none.
  static std::error_code Replace(const std::filesystem::path& path, std::string_view bytes);
  /// Deletes the file and syncs its folder. A file that is already gone is no error.
  static std::error_code Remove(const std::filesystem::path& path);

  /// Renames a damaged file to the first free "<name>.damaged[-N]" and returns that path. A failure
  /// is logged as an error; the caller must then not write over the file.
  static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);
};

}  // namespace holdout
