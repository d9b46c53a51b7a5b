/*
 * Splits a character's inventory among the section components found on the same object, and routes
 * loot to them by generic type. `OnCreate` gathers the sections, then `Initialize` builds the slot
 * groups and hands them to each section, so it has to run after `OnCreate` and before any loot is
 * picked up or thrown. At death the sections and the additional draws take their directions from
 * one shared provider.
 */
#include "combat/backpack/backpack.h"

#include <algorithm>
#include <stdexcept>

#include "characters/character.h"
#include "combat/backpack/backpack_base.h"
#include "combat/loot/definitions/loot_definition.h"
#include "combat/loot/drops/loot_factory.h"
#include "combat/loot/pickups/loot.h"
#include "combat/loot/tables/weighted_pick.h"
#include "engine/content/fields.h"
#include "engine/system/random.h"
#include "gui/framework/gui_manager.h"
#include "gui/hud/backpack_hud_element.h"

namespace holdout {
namespace {

constexpr float kDeathThrowElevation = 30 * kDegToRad;

// The flat part has length cos 30°, about 0.87, and the upward part sin 30° = 0.5. Together they
// make a unit vector, so `onDeathLootSpeed` alone sets the speed.
Vec3 RandomDeathThrowDirection() {
  const float heading = Random::Range(0.0f, 2 * kPi);
  const Vec3 outwards{std::cos(heading), 0, std::sin(heading)};
  return outwards * std::cos(kDeathThrowElevation) + kUp * std::sin(kDeathThrowElevation);
}

void ShowOnHud(const BackpackSlots& group) {
  GUIManager& gui = GUIManager::Instance();
  gui.GetHUDElement<BackpackHUDElement>(HUDElementType::Backpack)
      .InitializeGeneralSlots(group.Slots());
  gui.ShowHUDElementByType(HUDElementType::Backpack, false);
}

}  // namespace

void BackpackSettings::Describe(Fields<BackpackSettings>& fields) {
  fields.Add("slotsSettings", &BackpackSettings::slotsSettings).Required();
  fields.Add("onDeathLootSpeed", &BackpackSettings::onDeathLootSpeed);
  fields.Add("onDeathAdditionalLootCount", &BackpackSettings::onDeathAdditionalLootCount);
  fields.Add("onDeathLootDefinitions", &BackpackSettings::onDeathLootDefinitions);
}

void Backpack::Describe(Fields<Backpack>& fields) {
  fields.Add("settings", &Backpack::settings).Required();
}

void Backpack::OnCreate() {
  for (BackpackBase* section : GetComponents<BackpackBase>()) {
    const LootGenericType kind = section->GetLootGenericType();
    // The lookup returns the first match, so a second section of the same kind would never be
    // reached. It searches the list as built so far, which is why the check comes before the
    // insertion.
    if (GetBackpackByType(kind) != nullptr) {
      throw std::invalid_argument("Two sections take " + EnumName(kind));
    }
    backpacksByType.emplace_back(section);
  }
}

void Backpack::Initialize(Character& owner) {
  character = owner;
  backpackSlots.clear();
  for (const BackpackSlotsSettings& group : settings->slotsSettings) {
    backpackSlots.push_back(std::make_shared<BackpackSlots>(group));
  }
  // Sections keep their own copy of the group list but share the groups it points to, so the list
  // must be complete by now.
  for (BackpackBase* section : backpacksByType) section->Initialize(owner, backpackSlots);
  if (owner.IsLocalPlayer()) ShowOnHud(*backpackSlots.at(0));
}

BackpackBase* Backpack::GetBackpackByType(LootGenericType lootGenericType) const {
  const auto found =
      std::ranges::find(backpacksByType, lootGenericType, &BackpackBase::GetLootGenericType);
  return found != backpacksByType.end() ? found->Get() : nullptr;
}

bool Backpack::IsPickUpLootAvailable(const LootType& lootType) const {
  const BackpackBase* section = GetBackpackByType(lootType.lootGenericType);
  return section != nullptr && section->IsPickUpLootAvailable(lootType);
}

void Backpack::PickUpLoot(Loot& loot) {
  // Read up front, because a section may destroy the loot object, as `BackpackAmmo` does.
  LootDefinition& definition = loot.BoundLootDefinition();
  definition.SpawnOnPickUpVFX();
  BackpackBase* section = GetBackpackByType(definition.GetLootType().lootGenericType);
  if (section != nullptr) section->PickUpLoot(loot);
}

void Backpack::ThrowOutOnDeathLoot() {
  // The total must be known before the first throw, since the provider is built with it and
  // throwing empties the sections. With 2 additional draws and sections reporting 1 and 3, the
  // circle is made for 6.
  int count = settings->onDeathAdditionalLootCount;
  for (const BackpackBase* section : backpacksByType) count += section->GetThrowLootCount();

  CircularLootThrowDirectionProvider circle(
      RandomDeathThrowDirection() * settings->onDeathLootSpeed, count);
  for (BackpackBase* section : backpacksByType) section->ThrowOutOnDeathLoot(circle);
  ThrowAdditionalLoot(circle);
}

void Backpack::ThrowAdditionalLoot(ILootThrowDirectionProvider& directions) const {
  const Vec3 origin = character->Position() + kUp * BackpackBase::kThrowLootHeight;
  for (int i = 0; i < settings->onDeathAdditionalLootCount; ++i) {
    const OnDeathLootDefinition* extra = WeightedPick(
        settings->onDeathLootDefinitions, &OnDeathLootDefinition::spawnChance, Random::Value());
    // A draw that picks nothing takes no direction, so fewer pick-ups may fly than were counted.
    if (extra == nullptr) continue;
    LootFactory::Instance().ThrowOnDeathLoot(*extra, origin, directions.ConsumeDirection());
  }
}

}  // namespace holdout
