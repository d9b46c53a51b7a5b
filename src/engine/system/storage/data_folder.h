#pragma once

#include <filesystem>

namespace holdout {

/// The folder of the player's files, held against other copies of the game while this object lives.
class DataFolder {
 public:
  /// The user's own folder for this game.
  static std::filesystem::path DefaultPath();

  /// Makes the folder if need be. Throws if it cannot, or if another copy of the game holds it.
  explicit DataFolder(std::filesystem::path folder);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
  int descriptor = -1;
};

/// A fresh, empty folder that is deleted with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

}  // namespace holdout
