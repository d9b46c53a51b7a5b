/*
 * Runs a countdown in place of a video and reports how it ended. Show opens a panel unless one
 * exists; OnUpdate adds up the time and dismisses with a reward at the full duration, while
 * OnClose dismisses without one.
 */
#include "app/desktop/video_panel.h"

#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "engine/system/time.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"

namespace holdout {

void VideoPanel::Describe(Fields<VideoPanel>& fields) {
  fields.Add("duration", &VideoPanel::duration);
  fields.Add("progress", &VideoPanel::progress).Required();
  fields.Add("countdown", &VideoPanel::countdown).Required();
  fields.Handler("OnClose", &VideoPanel::OnClose);
}

bool VideoPanel::Show(std::function<void(bool)> onDismissed) {
  if (Scenes::FindFirst<VideoPanel>()) return false;
  VideoPanel& panel = Instantiate(Content::Template<VideoPanel>("platform/video_panel"));
  panel.onDismissed = std::move(onDismissed);
  panel.ShowProgress();
  return true;
}

void VideoPanel::OnUpdate() {
  // A minimised window shows nothing, so a long frame is not time watched.
  watched += std::min(Time::UnscaledDelta(), Time::kMaxDelta);
  ShowProgress();
  if (watched >= duration) Dismiss(true);
}

void VideoPanel::ShowProgress() {
  progress->SetValue(watched / duration);
  // Rounded up and never below 1: with a duration of 3 and 0.4 watched, 2.6 reads as 3.
  countdown->SetText(
      fmt::format("Reward in {:.0f}", std::max(std::ceil(duration - watched), 1.0f)));
}

void VideoPanel::Dismiss(bool isRewarded) {
  Destroy(Object());
  // The callback is taken out first, so a close after the reward cannot report again.
  if (const auto callback = std::exchange(onDismissed, {})) callback(isRewarded);
}

}  // namespace holdout
