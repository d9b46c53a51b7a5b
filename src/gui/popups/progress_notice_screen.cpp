#include "gui/popups/progress_notice_screen.h"

#include <fmt/core.h>

#include <utility>

#include "core/motion/bounce.h"
#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "gui/framework/gui_manager.h"
#include "gui/screens/main_menu_screen.h"

namespace holdout {
namespace {

/// A search of the whole scene costs more than the rest of a frame, so the menu is looked for only
/// this often, in seconds, while there is none.
constexpr float kMenuSearchInterval = 0.5f;

std::string RestoredText(const std::string& lost) {
  if (lost.empty()) return "Nothing was lost.";
  return fmt::format("Lost: {}.", lost);
}

}  // namespace

void ProgressNoticeScreen::Describe(Fields<ProgressNoticeScreen>& fields) {
  BaseScreen::Describe(fields);
  fields.Add("restored", &ProgressNoticeScreen::restored).Required();
  fields.Add("restoredDetail", &ProgressNoticeScreen::restoredDetail).Required();
  fields.Add("cantSave", &ProgressNoticeScreen::cantSave).Required();
  fields.Add("cantSaveDetail", &ProgressNoticeScreen::cantSaveDetail).Required();
  fields.Add("bounces", &ProgressNoticeScreen::bounces);
  fields.Add("lifeTime", &ProgressNoticeScreen::lifeTime);
}

void ProgressNoticeScreen::Present(const Notice& notice) {
  const bool isFailure = notice.kind == Notice::Kind::CantSave;
  restored->SetActive(!isFailure);
  cantSave->SetActive(isFailure);
  if (isFailure) {
    cantSaveDetail->SetText(notice.detail);
  } else {
    restoredDetail->SetText(RestoredText(notice.detail));
  }
  shownFor = 0;
  BaseScreen::Show(false, {});
  Object().SetAsLastSibling();
  for (BaseBounce* bounce : bounces) bounce->Bounce();
}

std::optional<SavedFiles::Notice::Kind> ProgressNoticeScreen::Showing() const {
  if (!Object().IsActive()) return std::nullopt;
  return cantSave->IsActiveSelf() ? Notice::Kind::CantSave : Notice::Kind::Restored;
}

// It leaves without `Hide`, which would write the save file: a notice that saving fails should
// not try again by going away.
void ProgressNoticeScreen::OnUpdate() {
  shownFor += CustomDeltaTime();
  if (shownFor > lifeTime) Object().SetActive(false);
}

void ProgressNoticeWatcher::Describe(Fields<ProgressNoticeWatcher>&) {}

void ProgressNoticeWatcher::OnUpdate() {
  const auto banner = []() -> ProgressNoticeScreen& {
    return GUIManager::Instance().GetScreen<ProgressNoticeScreen>(ScreenType::ProgressNotice);
  };
  while (std::optional<SavedFiles::Notice> notice = SavedFiles::TakeNotice()) {
    if (notice->kind == SavedFiles::Notice::Kind::CantSave) {
      banner().Present(*notice);
    } else {
      waitingForTheMenu = std::move(notice);
    }
  }
  const bool isMenuUp = IsMenuUp();
  const bool hasMenuComeBack = isMenuUp && !std::exchange(wasMenuUp, isMenuUp);
  if (!isMenuUp) wasMenuUp = false;
  if (banner().Showing() == SavedFiles::Notice::Kind::CantSave) return;
  if (const std::optional<std::string> problem = SavedFiles::SaveProblem();
      problem && hasMenuComeBack) {
    banner().Present({SavedFiles::Notice::Kind::CantSave, *problem});
    return;
  }
  if (!waitingForTheMenu || !isMenuUp) return;
  banner().Present(*waitingForTheMenu);
  waitingForTheMenu.reset();
}

bool ProgressNoticeWatcher::IsMenuUp() {
  if (!menu) {
    sinceMenuSearch -= CustomDeltaTime();
    if (sinceMenuSearch > 0) return false;
    sinceMenuSearch = kMenuSearchInterval;
    menu = Scenes::FindFirst<MainMenuScreen>(/*includeInactive=*/true);
  }
  return menu && menu->Object().IsActive();
}

}  // namespace holdout
