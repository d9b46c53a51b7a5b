#include "core/assets/guid_mapper.h"

#include <chrono>
#include <map>

#include "core/assets/path_utils.h"
#include "core/debug/custom_debug.h"
#include "core/utility/string_extension.h"
#include "engine/content/content.h"
#include "engine/system/app_state.h"

namespace holdout {
namespace {

constexpr std::string_view kTableFile = "guids";

struct GuidTable {
  std::map<std::string, std::string> guidMap;
  bool isParse = false;
};

}  // namespace

void GUIDMapper::Parse() {
  GuidTable& table = AppState<GuidTable>();
  if (std::exchange(table.isParse, true)) return;
  if (!Content::Exists(kTableFile)) {
    CustomDebug::LogError("GUIDMapper.Error can't find file : {}",
                          PathUtils::GetStreamingAssetsFile(kTableFile));
    return;
  }

  const auto start = std::chrono::steady_clock::now();
  for (const std::string& line : StringExtension::Split(Content::ReadFile(kTableFile), '\n')) {
    if (line.size() < GUID_LENGTH) continue;
    table.guidMap.emplace(line.substr(0, GUID_LENGTH), line.substr(GUID_LENGTH));
  }
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  CustomDebug::Log("GUIDMapper.Parse by : {:.10f} miliseconds for {}", took.count(),
                   table.guidMap.size());
}

std::string GUIDMapper::GUIDToAssetPath(const std::string& guid) {
  Parse();
  const auto& guidMap = AppState<GuidTable>().guidMap;
  if (const auto found = guidMap.find(guid); found != guidMap.end()) return found->second;
  CustomDebug::Log("GUIDMapper.Log can't find path for Guid : {}", guid);
  return "";
}

}  // namespace holdout
