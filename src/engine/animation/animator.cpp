/*
 * Steps the enabled animators once per frame. UpdateAll sweeps a shared list and advances those
 * still active: the playback moves its states and calls handlers, the rig drives values, root
 * motion is raised, and the bones are posed if there is no skin or it is in view. Playback and rig
 * are made on demand, so parameters can be set before the first step. Since handlers may change
 * the animator midway, Advance checks for that before it goes on.
 */
#include "engine/animation/animator.h"

#include "engine/animation/playback.h"
#include "engine/animation/rig.h"
#include "engine/content/fields.h"
#include "engine/render/renderers/skinned_renderer.h"
#include "engine/system/app_state.h"
#include "engine/system/time.h"

namespace holdout {
namespace {

/// In the order in which they were enabled.
struct EnabledAnimators {
  std::vector<Ref<Animator>> all;
};

}  // namespace

void Animator::Describe(Fields<Animator>& fields) {
  fields.Add("controller", &Animator::controller);
}

void Animator::UpdateAll() {
  std::vector<Ref<Animator>>& all = AppState<EnabledAnimators>().all;
  // Disabling leaves an animator on the list; it is dropped here, and clearing `listed` lets a
  // later OnEnable add it again.
  std::erase_if(all, [](Animator* animator) {
    if (animator != nullptr) animator->listed = animator->IsActiveAndEnabled();
    return animator == nullptr || !animator->listed;
  });
  const float deltaTime = Time::Delta();
  // Handlers may enable further animators, which join the end of the list.
  for (std::size_t index = 0; index < all.size(); ++index) {
    Animator* animator = all[index];
    if (animator == nullptr || !animator->IsActiveAndEnabled()) continue;
    Guard(*animator, [&] { animator->Advance(deltaTime); });
  }
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnEnable() {
  // An animator switched off and on between two updates is still listed, so it is not added twice.
  if (!std::exchange(listed, true)) AppState<EnabledAnimators>().all.emplace_back(this);
}

void Animator::OnDisable() {
  // Whatever takes over the bones must find the same pose whether or not they were in view.
  if (rig && !IsEnabled() && Object().IsActive()) Pose();
}

void Animator::SetController(std::shared_ptr<AnimationController> value) {
  controller = std::move(value);
  playback.reset();
  Rebind();
}

void Animator::Rebind() {
  // The old rig is handed to the new one, and is destroyed only once that has been built.
  rig = controller ? std::make_unique<Rig>(*controller, Object(), rig.get()) : nullptr;
  skin = GetComponentInChildren<SkinnedRenderer>(true);
}

Playback* Animator::Running() const {
  if (!playback && controller) playback = std::make_shared<Playback>(controller);
  return playback.get();
}

float Animator::GetFloat(ParameterId id) const { return controller ? Running()->Get(id) : 0; }

void Animator::SetFloat(ParameterId id, float value) {
  if (controller) Running()->Set(id, value);
}

bool Animator::HasLayer(int layer) const {
  return controller && layer >= 0 && layer < Running()->LayerCount();
}

std::string_view Animator::StateName(int layer) const {
  if (!HasLayer(layer)) return {};
  return playback->PlayingOn(layer).back().state->name;
}

std::optional<float> Animator::ClipLength(int layer) const {
  return HasLayer(layer) ? playback->InfoOf(layer).clipLength : std::nullopt;
}

void Animator::PlaceLimb(Limb limb, Vec3 position, float weight) {
  if (rig) rig->PlaceLimb(*Running(), limb, position, weight);
}

void Animator::Advance(float deltaTime) {
  if (Running() == nullptr) return;
  // A controller filled in through its described field has not passed SetController, so its rig
  // may not exist yet.
  if (!rig) Rebind();

  // A handler may switch the animator off, or give it another controller.
  const std::shared_ptr<Playback> run = playback;
  // The local pointer keeps the playback alive while its handlers run, even if SetController
  // resets the member.
  const auto interrupted = [&] { return run != playback || !IsActiveAndEnabled(); };
  run->Advance(*this, deltaTime);
  if (interrupted()) return;
  rig->DriveValues(*run);
  OnRootMotion(Rotation() * run->RootVelocity() * deltaTime);
  if (!interrupted() && (!skin || skin->IsVisible())) Pose();
}

void Animator::Pose() {
  rig->PoseBones(*Running());
  OnPlaceLimbs();
}

}  // namespace holdout
