#include "gui/popups/progress_notice_screen.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "core/motion/bounce.h"
#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "engine/system/app_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gui/framework/base_hud_element.h"
#include "gui/framework/gui_manager.h"
#include "gui/screens/main_menu_screen.h"

namespace holdout {
namespace {

/// A search of the whole scene costs more than the rest of a frame, so the menu is looked for only
/// this often, in seconds, while there is none.
constexpr float kMenuSearchInterval = 0.5f;
/// Smaller than this, the detail of the banner is too small to read on a small window.
constexpr float kSmallestScale = 0.7f;
/// A restore told for this long, in seconds, has been read, and the next start does not tell it
/// again.
constexpr float kReadTime = 2;

struct OfferedPlaces {
  std::vector<Ref<ProgressNoticePlace>> list;
};

/// The screen or part of the HUD that a place belongs to.
const SceneObject& OwnerOf(const ProgressNoticePlace& place) {
  if (const BaseScreen* screen = place.Object().GetComponentInParent<BaseScreen>()) {
    return screen->Object();
  }
  if (const BaseHUDElement* element = place.Object().GetComponentInParent<BaseHUDElement>()) {
    return element->Object();
  }
  return place.Object();
}

/// Sorts as the drawing does: by the order of the nearest canvas, then by the order of the tree.
std::pair<int, std::vector<int>> DrawingOrderOf(const SceneObject& object) {
  const Canvas* canvas = object.GetComponentInParent<Canvas>();
  std::vector<int> path;
  for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
    path.insert(path.begin(), at->SiblingIndex());
  }
  return {canvas != nullptr ? canvas->SortOrder() : 0, std::move(path)};
}

std::string RestoredText(const std::string& lost) {
  if (lost.empty()) return "Nothing was lost.";
  return fmt::format("Lost: {}.", lost);
}

}  // namespace

void ProgressNoticePlace::OnEnable() { AppState<OfferedPlaces>().list.emplace_back(*this); }

void ProgressNoticePlace::OnDisable() {
  std::erase_if(AppState<OfferedPlaces>().list,
                [this](const Ref<ProgressNoticePlace>& place) { return !place || place == this; });
}

std::vector<const ProgressNoticePlace*> ProgressNoticePlace::OfTheFrontScreen() {
  std::vector<const ProgressNoticePlace*> places;
  std::optional<std::pair<int, std::vector<int>>> front;
  for (const ProgressNoticePlace* place : AppState<OfferedPlaces>().list) {
    if (place == nullptr || !place->Object().IsActive()) continue;
    auto order = DrawingOrderOf(OwnerOf(*place));
    if (front && order < *front) continue;
    if (!front || *front < order) places.clear();
    places.push_back(place);
    front = std::move(order);
  }
  return places;
}

void ProgressNoticeScreen::Describe(Fields<ProgressNoticeScreen>& fields) {
  BaseScreen::Describe(fields);
  fields.Add("spot", &ProgressNoticeScreen::spot).Required();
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
  isWaiting = !Place();
  for (BaseBounce* bounce : bounces) bounce->Bounce();
}

void ProgressNoticeScreen::OnLateUpdate() {
  const bool wasWaiting = std::exchange(isWaiting, !Place());
  // Coming in late, it still comes in as it would have.
  if (wasWaiting && !isWaiting) {
    for (BaseBounce* bounce : bounces) bounce->Bounce();
  }
}

bool ProgressNoticeScreen::Place() {
  if (!ownPosition) {
    ownPosition = spot->AnchoredPosition();
    ownSize = spot->Size();
  }
  const std::vector<const ProgressNoticePlace*> places = ProgressNoticePlace::OfTheFrontScreen();
  if (places.empty()) {
    spot->Object().SetActive(true);
    spot->Object().SetLocalScale(kOne);
    spot->SetAnchoredPosition(*ownPosition);
    return true;
  }
  float bestScale = 0;
  Rect best{};
  for (const ProgressNoticePlace* place : places) {
    const Rect room = RectTransform::Of(place->Object()).ScreenRect();
    const Vec2 size = room.Size() / Ref(spot->RootCanvas())->ScaleFactor();
    const float scale = std::min({1.0f, size.x / ownSize.x, size.y / ownSize.y});
    if (scale <= bestScale) continue;
    bestScale = scale;
    best = room;
  }
  const bool hasRoom = bestScale >= kSmallestScale;
  spot->Object().SetActive(hasRoom);
  if (!hasRoom) return false;
  spot->Object().SetLocalScale(kOne * bestScale);
  spot->SetScreenPosition(best.Center());
  return true;
}

std::optional<SavedFiles::Notice::Kind> ProgressNoticeScreen::Showing() const {
  // While it waits for room it still has something to say.
  if (!Object().IsActive()) return std::nullopt;
  return cantSave->IsActiveSelf() ? Notice::Kind::CantSave : Notice::Kind::Restored;
}

// It leaves without `Hide`, which would write the save file: a notice that saving fails should
// not try again by going away.
void ProgressNoticeScreen::OnUpdate() {
  // A banner that waits for room has not been seen yet.
  if (isWaiting) return;
  shownFor += CustomDeltaTime();
  if (restored->IsActiveSelf() && shownFor >= std::min(kReadTime, lifeTime)) {
    SavedFiles::RestoreSeen();
  }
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
