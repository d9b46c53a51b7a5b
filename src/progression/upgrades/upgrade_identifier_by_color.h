#pragma once

#include <map>
#include <memory>
#include <span>

#include "core/singletons/singleton_scenelet.h"
#include "progression/chests/card_info.h"

namespace holdout {

struct UpgradeIdentifier;

/// Turns the contents of a chest into gold, gems and cards.
class UpgradeIdentifierByColor final : public SingletonScenelet<UpgradeIdentifierByColor> {
 public:
  void SetUpgrade(std::span<const CardInfo> cards);

 private:
  void OnCreate() override;

  std::map<CharacterType, std::shared_ptr<UpgradeIdentifier>> upgradeByStuffSet;
};

}  // namespace holdout
