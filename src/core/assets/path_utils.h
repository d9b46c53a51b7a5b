#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace holdout {

/// Builds and trims paths, and turns those of the read-only data folder into addresses for `WWW`.
class PathUtils {
 public:
  /// The content folder, without a final slash.
  static std::string GetDataRoot();
  static std::string GetStreamingAssetsFile(std::string_view fileName,
                                            std::optional<std::string_view> extention = {});
  static std::string GetStreamingAssetsCSV(std::string_view fileName);
  static std::string GetStreamingAssetsPNG(std::string_view fileName);
  static std::string GetStreamingAssetsCAF(std::string_view fileName);

  static std::string AppendPathComponent(std::string_view path, std::string_view component);
  static std::string AppendPathExtention(std::string_view path, std::string_view extention);
  // Both leave a path alone that has the prefix anywhere.
  static std::string AppendWWWFilePrefix(std::string_view path);
  static std::string AppendWWWJARPrefix(std::string_view path);

  // Both give nothing for a path without the slash or the dot, and overlook one at the very end.
  static std::string RemoveLastPathComponent(std::string_view path);
  static std::string RemovePathExtention(std::string_view path);

  /// Between double quotes, with nothing escaped: not safe to hand to a shell.
  static std::string ShellString(std::string_view text);
};

}  // namespace holdout
