#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace holdout {

template <class T>
class Fields;
class tmTextureCollectionPlatform;
struct tmPlatform;

/// Leads from a collection's identifier and platform, which make up the file's name, to its atlas.
struct tmResourceCollectionLink {
  static void Describe(Fields<tmResourceCollectionLink>& fields);

  Ref<tmTextureCollectionPlatform> collection;
};

/// Names and finds the platform variants of texture collections.
class tmUtility {
 public:
  using Link = std::shared_ptr<tmResourceCollectionLink>;

  static std::string PlatformlessPath(std::string path);
  static std::string PathForPlatform(const std::string& path, const tmPlatform& platform);

  /// Null when there is none.
  static Link ResourceLinkByGUID(const std::string& guid);
  /// One entry for each collection; null where it lacks the platform.
  static std::vector<Link> GetAllResourceLinks(const tmPlatform& platform);
  /// The same for the collections of the links with these file names.
  static std::vector<Link> GetAllResourceLinksFor(const tmPlatform& platform,
                                                  const std::vector<std::string>& linkNames);

  /// 32 hexadecimal digits.
  static std::string NewGUID();
};

}  // namespace holdout
