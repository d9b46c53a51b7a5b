/*
 * Runs the state machine of one animator. Each Advance first lets every layer choose a transition,
 * spends the triggers used, and tells callbacks of exits and entries; then it moves each layer's
 * fades, clip shares and time, fires the leading clip's events and reports the update. A layer
 * keeps its playing states from oldest to newest: the last is the current one, and those before it
 * are fading out. Enter keeps that list from being empty, which the many uses of `back()` rely on.
 */
#include "engine/animation/playback.h"

#include "engine/animation/animator.h"
#include "engine/animation/blending.h"
#include "engine/content/type_info.h"

namespace holdout {
namespace {

using Playing = Playback::Playing;

constexpr std::size_t kMaxFadingStates = 4;
/// A clip that is being smoothed away is dropped below this share.
constexpr float kFaintestWeight = 0.002f;

void CrossFade(std::vector<Playing>& playing, float progress) {
  Playing& current = playing.back();
  // The current state gains share, and the older ones split the rest in their old proportions. If
  // it reaches 0.25 over states at 0.6 and 0.4, these become 0.45 and 0.3. At 1 the older states
  // are dropped.
  current.weight = std::min(current.weight + progress, 1.0f);
  if (current.weight == 1) {
    playing.erase(playing.begin(), playing.end() - 1);
    return;
  }
  const std::span older(playing.begin(), playing.end() - 1);
  float total = 0;
  for (const Playing& state : older) total += state.weight;
  for (Playing& state : older) state.weight *= (1 - current.weight) / total;
}

void Deliver(Animator& animator, const std::string& handler) {
  // A handler may add or remove components, so the walk uses a list of its own. The first
  // component that accepts the call ends it.
  const std::vector<Component*> receivers = animator.Object().Components();
  for (Component* receiver : receivers) {
    if (receiver->Call(handler)) return;
  }
}

/// Fires the events after `from` and up to `to`, both in normalised time.
void FireEvents(Animator& animator, const AnimationClip& clip, float from, float to) {
  // From 0.9 to 1.2, a looping clip covers passes 0 and 1, and an event at phase 0.1 fires at 1.1.
  // Leaving out `from` itself keeps an event on the boundary from firing in two successive steps.
  // Without a loop there is only pass 0.
  const float firstPass = clip.loop ? std::max(std::floor(from), 0.0f) : 0;
  const float lastPass = clip.loop ? std::floor(to) : 0;
  for (float pass = firstPass; pass <= lastPass; ++pass) {
    for (const AnimationClip::Cue& event : clip.events) {
      const float time = pass + event.phase;
      if (time > from && time <= to) Guard(animator, [&] { Deliver(animator, event.handler); });
    }
  }
}

}  // namespace

const AnimationClip* Playing::LeadingClip() const {
  if (state->clips.empty()) return nullptr;
  // Just the first entries of the fixed array belong to clips. Of equal shares, the earlier clip
  // leads.
  const auto strongest = std::max_element(blend.begin(), blend.begin() + state->clips.size());
  return &state->clips[strongest - blend.begin()].clip;
}

Playback::Playback(std::shared_ptr<const AnimationController> source)
    : controller(std::move(source)), layers(controller->layers.size()) {
  for (const auto& parameter : controller->parameters) values.push_back(parameter.initial);
  for (int layer = 0; layer < LayerCount(); ++layer) {
    for (const AnimationController::State& state : controller->layers[layer].states) {
      Callbacks& callbacks = layers[layer].callbacksByState.emplace_back();
      for (const TypeInfo* type : state.callbacks) {
        const std::shared_ptr<void> object = type->create();
        // The pointer shares ownership of the whole object but points at its StateCallback part.
        callbacks.emplace_back(object, type->CastTo<StateCallback>(object.get()));
      }
    }
    // Needs `values` filled, because the entry blend reads them. No callback is told yet, as there
    // is no animator here; the first Advance does that.
    Enter(layer, 0, 0);
  }
}

float Playback::Get(ParameterId id) const {
  const std::optional<int> index = controller->FindParameter(id);
  return index ? values[*index] : 0;
}

void Playback::Set(ParameterId id, float value) {
  const std::optional<int> index = controller->FindParameter(id);
  // An infinite or NaN value would spread into blend shares and state times, so the old value
  // stays.
  if (index && std::isfinite(value)) values[*index] = value;
}

void Playback::Advance(Animator& animator, float deltaTime) {
  if (!std::exchange(started, true)) {
    for (int layer = 0; layer < LayerCount(); ++layer) {
      Notify(animator, layer, &StateCallback::OnStateEnter);
    }
  }
  TakeTransitions(animator);
  for (int layer = 0; layer < LayerCount(); ++layer) AdvanceLayer(animator, layer, deltaTime);
}

void Playback::TakeTransitions(Animator& animator) {
  // Every layer chooses before any trigger is spent, so that one trigger can move several.
  for (LayerRun& run : layers) run.due = FindTransition(run.playing.back());
  for (const LayerRun& run : layers) {
    if (run.due == nullptr) continue;
    // Only triggers named by a chosen transition are spent; others stay set for later frames.
    for (const AnimationController::Condition& condition : run.due->conditions) {
      if (controller->parameters[condition.parameter].isTrigger) values[condition.parameter] = 0;
    }
  }
  // Exits go out before any layer enters its next state, because Notify finds the callbacks
  // through `current`, which Enter overwrites.
  for (int layer = 0; layer < LayerCount(); ++layer) {
    if (layers[layer].due != nullptr) Notify(animator, layer, &StateCallback::OnStateExit);
  }
  for (int layer = 0; layer < LayerCount(); ++layer) {
    if (const AnimationController::Transition* due = layers[layer].due) {
      Enter(layer, due->to, due->fade);
      Notify(animator, layer, &StateCallback::OnStateEnter);
    }
  }
}

const AnimationController::Transition* Playback::FindTransition(const Playing& playing) const {
  // The first fit wins, so the order of the list is the priority. Exit times count in passes: 1.5
  // waits for one and a half. A transition with neither exit time nor conditions fits at once.
  for (const AnimationController::Transition& transition : playing.state->transitions) {
    bool fits = !transition.exitTime || playing.time >= *transition.exitTime;
    for (const auto& condition : transition.conditions) fits = fits && Holds(condition);
    if (fits) return &transition;
  }
  return nullptr;
}

bool Playback::Holds(const AnimationController::Condition& condition) const {
  const float value = values[condition.parameter];
  switch (condition.test) {
    using enum AnimationController::Condition::Test;
    case Equal:
      return value == condition.value;
    case NotEqual:
      return value != condition.value;
    case Less:
      return value < condition.value;
    case Greater:
      return value > condition.value;
  }
  return false;
}

void Playback::Enter(int layer, int state, float fade) {
  LayerRun& run = layers[layer];
  // Without a fade the new state stands alone at full weight, so AdvanceLayer does not divide by
  // this zero.
  if (fade <= 0) run.playing.clear();
  // A state left before its fade progressed has no share. Dropping it keeps the total that
  // CrossFade divides by above zero.
  std::erase_if(run.playing, [](const Playing& old) { return old.weight == 0; });
  // The oldest state makes room; CrossFade then rescales the others to fill its share.
  if (run.playing.size() == kMaxFadingStates) run.playing.erase(run.playing.begin());

  Playing next;
  next.state = &controller->layers[layer].states[state];
  next.weight = run.playing.empty() ? 1 : 0;
  // The shown shares start on target, so smoothing affects changes after the entry, not the entry
  // itself.
  next.blend = next.shown = BlendWeights(*next.state, values);
  run.playing.push_back(next);
  run.current = state;
  run.fade = fade;
  run.justEntered = true;
}

void Playback::AdvanceLayer(Animator& animator, int layer, float deltaTime) {
  LayerRun& run = layers[layer];
  // Starting from -1 lets an event at phase 0 fire on the state's first step.
  const float before = std::exchange(run.justEntered, false) ? -1 : run.playing.back().time;
  if (run.playing.size() > 1) CrossFade(run.playing, deltaTime / run.fade);
  for (Playing& playing : run.playing) AdvanceState(playing, deltaTime);

  const Playing& current = run.playing.back();
  if (const AnimationClip* clip = current.LeadingClip(); clip != nullptr && !clip->events.empty()) {
    FireEvents(animator, *clip, before, current.time);
  }
  Notify(animator, layer, &StateCallback::OnStateUpdate);
}

void Playback::AdvanceState(Playing& playing, float deltaTime) const {
  const AnimationController::State& state = *playing.state;
  playing.blend = BlendWeights(state, values);
  // The part of the gap closed in this step: a smoothing of 0.3 with a step of 0.1 closes a
  // quarter. It cannot pass 1, so long frames do not overshoot.
  const float easing = state.smoothing > 0 ? deltaTime / (deltaTime + state.smoothing) : 1;
  // Blending the clips' rates rather than their lengths lets a stride start briskly from an idle.
  float passesPerSecond = state.clips.empty() ? 1 : 0;
  for (std::size_t index = 0; index < state.clips.size(); ++index) {
    float& shown = playing.shown[index];
    shown += (playing.blend[index] - shown) * easing;
    if (shown < kFaintestWeight && playing.blend[index] == 0) shown = 0;
    // Equal shares of clips lasting 1 and 2 seconds give 0.5 + 0.25 = 0.75 passes per second.
    passesPerSecond += shown / state.clips[index].clip.length;
  }
  // Time counts passes, not seconds, and is not wrapped; exit times and events depend on the whole
  // count. A state without clips makes one pass per second at speed 1.
  playing.time += deltaTime * SpeedOf(state) * passesPerSecond;
}

float Playback::SpeedOf(const AnimationController::State& state) const {
  return state.speedParameter ? values[*state.speedParameter] : state.speed;
}

Vec3 Playback::RootVelocity() const {
  if (layers.empty()) return kZero;
  Vec3 heading = kZero;
  float speed = 0;
  // Only the first layer moves the object. Directions and speeds are summed apart, so a fade
  // between two headings does not slow down.
  for (const Playing& playing : layers.front().playing) {
    const Vec3 share =
        BlendVelocity(*playing.state, playing.blend) * SpeedOf(*playing.state) * playing.weight;
    heading += share;
    speed += Length(share);
  }
  return Normalized(heading) * speed;
}

StateInfo Playback::InfoOf(int layer) const {
  const Playing& current = layers[layer].playing.back();
  const AnimationClip* clip = current.LeadingClip();
  return {layer, current.time, clip != nullptr ? std::optional(clip->length) : std::nullopt};
}

void Playback::Notify(Animator& animator, int layer, Hook hook) {
  const LayerRun& run = layers[layer];
  for (const std::shared_ptr<StateCallback>& callback : run.callbacksByState[run.current]) {
    // The info is built anew for each callback.
    Guard(animator, [&] { (*callback.*hook)(animator, InfoOf(layer)); });
  }
}

}  // namespace holdout
