#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace holdout {

/// Reading and writing whole files.
class Files {
 public:
  /// Where the running application keeps the player's files. It exists.
  static std::filesystem::path DataFolder();

  /// Empty when the file is missing or cannot be read.
  static std::optional<std::string> Read(const std::filesystem::path& path);

  /// Replaces the file in one step, so that a crash or a full disk leaves the old one whole. Makes
  /// missing folders. A failure is logged as an error and gives false.
  static bool Write(const std::filesystem::path& path, std::string_view bytes);

  /// Renames a damaged file to the first free "<name>.damaged[-N]" and returns that path. A failure
  /// is logged as an error; the caller must then not write over the file.
  static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);
};

}  // namespace holdout
