#pragma once

#include <vector>

#include "core/singletons/singleton_scenelet.h"

namespace holdout {

/// Remembers the graffiti of a match, to wipe them when it is over.
class GraffityCleaner final : public SingletonScenelet<GraffityCleaner> {
 public:
  void AddGraffity(SceneObject& graffity) { graffities.emplace_back(graffity); }
  void CleanGraffities();

 private:
  std::vector<Ref<SceneObject>> graffities;
};

}  // namespace holdout
