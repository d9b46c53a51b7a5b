/*
 * Loads the settings files under SupplyManager::RESOURCES_PATH into one table and finds the
 * definition that belongs to a piece of loot. The table is filled in a constructor, keyed by what
 * each definition's Type() returns, and is only read after that. GetSupplyDefinition reaches it
 * through AppState and tries the loot's shield type before its health kit type. The Describe
 * methods bind setting names to members, and a derived class starts with the fields of its base.
 */
#include "combat/supplies/supply_definition.h"

#include <stdexcept>

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/render/assets/sprite.h"
#include "engine/system/app_state.h"

namespace holdout {
namespace {

class KnownSupplies {
 public:
  KnownSupplies() {
    for (const std::string& path : Content::List("settings", SupplyManager::RESOURCES_PATH)) {
      const auto definition = Content::Load<SupplyDefinitionBase>(path);
      const SupplyKind kind = definition->Type();
      // A default SupplyKind holds monostate, which is what Type() returns in a class that does
      // not override it, so such a definition would have no usable key. A repeated kind is refused
      // as well, since the later file would otherwise replace the earlier one.
      if (kind == SupplyKind() || supplies.Contains(kind)) {
        throw std::invalid_argument(path + " needs a kind of supply of its own");
      }
      supplies[kind] = definition;
    }
  }

  // The table keeps ownership, so the returned pointer must not be deleted or outlive it. An
  // unknown kind gives null.
  const SupplyDefinitionBase* Find(const SupplyKind& kind) const {
    const auto* found = supplies.Find(kind);
    return found != nullptr ? found->get() : nullptr;
  }

 private:
  // The variant compares which alternative it holds before the value, so a shield and a health kit
  // with the same number are still different keys.
  Table<SupplyKind, std::shared_ptr<SupplyDefinitionBase>> supplies;
};

}  // namespace

void SupplyDefinitionBase::Describe(Fields<SupplyDefinitionBase>& fields) {
  fields.Add("hudIcon", &SupplyDefinitionBase::hudIcon);
  fields.Add("background", &SupplyDefinitionBase::background);
  fields.Add("amountToAdd", &SupplyDefinitionBase::amountToAdd);
  fields.Add("activateDuration", &SupplyDefinitionBase::activateDuration).Required();
  fields.Add("activatingLimit", &SupplyDefinitionBase::activatingLimit);
  fields.Add("effectAfterActivate", &SupplyDefinitionBase::effectAfterActivate);
}

void ShieldDefinitionBase::Describe(Fields<ShieldDefinitionBase>& fields) {
  SupplyDefinitionBase::Describe(fields);
  fields.Add("shieldType", &ShieldDefinitionBase::shieldType).Required();
}

void HealthKitDefinitionBase::Describe(Fields<HealthKitDefinitionBase>& fields) {
  SupplyDefinitionBase::Describe(fields);
  fields.Add("healthKitType", &HealthKitDefinitionBase::healthKitType).Required();
}

void SupplyDefinitionLongEffectBase::Describe(Fields<SupplyDefinitionLongEffectBase>& fields) {
  SupplyDefinitionBase::Describe(fields);
  fields.Add("effectDuration", &SupplyDefinitionLongEffectBase::effectDuration).Required();
  fields.Add("addFrequencyDuration", &SupplyDefinitionLongEffectBase::addFrequencyDuration);
}

void HealthKitDefinitionLongEffect::Describe(Fields<HealthKitDefinitionLongEffect>& fields) {
  SupplyDefinitionLongEffectBase::Describe(fields);
  fields.Add("healthKitType", &HealthKitDefinitionLongEffect::healthKitType).Required();
}

const SupplyDefinitionBase* SupplyManager::GetSupplyDefinition(const LootType& lootType) {
  const KnownSupplies& known = AppState<KnownSupplies>();
  const SupplyDefinitionBase* shield = known.Find(lootType.shieldType);
  return shield != nullptr ? shield : known.Find(lootType.healthKitType);
}

// Goes by the alternative held, not by its value: ShieldType::None still gives shield, and
// monostate gives none.
SupplyType SupplyTypeHelper::GetSupplyType(const SupplyKind& kind) {
  if (std::holds_alternative<HealthKitType>(kind)) return SupplyType::health;
  return std::holds_alternative<ShieldType>(kind) ? SupplyType::shield : SupplyType::none;
}

}  // namespace holdout
