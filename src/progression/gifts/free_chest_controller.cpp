/*
 * Keeps a countdown and a number of waiting chests, both true at the moment in `timeStamp`.
 * CatchUp runs on enable and on every update: it subtracts the clock time since the stamp, turns
 * finished waits into chests and refreshes the display. Save writes all three values together, so
 * the next start can credit the time in between.
 */
#include "progression/gifts/free_chest_controller.h"

#include <algorithm>
#include <cmath>

#include "core/storage/custom_player_prefs.h"
#include "core/timing/time_span_extension.h"
#include "engine/content/fields.h"
#include "engine/render/assets/sprite.h"
#include "engine/system/number_text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/chests/cards_chest_controller.h"
#include "progression/chests/views/chest_controller.h"
#include "progression/utc_stamp.h"

namespace holdout {

void FreeChestController::Describe(Fields<FreeChestController>& fields) {
  fields.Add("currentChestIcon", &FreeChestController::currentChestIcon).Required();
  fields.Add("chestIconSprites", &FreeChestController::chestIconSprites);
  fields.Add("smallTextsRoot", &FreeChestController::smallTextsRoot).Required();
  fields.Add("smallTexts", &FreeChestController::smallTexts);
  fields.Add("bigTexts", &FreeChestController::bigTexts);
  fields.Handler("OnFreeChestClick", &FreeChestController::OnFreeChestClick);
}

void FreeChestController::OnCreate() {
  // Without a readable stamp, no time counts as passed.
  timeStamp = ReadUtcStamp(CustomPlayerPrefs::GetString(FREE_CHEST_TIME_STAMP_KEY))
                  .value_or(DateTime::UtcNow());
  // The count also picks the icon, so it must stay within 0 to 2.
  currentCount =
      std::clamp(CustomPlayerPrefs::GetInt(FREE_CHEST_CURRENT_COUNT_KEY), 0, MAX_FREE_CHEST_COUNT);
  const auto left = ParseDouble(CustomPlayerPrefs::GetString(FREE_CHEST_CURRENT_TIME_KEY));
  // A missing, non-finite or non-positive value leaves the full wait in place, and a longer one is
  // cut to it.
  if (left && std::isfinite(*left) && *left > 0) currentTime = std::min<double>(*left, UNLOCK_TIME);
}

void FreeChestController::OnEnable() {
  CatchUp();
  // Otherwise a first run that is killed would start its wait all over.
  Save();
}

// Going by the clock and not by frames, the wait also runs during matches and while the game
// sleeps.
void FreeChestController::CatchUp() {
  const DateTime now = DateTime::UtcNow();
  // A stamp from a clock that ran ahead counts as now, or the wait would grow by that lead.
  currentTime -= std::max(TimeSpan(), now - timeStamp).TotalSeconds();
  // Moves along with the countdown, or the same span would be subtracted again on the next update.
  timeStamp = now;
  // With no chests, 1000 seconds left and 20000 passed, the time goes to -19000, then -4600 with
  // one chest, then 9800 with two.
  while (currentTime <= 0 && currentCount < MAX_FREE_CHEST_COUNT) {
    ++currentCount;
    currentTime += UNLOCK_TIME;
  }
  // While full, the wait stands at its whole length, so taking a chest starts a fresh four hours.
  if (currentCount == MAX_FREE_CHEST_COUNT) currentTime = UNLOCK_TIME;
  Show();
}

void FreeChestController::Show() {
  const bool isFull = currentCount == MAX_FREE_CHEST_COUNT;
  const std::string wait = TimeSpanExtension::ToHHMMSS(TimeSpan::FromSeconds(currentTime));
  // Needs an icon for each count, zero included; at() throws otherwise.
  currentChestIcon->SetSprite(chestIconSprites.at(currentCount));
  smallTextsRoot->SetActive(!isFull);
  for (const Ref<Label>& label : smallTexts) label->SetText(T_NEXT_IN);
  for (const Ref<Label>& label : bigTexts) label->SetText(isFull ? T_OPEN : wait);
}

void FreeChestController::OnFreeChestClick() {
  if (currentCount <= 0) return;
  --currentCount;
  // The lower count is saved before the chest opens, so a run that ends during the opening doesn't
  // bring the chest back. The display follows at the next CatchUp.
  Save();
  ChestController::Instance().OpenChestWithoutTimeout(
      CardsChestController::Instance().GetMissionChest());
}

void FreeChestController::Save() const {
  CustomPlayerPrefs::SetString(FREE_CHEST_TIME_STAMP_KEY, UtcStamp(timeStamp));
  CustomPlayerPrefs::SetString(FREE_CHEST_CURRENT_TIME_KEY,
                               NumberText(static_cast<float>(currentTime)));
  CustomPlayerPrefs::SetInt(FREE_CHEST_CURRENT_COUNT_KEY, currentCount, true);
}

}  // namespace holdout
