/*
 * Draws the VIP level, the experience and a fill bar from the current level info, once at the
 * start and again whenever the player's VipExperienceUpdated event fires. The U key only changes
 * the player's experience; the bar relies on that event to redraw.
 */
#include "progression/vip/vip_level_bar.h"

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/system/time.h"
#include "engine/ui/image.h"
#include "gui/labels/text_label_set.h"
#include "progression/save/save_manager.h"
#include "progression/upgrades/upgrade_manager.h"
#include "progression/vip/vip_experience_settings.h"

namespace holdout {
namespace {

constexpr int kExperiencePerKeyPress = 10;

// Kept in AppState and not in a bar, so that the bars share it.
struct LastPress {
  int frame = -1;
};

PlayerData& Player() { return SaveManager::Instance().GetData().GetPlayerData(); }

}  // namespace

void VipLevelBar::Describe(Fields<VipLevelBar>& fields) {
  fields.Add("level", &VipLevelBar::level).Required();
  fields.Add("experience", &VipLevelBar::experience);
  fields.Add("progressBar", &VipLevelBar::progressBar);
  fields.Add("minProgress", &VipLevelBar::minProgress);
  fields.Add("vipLabel", &VipLevelBar::vipLabel);
}

void VipLevelBar::OnCreate() {
  Player().VipExperienceUpdated.Subscribe(this, &VipLevelBar::UpdateVipLevel);
}

void VipLevelBar::OnUpdate() {
  if (!Input::GetKeyDown(Key::U)) return;
  // The menu and the VIP screen each have a bar, and a press counts once.
  if (std::exchange(AppState<LastPress>().frame, Time::Frame()) == Time::Frame()) return;
  Player().SetVipExperience(Player().VipExperience() + kExperiencePerKeyPress);
}

void VipLevelBar::UpdateVipLevel() {
  const CharacterLevelInfo info =
      UpgradeManager::Instance().GetVipExperienceSettings().CurrentLevelInfo();
  level->SetText(vipLabel.empty() ? std::to_string(info.Level)
                                  : fmt::format("{} {}", vipLabel, info.Level));

  // An empty table gives -1 for both, which counts as the top and so keeps the division below from
  // a total of 0.
  const bool isAtTop = info.Level >= info.MaxLevel;
  if (experience) {
    experience->SetText(isAtTop ? "MAX LEVEL"
                                : fmt::format("{}/{}", info.Experience, info.ExperienceTotal));
  }
  if (progressBar) {
    // Both numbers count from zero experience, not from the start of the current level: 150 of 300
    // is a share of 0.5, which a minProgress of 0.1 turns into a fill of 0.55.
    const float share =
        isAtTop ? 1
                : static_cast<float>(info.Experience) / static_cast<float>(info.ExperienceTotal);
    progressBar->SetFillAmount(minProgress + (1 - minProgress) * share);
  }
}

}  // namespace holdout
