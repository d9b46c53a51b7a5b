#pragma once

// Space is y up, z forward, x right. A yaw of +90° turns z into x. Angles are in degrees.

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>
#include <optional>
#include <string_view>

namespace holdout {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// Numbers

/// Unlike std::clamp, tolerates `low` above `high`; the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
  return from + (to - from) * t;
}
/// `t` is clamped to [0, 1].
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
  static_assert(!std::is_integral_v<T>, "Write the first argument as a float");
  return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float current, float target, float maxStep);
float SmoothStep(float from, float to, float t);
/// Wraps into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxStep);
/// 1 for zero.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }
/// Equal but for rounding.
bool Approximately(float a, float b);
/// Halves go to the even neighbour.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
/// A critically damped spring; the caller keeps `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
/// Smooth noise in about [0, 1].
float Noise(float x, float y);

// Vectors

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float SqrLength(Vec2 v) { return Dot(v, v); }
inline float SqrLength(Vec3 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(SqrLength(v)); }
inline float Length(Vec3 v) { return std::sqrt(SqrLength(v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
/// The vector with its height dropped.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
/// Zero, or next to it, gives zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
/// Closer than 0.00001: the way to compare positions and directions.
bool Approximately(Vec2 a, Vec2 b);
bool Approximately(Vec3 a, Vec3 b);
bool IsFinite(Vec3 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
Vec3 Reflect(Vec3 direction, Vec3 normal);
/// In [0, 180]; 0 when either is zero.
float Angle(Vec2 from, Vec2 to);
float Angle(Vec3 from, Vec3 to);
/// Positive anticlockwise.
float SignedAngle(Vec2 from, Vec2 to);
/// Positive when a positive turn about `axis` leads from one to the other.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

// Rotations

/// Turns about z, then x, then y.
Quat Euler(Vec3 angles);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
/// Each in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
/// Turns z onto `forward`. Looking along zero gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);
float Angle(Quat a, Quat b);
/// Both take the short way and clamp `t`.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat current, Quat target, float maxAngle);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) { return matrix * Vec4(vector, 0); }

// Shapes

/// Red, green, blue and opacity in [0, 1], as they appear on screen.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  /// "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> FromHex(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Vec4 ToVec4() const { return {r, g, b, a}; }

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// A rectangle given by its lowest corner and its size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  /// The lower edges belong to it, the upper ones do not.
  bool Contains(Vec2 point) const;
  bool Overlaps(const Rect& other) const;

  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin = kZero;
  Vec3 direction = kForward;

  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// A box along the axes.
struct Bounds {
  Vec3 center = kZero;
  Vec3 size = kZero;

  static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, max - min}; }

  Vec3 Extents() const { return size * 0.5f; }
  Vec3 Min() const { return center - Extents(); }
  Vec3 Max() const { return center + Extents(); }
  bool Contains(Vec3 point) const;
  bool Intersects(const Bounds& other) const;
  Vec3 ClosestPoint(Vec3 point) const;
  void Encapsulate(Vec3 point);
  void Encapsulate(const Bounds& other);
  /// The box round this one once it has been moved by `matrix`.
  Bounds Transformed(const Mat4& matrix) const;

  bool operator==(const Bounds&) const = default;
};

struct Plane {
  Vec3 normal = kUp;
  Vec3 point = kZero;

  /// How far along the ray it meets the plane, if it does.
  std::optional<float> Raycast(const Ray& ray) const;
};

}  // namespace holdout
