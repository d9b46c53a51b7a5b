#include "core/assets/csv_reader.h"

#include "core/debug/custom_debug.h"
#include "core/utility/string_extension.h"
#include "engine/system/storage/files.h"

namespace holdout {
namespace {

constexpr std::string_view kQuote = "\"";
constexpr std::string_view kDoubledQuote = "\"\"";
constexpr std::string_view kQuotedComma = "\",\"";

std::string Line(std::string_view key, std::string_view value) {
  return fmt::format("{},{}\n", key, value);
}

}  // namespace

CSVReader::Grid CSVReader::SplitCsvGrid(std::string_view csvText) {
  std::vector<std::vector<std::string>> rows;
  std::size_t width = 0;
  for (const std::string& line : SplitCsvGridByRows(csvText)) {
    width = std::max(width, rows.emplace_back(SplitCsvLine(line)).size());
  }

  Grid grid(width + 1, Grid::value_type(rows.size() + 1));
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < rows[row].size(); ++column) {
      grid[column][row] = std::move(rows[row][column]);
    }
  }
  return grid;
}

std::vector<std::string> CSVReader::SplitCsvGridByRows(std::string_view csvText) {
  std::vector<std::string> rows = StringExtension::Split(csvText, '\n');
  std::erase_if(rows, [](const std::string& row) { return row.find(COMMENT_KEY) != row.npos; });
  return rows;
}

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line) {
  const std::string row = StringExtension::Replace(line, kDoubledQuote, kQuote);
  const auto isSeparator = [&](std::size_t i) {
    return row[i] == ',' && (i == 0 || row[i - 1] != '"');
  };

  std::vector<std::string> fields;
  for (std::size_t start = 0; start < row.size();) {
    std::size_t end = start;
    while (end < row.size() && !isSeparator(end)) ++end;
    fields.push_back(StringExtension::Replace(row.substr(start, end - start), kQuotedComma, ","));
    start = end + 1;
  }
  return fields;
}

void CSVReader::DebugOutputGrid(const Grid& grid) {
  if (grid.empty()) return;
  for (std::size_t row = 0; row < grid[0].size(); ++row) {
    if (grid[0][row].value_or("").empty()) continue;
    std::string line;
    for (std::size_t column = 0; column + 1 < grid.size(); ++column) {
      line += grid[column][row].value_or("") + ", ";
    }
    CustomDebug::Log(line);
  }
}

std::string CSVReader::GetJsonStringWithCsvFormat(std::string_view json) {
  const std::string doubled = StringExtension::Replace(json, kQuote, kDoubledQuote);
  return StringExtension::Replace(doubled, ",", kQuotedComma);
}

bool CSVReader::SaveCSV(const Table<std::string, std::string>& keysData, const std::string& path) {
  std::string text;
  for (const auto& [key, value] : keysData) text += Line(key, value);
  return Files::Write(path, text);
}

bool CSVReader::SaveLineToCSV(std::string_view key, std::string_view value,
                              std::string_view fileName) {
  const std::string path = fmt::format("Assets/Resources/Texts/{}.csv", fileName);
  const std::optional<std::string> text = Files::Read(path);
  if (!text && std::filesystem::exists(path)) {
    Log::Error("Cannot read {}", path);
    return false;
  }
  return Files::Write(path, text.value_or("") + Line(key, value));
}

}  // namespace holdout
