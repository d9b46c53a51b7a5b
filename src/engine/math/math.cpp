/*
 * Computes the scalar, vector, rotation and shape maths declared in the header. Templates at the
 * top hold the logic that the 2D and 3D overloads share. Angles are degrees at the interface and
 * radians inside. Zero-length directions are caught through `Normalized`, which returns exact
 * zero, so the rotation builders can compare with `kZero` and fall back to a defined result.
 */
#include "engine/math/math.h"

#include <charconv>
#include <glm/gtc/noise.hpp>

namespace holdout {
namespace {

constexpr float kTinyLength = 1e-5f;

template <class V>
V NormalizedOrZero(V v) {
  const float length = Length(v);
  return length > kTinyLength ? v / length : V(0);
}

template <class V>
V Shortened(V v, float maxLength) {
  return Length(v) > maxLength ? Normalized(v) * maxLength : v;
}

template <class V>
V StepTowards(V current, V target, float maxStep) {
  const float distance = Distance(current, target);
  // The test for zero keeps a negative `maxStep` from dividing by a zero distance.
  if (distance == 0 || distance <= maxStep) return target;
  return current + (target - current) / distance * maxStep;
}

template <class V>
float AngleBetween(V from, V to) {
  const float lengths = std::sqrt(SqrLength(from) * SqrLength(to));
  if (lengths < 1e-15f) return 0;
  // Rounding can push the cosine just past 1, where `acos` would give NaN.
  return std::acos(Clamp(Dot(from, to) / lengths, -1, 1)) * kRadToDeg;
}

// Uses the exact solution of a critically damped spring, so the result hardly depends on how time
// is cut into frames. At rest with offset 1, `smoothTime` 1 and a step of 0.5, stiffness is 2,
// decay 0.368 and push 1, which leaves an offset of 0.736.
template <class V>
V Spring(V current, V target, V& velocity, float smoothTime, float deltaTime) {
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-stiffness * deltaTime);
  const V offset = current - target;
  const V push = (velocity + offset * stiffness) * deltaTime;
  velocity = (velocity - push * stiffness) * decay;
  return target + (offset + push) * decay;
}

/// Rounding must not turn an angle of zero into 359.99997.
float WrappedDegrees(float radians) {
  const float degrees = radians * kRadToDeg;
  return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

}  // namespace

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxStep) {
  if (std::abs(target - current) <= maxStep) return target;
  return current + Sign(target - current) * maxStep;
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float Repeat(float value, float length) {
  if (length <= 0) return 0;
  const float wrapped = value - std::floor(value / length) * length;
  // A tiny negative value can round up to `length` itself, which is outside the range; that and
  // NaN become 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
  // For value 7 and length 5, `Repeat` gives 7 of 10, which is 2 from the middle, so the result is
  // 3.
  return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
  const float delta = Repeat(to - from, 360);
  // From 10 to 350 the wrapped difference is 340, which becomes -20. Exactly 180 stays positive.
  return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxStep) {
  const float delta = DeltaAngle(current, target);
  // The result is not wrapped: 350 moved towards 10 by 15 gives 365.
  return std::abs(delta) <= maxStep ? target : current + Sign(delta) * maxStep;
}

bool Approximately(float a, float b) {
  // The tolerance scales with the larger value, so it shrinks to nothing near zero: 0 and 1e-9 are
  // not equal here.
  return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

int FloorToInt(float value) {
  if (std::isnan(value)) return 0;
  // Clamped as a double because a float cannot hold `INT32_MAX` exactly, and converting a value
  // out of range to int is undefined.
  return static_cast<int>(Clamp<double>(std::floor(value), INT32_MIN, INT32_MAX));
}

int RoundToInt(float value) { return FloorToInt(std::nearbyint(value)); }

int CeilToInt(float value) { return FloorToInt(std::ceil(value)); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  return Spring(current, target, velocity, smoothTime, deltaTime);
}

// Perlin noise is zero at whole coordinates, so those give 0.5; sample at fractions to see
// variation.
float Noise(float x, float y) { return 0.5f + 0.5f * glm::perlin(Vec2(x, y)); }

Vec2 Normalized(Vec2 v) { return NormalizedOrZero(v); }
Vec3 Normalized(Vec3 v) { return NormalizedOrZero(v); }

bool Approximately(Vec2 a, Vec2 b) { return Distance(a, b) < kTinyLength; }
bool Approximately(Vec3 a, Vec3 b) { return Distance(a, b) < kTinyLength; }

// One infinite or NaN component is enough to make the sum infinite or NaN.
bool IsFinite(Vec3 v) { return std::isfinite(v.x + v.y + v.z); }

Vec2 ClampLength(Vec2 v, float maxLength) { return Shortened(v, maxLength); }
Vec3 ClampLength(Vec3 v, float maxLength) { return Shortened(v, maxLength); }

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
  return StepTowards(current, target, maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
  return StepTowards(current, target, maxStep);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
  return Spring(current, target, velocity, smoothTime, deltaTime);
}

Vec3 Project(Vec3 v, Vec3 onto) {
  const Vec3 direction = Normalized(onto);
  return direction * Dot(v, direction);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

Vec3 Reflect(Vec3 direction, Vec3 normal) {
  // `normal` must have unit length; it is not normalized here.
  return direction - 2 * Dot(direction, normal) * normal;
}

float Angle(Vec2 from, Vec2 to) { return AngleBetween(from, to); }
float Angle(Vec3 from, Vec3 to) { return AngleBetween(from, to); }

float SignedAngle(Vec2 from, Vec2 to) {
  return Angle(from, to) * Sign(from.x * to.y - from.y * to.x);
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Quat Euler(Vec3 angles) {
  const Vec3 radians = angles * kDegToRad;
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 right = axes[0];
  const Vec3 forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  // `level` is not negative, so pitch stays within 90 degrees of the horizon. `Euler` with a pitch
  // of 120 therefore comes back as 60, with yaw and roll each turned by 180.
  const float pitch = WrappedDegrees(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll are the same turn; call it all yaw.
  if (level < 1e-4f) return {pitch, WrappedDegrees(std::atan2(-right.z, right.x)), 0};
  return {pitch, WrappedDegrees(std::atan2(forward.x, forward.z)),
          WrappedDegrees(std::atan2(right.y, axes[1].y))};
}

Quat AngleAxis(float angle, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == kZero ? kNoRotation : glm::angleAxis(angle * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kNoRotation;
  const Vec3 x = Normalized(Cross(up, z));
  // Looking along `up` leaves no sideways axis, so `up` cannot settle the roll and the plain turn
  // from z is used.
  if (x == kZero) return FromToRotation(kForward, z);
  return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  if (a == kZero || b == kZero) return kNoRotation;
  // The sum is a multiple of the half-angle quaternion, so normalizing is enough and needs no
  // trigonometry. From x to y it is (1, 0, 0, 1), a turn of 90 about z.
  if (Dot(a, b) > -0.999999f) return glm::normalize(Quat(1 + Dot(a, b), Cross(a, b)));
  // For opposite vectors that sum vanishes, so this makes a half turn about a perpendicular axis.
  // `kRight` steps in where `kUp` would be nearly parallel to `a`.
  return AngleAxis(180, ProjectOnPlane(std::abs(a.y) < 0.9f ? kUp : kRight, a));
}

// The conjugate is the inverse only for a quaternion of unit length.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  // A quaternion and its negative are the same rotation; the absolute value picks the turn of at
  // most 180.
  return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
  t = Clamp01(t);
  return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat current, Quat target, float maxAngle) {
  const float angle = Angle(current, target);
  return angle <= maxAngle || angle == 0 ? target : Slerp(current, target, maxAngle / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is not a hex digit, so anything short of the end is
  // refused.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits get an opaque alpha: "#FF8000" becomes 0xFF8000FF.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

bool Rect::Contains(Vec2 point) const {
  return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const {
  // Rectangles that merely touch do not overlap, whereas `Bounds::Intersects` counts touching
  // boxes.
  return other.Max().x > x && other.x < Max().x && other.Max().y > y && other.y < Max().y;
}

bool Bounds::Contains(Vec3 point) const { return ClosestPoint(point) == point; }

bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(glm::abs(center - other.center), Extents() + other.Extents()));
}

Vec3 Bounds::ClosestPoint(Vec3 point) const { return glm::clamp(point, Min(), Max()); }

// A default `Bounds` is already a point at the origin, so growing one from there keeps the origin
// inside.
void Bounds::Encapsulate(Vec3 point) { Encapsulate(Bounds{point, kZero}); }

void Bounds::Encapsulate(const Bounds& other) {
  *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // Absolute columns add up each axis's reach. A box of size 2 by 2 on the ground, yawed by 45,
  // becomes about 2.83 wide.
  const Vec3 newSize = glm::abs(Vec3(matrix[0])) * size.x + glm::abs(Vec3(matrix[1])) * size.y +
                       glm::abs(Vec3(matrix[2])) * size.z;
  return {TransformPoint(matrix, center), newSize};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
  const float approach = Dot(ray.direction, normal);
  if (std::abs(approach) < 1e-7f) return std::nullopt;
  // Measured in lengths of `ray.direction`, as `GetPoint` expects. Both sides of the plane can be
  // hit, but not behind the origin.
  const float distance = Dot(point - ray.origin, normal) / approach;
  return distance >= 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace holdout
