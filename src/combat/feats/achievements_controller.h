#pragma once

#include <deque>
#include <memory>

#include "combat/feats/achievement_settings.h"
#include "core/singletons/singleton_scenelet.h"

namespace holdout {

class AchievementNotificationHUDElement;

/// Congratulates the player on notable kills and wreckage. One lives in each match's scene (the
/// template "combat/feats"); nothing is counted elsewhere or saved.
class AchievementsController final : public SingletonScenelet<AchievementsController> {
 public:
  using Feat = AchievementSettings::AchievmentType;

  static void Describe(Fields<AchievementsController>& fields);

  Event<Feat> OnFeatShown;

  /// Names the character whose feats count.
  void Initialize(Character& player);
  /// Reports a death. `explosionId` is `DamageComponent::CurrentBlastId()`.
  void AddOnKillInfo(Character* killer, Character& victim, int explosionId, WeaponType weaponType);
  void CheckDoubleWeaponAchievment(Character* merger, WeaponType weaponType);
  void CheckDestroyerAchievement(Character* destroyer, ExplosionAchievement::StuffType stuffType);

 private:
  struct KillInfo {
    int explosionId = 0;
    float killTime = 0;
  };

  void OnCreate() override;
  void OnUpdate() override;

  bool IsTracked(const Character* candidate) const;
  void RecordKill(int explosionId);
  void CheckQuickKills();
  void Show(Feat feat);

  std::shared_ptr<AchievementSettings> achievementSettings;

  Ref<Character> character;
  Ref<AchievementNotificationHUDElement> notificationHUDElement;
  std::deque<KillInfo> killerInfos;  ///< The last few, newest first.
  Table<Feat, int> explodedStuff;
  float gameTime = 0;
  int currentKillsCountForDoubleKill = 0;
  int currentKillsCountForTrippleKill = 0;
  bool isDoubleWeaponAchieved = false;
};

}  // namespace holdout
