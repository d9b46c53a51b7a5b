/*
 * Turns authored clips into tracks of evenly spaced samples. ReadClips goes through a file in
 * order and stores each clip as soon as it is read, so that a later one can start from it by
 * "base" or "mirror". Within a clip, length and loop are settled first because sampling depends on
 * them; bones, parameters, material values and events are then laid over what was inherited. Keys
 * become a smooth curve, which ReadTrack samples once, here, rather than during play.
 */
#include "engine/animation/clip_reader.h"

#include <charconv>

#include "engine/animation/reading.h"
#include "engine/content/fields.h"

namespace holdout {
namespace {

using namespace reading;

constexpr float kSamplesPerSecond = 60;
constexpr int kFewestSamples = 24;
constexpr int kMostSamples = 360;

struct Key {
  float phase = 0;
  Vec3 value = kZero;
};

Vec3 ReadValue(const DataNode& node) {
  return node.IsNumber() ? Vec3(node.AsFloat()) : FromData<Vec3>(node);
}

float ReadPhase(const std::string& text) {
  // The initial -1 fails the range test when the text is empty, where from_chars stops at the end
  // without reading a number. The negated comparison also turns away NaN.
  float phase = -1;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data(), end, phase).ptr != end || !(phase >= 0 && phase <= 1)) {
    throw ContentError(fmt::format("the key \"{}\" is not between 0 and 1", text));
  }
  return phase;
}

bool IsSingleValue(const DataNode& node, const Channel& channel) {
  if (!node.IsList()) return !node.IsObject();
  // On a bone, [0, 90, 0] is one vector, while on any other channel it is three keys.
  return channel.IsBone() && node.Items().size() == 3 && node.Items().front().IsNumber();
}

std::vector<Key> ReadKeys(const DataNode& node, const Channel& channel, bool loop) {
  if (IsSingleValue(node, channel)) return {{0, ReadValue(node)}};

  std::vector<Key> keys;
  if (node.IsObject()) {
    for (const auto& [text, value] : node.Members()) {
      const float phase = ReadPhase(text);
      // Phases must rise strictly, because Slope divides by the gap between them.
      if (!keys.empty() && phase <= keys.back().phase) throw ContentError("keys are out of order");
      keys.push_back({phase, ReadValue(value)});
    }
  } else {
    const auto count = static_cast<float>(node.Items().size());
    // A loop leaves a last gap that leads back to the first key: four values fall at 0, 0.25, 0.5
    // and 0.75, but without a loop at 0, 1/3, 2/3 and 1. The minimum of 1 avoids dividing by zero
    // for a single value.
    const float gaps = std::max(loop ? count : count - 1, 1.0f);
    for (const DataNode& value : node.Items()) {
      keys.push_back({static_cast<float>(keys.size()) / gaps, ReadValue(value)});
    }
  }
  if (keys.empty()) throw ContentError("no keys");
  return keys;
}

/// Repeats the keys before and after themselves, so that a loop joins up smoothly.
std::vector<Key> Wrapped(const std::vector<Key>& keys) {
  std::vector<Key> wrapped;
  // Keys at 0 and 0.5 become -1, -0.5, 0, 0.5, 1 and 1.5, so every phase from 0 to 1 has
  // neighbours on both sides.
  for (const float pass : {-1.0f, 0.0f, 1.0f}) {
    for (const Key& key : keys) wrapped.push_back({key.phase + pass, key.value});
  }
  return wrapped;
}

Vec3 Slope(const Key& from, const Key& to) {
  return (to.value - from.value) / (to.phase - from.phase);
}

/// The harmonic mean of the slopes on both sides, which keeps a curve from overshooting its keys.
Vec3 Tangent(const std::vector<Key>& keys, std::size_t index) {
  // Needs two keys or more. Interpolate ensures this, since a lone key makes it return early.
  if (index == 0) return Slope(keys[0], keys[1]);
  const Vec3 before = Slope(keys[index - 1], keys[index]);
  if (index + 1 == keys.size()) return before;
  const Vec3 after = Slope(keys[index], keys[index + 1]);
  Vec3 tangent = kZero;
  for (int axis = 0; axis < 3; ++axis) {
    const float product = before[axis] * after[axis];
    // Slopes of 1 and 3 give 1.5. Where the slopes differ in sign, or one is zero, the tangent
    // stays flat, so a peak remains at its key.
    if (product > 0) tangent[axis] = 2 * product / (before[axis] + after[axis]);
  }
  return tangent;
}

Vec3 Interpolate(const std::vector<Key>& keys, float phase) {
  const auto next = std::ranges::upper_bound(keys, phase, {}, &Key::phase);
  // Outside the keys the nearest value is held.
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const auto index = static_cast<std::size_t>(next - keys.begin());
  const Key& from = keys[index - 1];
  const float span = next->phase - from.phase;
  const float t = (phase - from.phase) / span;
  const Vec3 lean = Tangent(keys, index - 1) * (1 - t) - Tangent(keys, index) * t;
  // A cubic Hermite curve with its terms gathered. The factor t * (1 - t) vanishes at both ends,
  // so the curve meets its keys exactly; `span` is there because tangents are measured per unit of
  // phase.
  return LerpUnclamped(from.value, next->value, t * t * (3 - 2 * t)) + lean * span * t * (1 - t);
}

Track ReadTrack(const DataNode& node, Channel channel, const AnimationClip& clip) {
  std::vector<Key> keys = ReadKeys(node, channel, clip.loop);
  // A single key needs just one sample. Otherwise 0.1 seconds would give 6 steps and is raised to
  // 24, one second gives 60, and ten seconds are cut from 600 to 360.
  const int steps = keys.size() == 1 ? 0
                                     : Clamp(CeilToInt(clip.length * kSamplesPerSecond),
                                             kFewestSamples, kMostSamples);
  // A loop with a key at 1 is not repeated: that key would meet a first key at 0 from the next
  // pass, and Slope would divide by zero.
  if (clip.loop && keys.back().phase < 1) keys = Wrapped(keys);

  Track track{std::move(channel), {}};
  for (int step = 0; step <= steps; ++step) {
    const Vec3 value = Interpolate(keys, InverseLerp(0, steps, step));
    Vec4 sample(value, 0);
    if (track.channel.kind == Channel::Kind::Rotation) {
      sample = AsVector(Euler(value));
      // A quaternion and its negative are the same rotation. Keeping neighbours on the same side
      // makes blending between them take the short way.
      if (step > 0 && glm::dot(sample, track.samples.back()) < 0) sample = -sample;
    }
    track.samples.push_back(sample);
  }
  return track;
}

void SetTrack(AnimationClip& clip, Track track) {
  // A clip holds one track for each channel, and the later one wins. This is how a clip overrides
  // what it inherited.
  std::erase_if(clip.tracks, [&](const Track& old) { return old.channel == track.channel; });
  clip.tracks.push_back(std::move(track));
}

void MirrorSamples(Track& track) {
  // Reflects across the plane x = 0: positions change sides, rotations keep their turn about x and
  // reverse those about y and z. Other kinds are left as they are.
  for (Vec4& sample : track.samples) {
    if (track.channel.kind == Channel::Kind::Position) sample *= Vec4(-1, 1, 1, 1);
    if (track.channel.kind == Channel::Kind::Rotation) sample *= Vec4(1, -1, -1, 1);
  }
}

AnimationClip Mirrored(AnimationClip clip) {
  clip.velocity.x = -clip.velocity.x;
  for (Track& track : clip.tracks) {
    MirrorSamples(track);
    std::string& name = track.channel.target;
    // Both sides trade names in one pass, so "HandL" becomes "HandR" and the reverse, and distinct
    // channels remain distinct.
    if (name.ends_with('L') || name.ends_with('R')) name.back() = name.back() == 'L' ? 'R' : 'L';
  }
  return clip;
}

void MirrorBone(AnimationClip& clip, const std::string& from, const std::string& to, float shift) {
  // Copies are gathered first, because SetTrack changes the list that this loop walks.
  std::vector<Track> copies;
  for (const Track& source : clip.tracks) {
    if (source.channel.target != from) continue;
    Track& copy = copies.emplace_back(source);
    copy.channel.target = to;
    const auto steps = static_cast<float>(source.samples.size() - 1);
    for (std::size_t step = 0; shift != 0 && step < source.samples.size(); ++step) {
      // With a shift of 0.5, the sample at phase 0.75 is taken from 1.25, which wraps to 0.25.
      copy.samples[step] = source.Sample(Repeat(InverseLerp(0, steps, step) + shift, 1));
    }
    MirrorSamples(copy);
  }
  if (copies.empty()) throw ContentError(fmt::format("no bone \"{}\" before it to mirror", from));
  for (Track& copy : copies) SetTrack(clip, std::move(copy));
}

void ReadBone(const DataNode& node, const std::string& bone, AnimationClip& clip) {
  AllowOnly(node, {"mirror", "shift", "position", "rotation", "scale"});
  // Mirroring comes first, so that the bone's own fields replace the mirrored tracks. The other
  // bone must be inherited or stand earlier in the clip.
  if (const DataNode* other = node.Find("mirror")) {
    MirrorBone(clip, other->AsString(), bone, FloatOr(node, "shift", 0));
  }
  const auto read = [&](std::string_view field, Channel::Kind kind) {
    if (const DataNode* keys = node.Find(field)) {
      SetTrack(clip, ReadTrack(*keys, {bone, kind}, clip));
    }
  };
  read("position", Channel::Kind::Position);
  read("rotation", Channel::Kind::Rotation);
  read("scale", Channel::Kind::Scale);
}

AnimationClip ReadClip(const DataNode& node, const ClipLibrary& library) {
  AllowOnly(node, {"base", "mirror", "length", "loop", "move", "bones", "parameters", "material",
                   "events"});
  AnimationClip clip;
  if (const DataNode* base = node.Find("base")) clip = FindClip(library, base->AsString());
  if (const DataNode* other = node.Find("mirror")) {
    clip = Mirrored(FindClip(library, other->AsString()));
  }
  // Length and loop must be known before any track is read, since ReadTrack takes its sample count
  // and wrapping from them.
  clip.length = FloatOr(node, "length", clip.length);
  if (!(clip.length > 0)) throw ContentError("the length must be above 0");
  if (const DataNode* loop = node.Find("loop")) clip.loop = loop->AsBool();
  if (const DataNode* move = node.Find("move")) clip.velocity = FromData<Vec3>(*move);

  for (const DataNode::Member& bone : MembersOf(node, "bones")) {
    At(bone.key, [&] { ReadBone(bone.value, bone.key, clip); });
  }
  for (const auto& [name, keys] : MembersOf(node, "parameters")) {
    SetTrack(clip, ReadTrack(keys, {name, Channel::Kind::Parameter}, clip));
  }
  for (const auto& [name, keys] : MembersOf(node, "material")) {
    SetTrack(clip, ReadTrack(keys, {name, Channel::Kind::Material}, clip));
  }
  for (const auto& [handler, phase] : MembersOf(node, "events")) {
    clip.events.push_back({handler, Clamp01(phase.AsFloat())});
  }
  // Events were added after the inherited ones; a stable sort keeps that order among equal phases.
  std::ranges::stable_sort(clip.events, {}, &AnimationClip::Cue::phase);
  return clip;
}

}  // namespace

void ReadClips(const DataNode& file, ClipLibrary& library) {
  for (const DataNode::Member& clip : MembersOf(file, "clips")) {
    // The right side is evaluated first, so a clip that fails to read leaves no entry behind.
    library[clip.key] = At(clip.key, [&] { return ReadClip(clip.value, library); });
  }
}

const AnimationClip& FindClip(const ClipLibrary& library, std::string_view name) {
  const auto found = library.find(name);
  if (found == library.end()) throw ContentError(fmt::format("no clip \"{}\"", name));
  return found->second;
}

}  // namespace holdout
