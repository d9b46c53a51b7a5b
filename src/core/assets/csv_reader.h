#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/table.h"

namespace holdout {

/// Comma-separated tables, such as the localised texts. Quotes do not enclose a field: a comma
/// inside one is written between two quotes.
class CSVReader {
 public:
  /// By column, then by row. It has one column and one row more than the text, both empty.
  using Grid = std::vector<std::vector<std::optional<std::string>>>;

  static constexpr std::string_view COMMENT_KEY = "[@comment]";

  static Grid SplitCsvGrid(std::string_view csvText);
  /// Without the comment rows, but with the empty ones.
  static std::vector<std::string> SplitCsvGridByRows(std::string_view csvText);
  static std::vector<std::string> SplitCsvLine(std::string_view line);
  static void DebugOutputGrid(const Grid& grid);

  // For tools. A write that fails is logged and gives false.

  /// Quotes the text so that it reads back as one field.
  static std::string GetJsonStringWithCsvFormat(std::string_view json);
  static bool SaveCSV(const Table<std::string, std::string>& keysData, const std::string& path);
  /// Appends to Assets/Resources/Texts/<fileName>.csv below the working folder.
  static bool SaveLineToCSV(std::string_view key, std::string_view value,
                            std::string_view fileName);
};

}  // namespace holdout
