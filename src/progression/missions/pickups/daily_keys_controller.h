#pragma once

#include <vector>

#include "core/singletons/singleton_scenelet.h"

namespace holdout {

/// Knows the daily keys that lie on the map, since finding one takes the others away.
class DailyKeysController final : public SingletonScenelet<DailyKeysController> {
 public:
  bool AreDailyKeysAvaliable() const;
  /// Takes the key's loot definition.
  void AddDailyKeyItem(Component& key);
  void RemoveAllDailyKeyItems();

 private:
  std::vector<Ref<Component>> dailyKeyItems;
};

}  // namespace holdout
