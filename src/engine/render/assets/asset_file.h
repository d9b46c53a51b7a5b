#pragma once

#include <fmt/core.h>

#include "engine/content/content.h"

namespace holdout {

/// Hands content/<folder>/<path>.json to `read`, and names the file in any error.
template <class Read>
auto ReadAssetFile(std::string_view folder, std::string_view path, Read read) {
  const std::string file = fmt::format("{}/{}.json", folder, path);
  const DataNode& node = Content::ReadJson(file);
  try {
    return read(node);
  } catch (const ContentError& error) {
    throw ContentError(fmt::format("content/{}: {}", file, error.what()));
  }
}

}  // namespace holdout
