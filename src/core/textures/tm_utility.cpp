/*
 * Converts between a collection's platform-neutral name and its variant for one platform, told
 * apart by a postfix in the name. Looking up a link builds its asset name from folder, prefix and
 * identifier. Listing links first goes the other way, reducing file names to bare identifiers, and
 * then looks each one up with the wanted postfix.
 */
#include "core/textures/tm_utility.h"

#include <filesystem>
#include <set>

#include "core/textures/tm_settings.h"
#include "core/textures/tm_texture_collection.h"
#include "core/utility/string_extension.h"
#include "engine/content/fields.h"
#include "engine/system/guid.h"

namespace holdout {

void tmResourceCollectionLink::Describe(Fields<tmResourceCollectionLink>& fields) {
  fields.Add("collection", &tmResourceCollectionLink::collection).Required();
}

std::string tmUtility::PlatformlessPath(std::string path) {
  for (const tmPlatform& platform : tmSettings::allPlatfrorms()) {
    if (!platform.postfix.empty()) path = StringExtension::Replace(path, platform.postfix, "");
  }
  return path;
}

// Only the stem is rewritten, so folders and extension stay as they are. With postfixes "_a" and
// "_b", "ui/icons_a.png" becomes "ui/icons_b.png" for the second platform.
std::string tmUtility::PathForPlatform(const std::string& path, const tmPlatform& platform) {
  if (path.empty()) return "";
  std::filesystem::path file(path);
  return file.replace_filename(PlatformlessPath(file.stem()) + platform.postfix +
                               file.extension().string());
}

tmUtility::Link tmUtility::ResourceLinkByGUID(const std::string& guid) {
  return Content::Find<tmResourceCollectionLink>(
      fmt::format("{}{}{}", tmSettings::ResourceFolder, tmSettings::ResourceLinkPrefix, guid));
}

std::vector<tmUtility::Link> tmUtility::GetAllResourceLinks(const tmPlatform& platform) {
  return GetAllResourceLinksFor(platform, Content::List("settings", tmSettings::ResourceFolder));
}

std::vector<tmUtility::Link> tmUtility::GetAllResourceLinksFor(
    const tmPlatform& platform, const std::vector<std::string>& linkNames) {
  std::set<std::string> seen;
  std::vector<Link> links;
  for (const std::string& linkName : linkNames) {
    std::string guid = PlatformlessPath(std::filesystem::path(linkName).filename());
    if (guid.starts_with(tmSettings::ResourceLinkPrefix)) {
      guid.erase(0, tmSettings::ResourceLinkPrefix.size());
    }
    // Links of one collection for several platforms reduce to the same identifier, so only the
    // first of them adds an entry.
    if (seen.insert(guid).second) links.push_back(ResourceLinkByGUID(guid + platform.postfix));
  }
  return links;
}

std::string tmUtility::NewGUID() { return StringExtension::RemoveChars(NewGuid(), '-'); }

}  // namespace holdout
