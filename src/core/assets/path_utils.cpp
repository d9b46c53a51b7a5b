#include "core/assets/path_utils.h"

#include <fmt/core.h>

#include "engine/content/content.h"

namespace holdout {
namespace {

std::string WithPrefix(std::string_view path, std::string_view prefix) {
  return fmt::format("{}{}", path.find(prefix) == path.npos ? prefix : "", path);
}

std::string BeforeLast(std::string_view path, char mark) {
  if (path.size() < 2) return "";
  const std::size_t position = path.rfind(mark, path.size() - 2);
  return position == path.npos ? "" : std::string(path.substr(0, position));
}

}  // namespace

std::string PathUtils::GetDataRoot() {
  // The table lies at the top of the folder.
  return RemoveLastPathComponent(Content::DiskPath("guids"));
}

std::string PathUtils::GetStreamingAssetsFile(std::string_view fileName,
                                              std::optional<std::string_view> extention) {
  const std::string path = AppendPathComponent(GetDataRoot(), fileName);
  return extention ? AppendPathExtention(path, *extention) : path;
}

std::string PathUtils::GetStreamingAssetsCSV(std::string_view fileName) {
  return GetStreamingAssetsFile(fileName, "csv");
}

std::string PathUtils::GetStreamingAssetsPNG(std::string_view fileName) {
  return GetStreamingAssetsFile(fileName, "png");
}

std::string PathUtils::GetStreamingAssetsCAF(std::string_view fileName) {
  return GetStreamingAssetsFile(fileName, "caf");
}

std::string PathUtils::AppendPathComponent(std::string_view path, std::string_view component) {
  return fmt::format("{}/{}", path, component);
}

std::string PathUtils::AppendPathExtention(std::string_view path, std::string_view extention) {
  return fmt::format("{}.{}", path, extention);
}

std::string PathUtils::AppendWWWFilePrefix(std::string_view path) {
  return WithPrefix(path, "file://");
}

std::string PathUtils::AppendWWWJARPrefix(std::string_view path) {
  return WithPrefix(path, "jar:");
}

std::string PathUtils::RemoveLastPathComponent(std::string_view path) {
  return BeforeLast(path, '/');
}

std::string PathUtils::RemovePathExtention(std::string_view path) { return BeforeLast(path, '.'); }

std::string PathUtils::ShellString(std::string_view text) { return fmt::format("\"{}\"", text); }

}  // namespace holdout
