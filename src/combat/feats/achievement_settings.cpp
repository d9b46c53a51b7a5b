/*
 * Answers lookups in the feat tables, all through one helper that copes with missing entries.
 */
#include "combat/feats/achievement_settings.h"

#include "engine/content/fields.h"
#include "engine/render/assets/sprite.h"

namespace holdout {
namespace {

// Find gives null for a key the table lacks, and `Value{}` then supplies the type's zero value.
// The result is a copy, so callers hold nothing that points into the table.
template <class Key, class Value>
Value ValueOrDefault(const Table<Key, Value>& table, Key key) {
  const Value* value = table.Find(key);
  return value != nullptr ? *value : Value{};
}

}  // namespace

void AchievementSettings::Describe(Fields<AchievementSettings>& fields) {
  fields.Add("twoKillTime", &AchievementSettings::twoKillTime);
  fields.Add("threeKillTime", &AchievementSettings::threeKillTime);
  fields.Add("stuffToDestroy", &AchievementSettings::stuffToDestroy);
  fields.Add("achievementTexts", &AchievementSettings::achievementTexts);
  fields.Add("achievementTypes", &AchievementSettings::achievementTypes);
  fields.Add("achievementImages", &AchievementSettings::achievementImages);
  fields.Add("doubleWeaponExeptions", &AchievementSettings::doubleWeaponExeptions);
}

int AchievementSettings::GetValueByType(StuffType type) const {
  // AchievementsController compares this with a count that is already at least 1, so a missing
  // entry, read as 0, never announces a feat.
  return ValueOrDefault(stuffToDestroy, type);
}

AchievementSettings::AchievmentType AchievementSettings::GetAchievmentType(StuffType type) const {
  return ValueOrDefault(achievementTypes, type);
}

std::string AchievementSettings::GetTextByType(AchievmentType type) const {
  return ValueOrDefault(achievementTexts, type);
}

std::shared_ptr<Sprite> AchievementSettings::GetSpriteByType(AchievmentType type) const {
  return ValueOrDefault(achievementImages, type);
}

}  // namespace holdout
