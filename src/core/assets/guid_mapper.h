#pragma once

#include <string>

namespace holdout {

/// Turns the GUIDs in authored data into asset paths, by the table content/guids: one asset a line,
/// its GUID followed at once by its path.
class GUIDMapper {
 public:
  static constexpr std::size_t GUID_LENGTH = 32;

  /// Runs before the first scene.
  static void RuntimeInitialize() { Parse(); }
  /// Reads the table, the first time only.
  static void Parse();
  /// Empty for an unknown GUID.
  static std::string GUIDToAssetPath(const std::string& guid);
};

}  // namespace holdout
