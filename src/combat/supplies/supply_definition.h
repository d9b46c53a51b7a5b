#pragma once

#include <memory>
#include <variant>

#include "combat/loot/definitions/loot_type.h"

namespace holdout {

class Sprite;

/// Which health kit or which shield.
using SupplyKind = std::variant<std::monostate, HealthKitType, ShieldType>;

/// The numbers and pictures of one kind of supply.
class SupplyDefinitionBase {
 public:
  static void Describe(Fields<SupplyDefinitionBase>& fields);
  virtual ~SupplyDefinitionBase() = default;

  const std::shared_ptr<Sprite>& HudIcon() const { return hudIcon; }
  const std::shared_ptr<Sprite>& Background() const { return background; }
  float AmountToAdd() const { return amountToAdd; }
  /// Seconds.
  float ActivateDuration() const { return activateDuration; }
  /// It can be used up to this share of full health, or of a full shield.
  float ActivatingLimit() const { return activatingLimit; }
  /// It goes on healing after the cast.
  bool EffectAfterActivate() const { return effectAfterActivate; }
  virtual SupplyKind Type() const { return {}; }

 private:
  std::shared_ptr<Sprite> hudIcon;
  std::shared_ptr<Sprite> background;
  float amountToAdd = 0;
  float activateDuration = 0;
  float activatingLimit = 1;
  bool effectAfterActivate = false;
};

class ShieldDefinitionBase final : public SupplyDefinitionBase {
 public:
  static void Describe(Fields<ShieldDefinitionBase>& fields);

  SupplyKind Type() const override { return shieldType; }

 private:
  ShieldType shieldType = ShieldType::None;
};

class HealthKitDefinitionBase final : public SupplyDefinitionBase {
 public:
  static void Describe(Fields<HealthKitDefinitionBase>& fields);

  SupplyKind Type() const override { return healthKitType; }

 private:
  HealthKitType healthKitType = HealthKitType::None;
};

/// A supply that gives its amount again and again for a while.
class SupplyDefinitionLongEffectBase : public SupplyDefinitionBase {
 public:
  static void Describe(Fields<SupplyDefinitionLongEffectBase>& fields);

  float EffectDuration() const { return effectDuration; }
  /// Seconds from one helping to the next.
  float AddFrequencyDuration() const { return addFrequencyDuration; }

 private:
  float effectDuration = 0;
  float addFrequencyDuration = 0;
};

class HealthKitDefinitionLongEffect final : public SupplyDefinitionLongEffectBase {
 public:
  static void Describe(Fields<HealthKitDefinitionLongEffect>& fields);

  SupplyKind Type() const override { return healthKitType; }

 private:
  HealthKitType healthKitType = HealthKitType::None;
};

/// Finds the definitions, which are the files of one folder of settings.
class SupplyManager {
 public:
  static constexpr std::string_view RESOURCES_PATH = "supplies";

  /// Null for loot that is no known supply.
  static const SupplyDefinitionBase* GetSupplyDefinition(const LootType& lootType);
};

class SupplyTypeHelper {
 public:
  static SupplyType GetSupplyType(const SupplyKind& kind);
};

}  // namespace holdout
