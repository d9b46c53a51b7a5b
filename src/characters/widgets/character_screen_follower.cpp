#include "characters/widgets/character_screen_follower.h"

#include "characters/character.h"
#include "characters/emotes/image_spawners.h"
#include "core/rendering/culling_controller.h"
#include "engine/content/fields.h"
#include "engine/render/frame/camera.h"
#include "engine/system/app_state.h"
#include "engine/system/screen.h"
#include "engine/system/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gui/framework/gui_manager.h"
#include "gui/hud/overhead_cover.h"
#include "gui/widgets/gui_timer.h"
#include "match/game_manager.h"

namespace holdout {

namespace {

constexpr float kCullingRadius = 1;
/// Faint, not gone: a fighter's name should not vanish outright near the edge of the screen.
constexpr float kCoveredAlpha = 0.2f;
constexpr float kFadeTime = 0.15f;  ///< Seconds, from one end to the other.

/// A place for a widget that holds one at the moment, or is one.
bool IsShowing(const SceneObject& place) {
  if (!place.IsActive()) return false;
  if (place.GetComponent<Graphic>()) return true;
  return std::ranges::any_of(place.Children(), &SceneObject::IsActive);
}

/// The pixels a place takes; a place that shows only a text, such as the name, counts as wide as
/// the text, which is centred in a wider box.
Rect PlaceExtent(SceneObject& place) {
  const Rect rect = RectTransform::Of(place).ScreenRect();
  const Label* label = place.GetComponentInChildren<Label>();
  if (!label || place.GetComponentInChildren<Image>()) return rect;
  const RectTransform& box = RectTransform::Of(label->Object());
  if (box.Size().x <= 0) return rect;
  const Rect boxOnScreen = box.ScreenRect();
  const float half = std::min(label->RenderedWidth() / box.Size().x, 1.0f) * boxOnScreen.width / 2;
  const float middle = boxOnScreen.x + boxOnScreen.width / 2;
  return Rect{middle - half, rect.y, half * 2, rect.height};
}

/// Pixels to move a widget across so that it lies within the screen's width, or starts at its left.
float SideOverflow(const Rect& extent) {
  const float right = std::min(0.0f, Screen::Width() - extent.Max().x);
  return std::max(right, -extent.Min().x);
}

struct SharedCulling {
  std::weak_ptr<CullingController> controller;
};

}  // namespace

void CharacterScreenFollower::Describe(Fields<CharacterScreenFollower>& fields) {
  using Self = CharacterScreenFollower;
  fields.Add("root", &Self::root).Required();
  fields.Add("fader", &Self::fader).Required();
  fields.Add("hpRoot", &Self::hpRoot).Required();
  fields.Add("shieldRoot", &Self::shieldRoot).Required();
  fields.Add("magazineRoot", &Self::magazineRoot).Required();
  fields.Add("nicknameRoot", &Self::nicknameRoot).Required();
  fields.Add("bushIconRoot", &Self::bushIconRoot).Required();
  fields.Add("timer", &Self::timer);
  fields.Add("emoji", &Self::emoji).Required();
  fields.Add("anchorHeight", &Self::anchorHeight);
}

void CharacterScreenFollower::OnCreate() {
  BaseBehaviour::OnCreate();
  std::weak_ptr<CullingController>& shared = AppState<SharedCulling>().controller;
  cullingController = shared.lock();
  if (cullingController) return;
  cullingController =
      std::make_shared<CullingController>(&GameManager::Instance().CameraInstance());
  shared = cullingController;
}

void CharacterScreenFollower::OnDestroy() { cullingController.reset(); }

void CharacterScreenFollower::OnEnable() {
  if (characterToFollow) TakeCullingSlot();
}

void CharacterScreenFollower::OnDisable() { ReturnCullingSlot(); }

void CharacterScreenFollower::SetCharacterToFollow(Character& character) {
  characterToFollow = character;
  ReturnCullingSlot();
  if (IsActiveAndEnabled()) TakeCullingSlot();
}

void CharacterScreenFollower::TakeCullingSlot() {
  cullingIdx = cullingController->Pop(characterToFollow->Position(), kCullingRadius).value_or(-1);
  if (cullingIdx < 0) return;
  cullingController->OnStateChanged.Subscribe(
      this, [this](CullingController&, const CullingEvent& change) {
        if (change.index == cullingIdx) root->SetActive(change.isVisible);
      });
  root->SetActive(cullingController->IsSphereVisible(cullingIdx));
}

void CharacterScreenFollower::ReturnCullingSlot() {
  if (cullingIdx < 0) return;
  cullingController->OnStateChanged.UnsubscribeAll(this);
  cullingController->Push(std::exchange(cullingIdx, -1));
}

void CharacterScreenFollower::OnUpdate() {
  if (cullingIdx < 0 || !characterToFollow) return;
  cullingController->SetSpherePosition(cullingIdx, characterToFollow->Position());
}

void CharacterScreenFollower::OnLateUpdate() {
  if (!characterToFollow) return;
  const Vec3 anchor = characterToFollow->Position() + kUp * anchorHeight;
  Vec3 onScreen = GameManager::Instance().CameraInstance().WorldToScreenPoint(anchor);
  const Camera& hudCamera = GUIManager::Instance().CameraInstance();
  Object().SetPosition(hudCamera.ScreenToWorldPoint(onScreen));
  // A long name over a fighter at the side of the screen slides inwards rather than being cut.
  if (const std::optional<Rect> extent = ScreenExtent()) {
    onScreen.x += SideOverflow(*extent);
    Object().SetPosition(hudCamera.ScreenToWorldPoint(onScreen));
  }
  FadeUnderCovers();
}

void CharacterScreenFollower::FadeUnderCovers() {
  const std::optional<Rect> extent = ScreenExtent();
  const float wanted = extent && OverheadCover::Covers(*extent) ? kCoveredAlpha : 1;
  fader->SetAlpha(MoveTowards(fader->Alpha(), wanted, Time::Delta() / kFadeTime));
}

std::optional<Rect> CharacterScreenFollower::ScreenExtent() const {
  if (!root->IsActive()) return std::nullopt;
  std::optional<Rect> extent;
  for (SceneObject* place : root->Children()) {
    if (!IsShowing(*place)) continue;
    const Rect rect = PlaceExtent(*place);
    extent = !extent ? rect
                     : Rect::FromCorners(glm::min(extent->Min(), rect.Min()),
                                         glm::max(extent->Max(), rect.Max()));
  }
  return extent;
}

}  // namespace holdout
