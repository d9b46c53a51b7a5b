/*
 * Turns the weighted clips of a playback into bone transforms, parameter values and material
 * values. The constructor makes one binding per channel of the controller, in the same order, so a
 * track's slot and a channel's index both find the right binding. DriveValues and PoseBones each
 * run Mix for their own half of the channels and then write the results out. Mix resets the value
 * of each binding first, so results must be used before the next Mix. PlaceLimb works on the bones
 * as they stand, so it belongs after PoseBones, which would overwrite its rotations.
 */
#include "engine/animation/rig.h"

#include "engine/animation/playback.h"
#include "engine/render/assets/material.h"
#include "engine/render/frame/renderer.h"

namespace holdout {
namespace {

using Kind = Channel::Kind;

SceneObject* FindBone(SceneObject& root, const std::string& name) {
  return name == "." ? &root : root.FindDescendant(name);
}

/// A rotation and its negative are the same turn, but only the nearer one blends the short way.
Vec4 Nearest(Vec4 rotation, Vec4 to) { return glm::dot(rotation, to) < 0 ? -rotation : rotation; }

// States that are fading out count too, since PlayingOn lists them beside the current one.
bool DrivesValues(const Playback& playback) {
  for (int layer = 0; layer < playback.LayerCount(); ++layer) {
    for (const Playback::Playing& playing : playback.PlayingOn(layer)) {
      if (playing.state->drivesValues) return true;
    }
  }
  return false;
}

/// Turns `joint` so that `tip`, somewhere below it, lies towards `target`.
void Aim(SceneObject& joint, const SceneObject& tip, Vec3 target) {
  const Vec3 origin = joint.Position();
  // The turn is worked out in world space, so it goes on the left of the joint's world rotation.
  joint.SetRotation(FromToRotation(tip.Position() - origin, target - origin) * joint.Rotation());
}

/// Where the middle joint of a limb goes, relative to its root, for its end to be at `reach`.
Vec3 MiddleJoint(Vec3 reach, float upperLength, float lowerLength, Vec3 bend) {
  // Must not be zero, as it divides below; PlaceLimb returns early when the goal lies on the upper
  // joint.
  const float distance = Length(reach);
  const Vec3 direction = reach / distance;
  const float squares = upperLength * upperLength - lowerLength * lowerLength;
  // The law of cosines gives how far along the line to the goal the middle joint sits. With
  // lengths 3 and 4 and a distance of 5 it is (9 - 16 + 25) / 10 = 1.8, and `aside` is then sqrt(9
  // - 3.24) = 2.4. At a distance of 10 the result, 4.65, is clamped to 3, `aside` becomes 0 and
  // the limb lies straight.
  const float along =
      Clamp((squares + distance * distance) / (2 * distance), -upperLength, upperLength);
  const float aside = std::sqrt(std::max(upperLength * upperLength - along * along, 0.0f));
  return direction * along + Normalized(ProjectOnPlane(bend, direction)) * aside;
}

}  // namespace

Rig::Rig(const AnimationController& controller, SceneObject& root, const Rig* previous)
    : renderer(root.GetComponent<Renderer>()) {
  for (const Channel& channel : controller.channels) {
    Binding& binding = bindings.emplace_back(Bind(controller, channel, root));
    // A bone that an earlier rig has posed no longer stands at its authored value, so what Bind
    // just read from it is replaced by the rest that rig remembered. Bone and kind must both
    // match, because one bone can have several channels.
    if (previous == nullptr || !binding.bone) continue;
    for (const Binding& old : previous->bindings) {
      if (old.bone.Get() == binding.bone.Get() && old.kind == binding.kind) binding.rest = old.rest;
    }
  }
  for (const AnimationController::LimbChain& limb : controller.limbs) {
    std::ranges::transform(limb.bones, chains.emplace_back().begin(),
                           [&](const std::string& name) { return FindBone(root, name); });
  }
}

Rig::Binding Rig::Bind(const AnimationController& controller, const Channel& channel,
                       SceneObject& root) const {
  Binding binding;
  binding.kind = channel.kind;
  // Stays null for parameter and material channels and for names not found under the root;
  // PoseBones skips such bindings.
  SceneObject* bone = channel.IsBone() ? FindBone(root, channel.target) : nullptr;
  binding.bone = bone;
  switch (channel.kind) {
    case Kind::Position:
      if (bone != nullptr) binding.rest = Vec4(bone->LocalPosition(), 0);
      break;
    case Kind::Rotation:
      if (bone != nullptr) binding.rest = AsVector(bone->LocalRotation());
      binding.neutral = AsVector(kNoRotation);
      break;
    case Kind::Scale:
      if (bone != nullptr) binding.rest = Vec4(bone->LocalScale(), 0);
      binding.neutral = Vec4(1);
      break;
    case Kind::Parameter:
      binding.neutral.x = controller.parameters[*controller.FindParameter(channel.target)].initial;
      break;
    case Kind::Material:
      // Read from the shared material, whereas DriveValues writes to OwnMaterial.
      if (renderer) binding.neutral.x = renderer->SharedMaterial()->GetFloat(channel.target);
      break;
  }
  return binding;
}

void Rig::DriveValues(Playback& playback) {
  // One more pass after the last driving state has gone puts the values back.
  const bool driven = DrivesValues(playback);
  // The exchange has to stand on the left: behind `!driven` it would be skipped whenever a state
  // drives values, and the flag would never become true.
  if (!std::exchange(valuesWereDriven, driven) && !driven) return;

  Mix(playback, false);
  for (std::size_t slot = 0; slot < bindings.size(); ++slot) {
    const std::string& name = playback.Controller().channels[slot].target;
    const Binding& binding = bindings[slot];
    if (binding.kind == Kind::Parameter) playback.Set(name, binding.value.x);
    if (binding.kind == Kind::Material && renderer) {
      renderer->OwnMaterial().SetFloat(name, binding.value.x);
    }
  }
}

// Starts from the stored rest and not from where the bone is now, so poses don't add up over
// frames: a rest of 1 and a value of 0.2 give 1.2 every time.
void Rig::PoseBones(const Playback& playback) {
  Mix(playback, true);
  for (const Binding& binding : bindings) {
    SceneObject* bone = binding.bone;
    if (bone == nullptr) continue;
    if (binding.kind == Kind::Position) {
      bone->SetLocalPosition(binding.rest + binding.value);
    } else if (binding.kind == Kind::Rotation) {
      bone->SetLocalRotation(AsRotation(binding.value) * AsRotation(binding.rest));
    } else {
      bone->SetLocalScale(binding.rest * binding.value);
    }
  }
}

void Rig::Mix(const Playback& playback, bool bones) {
  for (Binding& binding : bindings) binding.value = binding.neutral;
  for (int layer = 0; layer < playback.LayerCount(); ++layer) {
    for (const Playback::Playing& playing : playback.PlayingOn(layer)) {
      for (std::size_t index = 0; index < playing.state->clips.size(); ++index) {
        const float weight = playing.weight * playing.shown[index];
        if (weight > 0) AddClip(playing.state->clips[index].clip, playing.time, weight, bones);
      }
    }
    // Closes the layer before the next one starts, because both use the same sums; later layers
    // therefore lie over earlier ones.
    FinishLayer(playback.Controller().layers[layer].additive);
  }
}

void Rig::AddClip(const AnimationClip& clip, float time, float weight, bool bones) {
  const float phase = clip.PhaseAt(time);
  for (const Track& track : clip.tracks) {
    if (track.channel.IsBone() != bones) continue;
    Binding& binding = bindings[track.slot];
    Vec4 sample = track.Sample(phase);
    // The sum so far decides the sign. For the first sample it is zero, so the dot product is 0
    // and the sample stays as it is.
    if (binding.kind == Kind::Rotation) sample = Nearest(sample, binding.layerSum);
    binding.layerSum += sample * weight;
    binding.layerWeight += weight;
  }
}

void Rig::FinishLayer(bool additive) {
  for (Binding& binding : bindings) {
    // No clip of this layer touched the channel, so what lies below shows through unchanged.
    if (binding.layerWeight == 0) continue;
    const Vec4 under = additive ? binding.neutral : binding.value;
    Vec4 sum = std::exchange(binding.layerSum, Vec4(0));
    if (binding.kind == Kind::Rotation) sum = Nearest(sum, under);
    // Weight that the clips leave free goes to what is underneath: a sample of 2 at weight 0.25
    // over a value of 1 gives 0.5 + 0.75 = 1.25. Both exchanges also clear the sums for the next
    // layer.
    const Vec4 mixed = sum + under * (1 - std::exchange(binding.layerWeight, 0));

    if (!additive) {
      binding.value = mixed;
    } else if (binding.kind == Kind::Rotation) {
      binding.value = AsVector(AsRotation(mixed) * AsRotation(binding.value));
    } else {
      // Only the distance from neutral is added. A scale of 1.2 at weight 0.5 mixes with the
      // neutral 1 to 1.1, which adds 0.1 to the layers below.
      binding.value += mixed - binding.neutral;
    }
  }
}

void Rig::PlaceLimb(const Playback& playback, Limb limb, Vec3 goal, float weight) {
  const auto& limbs = playback.Controller().limbs;
  const auto chain = std::ranges::find(limbs, limb, &AnimationController::LimbChain::limb);
  if (chain == limbs.end() || !IsFinite(goal)) return;
  if (chain->weightParameter) weight *= playback.ValueAt(*chain->weightParameter);
  const auto& [upper, lower, end] = chains[chain - limbs.begin()];
  // Written as `!(weight > 0)` so that a NaN weight is turned away as well.
  if (!(weight > 0) || !upper || !lower || !end || Approximately(goal, upper->Position())) return;

  const Quat upperBefore = upper->LocalRotation();
  const Quat lowerBefore = lower->LocalRotation();
  const Vec3 origin = upper->Position();
  // World rotation times the inverse of the local one leaves the parent's rotation, so the limb's
  // bend is given in the space of the upper bone's parent and doesn't swing with the bone itself.
  const Vec3 bend = upper->Rotation() * Inverse(upperBefore) * chain->bend;
  Aim(*upper, *lower,
      origin + MiddleJoint(goal - origin, Distance(origin, lower->Position()),
                           Distance(lower->Position(), end->Position()), bend));
  // Has to come second, since turning the upper joint moves both the lower joint and the end.
  Aim(*lower, *end, goal);
  if (weight >= 1) return;
  // A partial weight blends local rotations from the pose found on entry towards the solved one.
  upper->SetLocalRotation(Slerp(upperBefore, upper->LocalRotation(), weight));
  lower->SetLocalRotation(Slerp(lowerBefore, lower->LocalRotation(), weight));
}

}  // namespace holdout
