/*
 * Boils a shot down to one signed miss distance and rebuilds a shot with the same miss against
 * another target. GetSerializedPredictionData writes that float as raw bytes, and
 * GetInteractionPositionForData reads it back, solves for the flight time and turns the aim to
 * suit. Both work on the flat input that CreateWithWorldCoordinates makes.
 */
#include "combat/weapons/shot_predictor.h"

#include <cstring>
#include <optional>

namespace holdout {
namespace {

float CrossZ(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// When a bullet of that speed can be `miss` away from the moving target.
std::optional<float> FlightTime(Vec2 toTarget, Vec2 targetVelocity, float speed, float miss) {
  // Solves |toTarget + targetVelocity * t|^2 = (speed * t)^2 + miss^2, written as a*t^2 + b*t + c
  // = 0.
  const double a = SqrLength(targetVelocity) - speed * speed;
  const double b = 2 * Dot(toTarget, targetVelocity);
  const double c = SqrLength(toTarget) - miss * miss;
  // Equal speeds make `a` zero and leave a linear equation. If `b` is zero as well, the division
  // gives infinity or NaN, which the isfinite test below turns into no answer.
  double time = -c / b;
  if (a != 0) {
    const double root = std::sqrt(std::max(b * b - 4 * a * c, 0.0));
    time = (root - b) / (2 * a);
    if (time < 0) time = (-b - root) / (2 * a);
  }
  if (!std::isfinite(time) || time <= 0) return std::nullopt;
  return static_cast<float>(time);
}

}  // namespace

WeaponShotPredictorInput WeaponShotPredictorInput::CreateWithWorldCoordinates(Vec3 bulletPosition,
                                                                              Vec3 bulletVelocity,
                                                                              Vec3 targetPosition,
                                                                              Vec3 targetVelocity) {
  // World height is dropped, so the `y` of these vectors holds the world's z.
  const auto fromAbove = [](Vec3 v) { return Vec2(v.x, v.z); };
  return {fromAbove(bulletPosition), fromAbove(bulletVelocity), fromAbove(targetPosition),
          fromAbove(targetVelocity)};
}

IWeaponShotPredictor::Data ShortestDistancePredictor::GetSerializedPredictionData(
    const WeaponShotPredictorInput& input) const {
  const Vec2 toTarget = input.targetPosition - input.bulletPosition;
  // This picks the moment when the target is exactly abeam of the bullet, so the miss is square to
  // the flight. Bullet velocity (10, 0) and a still target at (20, 3) give 200 / 100 = 2 seconds
  // and a miss of +3.
  const float closing = Dot(input.bulletVelocity, input.bulletVelocity - input.targetVelocity);
  const float time =
      closing != 0 ? std::max(Dot(input.bulletVelocity, toTarget) / closing, 0.0f) : 0;

  const Vec2 bullet = input.bulletVelocity * time;
  const Vec2 target = toTarget + input.targetVelocity * time;
  const float miss = Sign(CrossZ(bullet, target)) * Distance(bullet, target);

  Data data(sizeof miss);
  std::memcpy(data.data(), &miss, sizeof miss);
  return data;
}

Vec2 ShortestDistancePredictor::GetInteractionPositionForData(const WeaponShotPredictorInput& input,
                                                              const Data& data) const {
  const Vec2 unchanged = input.bulletPosition + input.bulletVelocity;
  float miss = 0;
  if (data.size() != sizeof miss) return unchanged;
  std::memcpy(&miss, data.data(), sizeof miss);

  const Vec2 toTarget = input.targetPosition - input.bulletPosition;
  const float speed = Length(input.bulletVelocity);
  const std::optional<float> time = FlightTime(toTarget, input.targetVelocity, speed, miss);
  if (!time || speed == 0) return unchanged;

  // The flight, the miss and the line to the target make a right-angled triangle.
  const Vec2 ahead = Normalized(toTarget + input.targetVelocity * *time);
  // The sign matches CrossZ above: a positive miss puts the target on the left of the flight, so
  // the aim shifts to the right of it.
  const Vec2 aside{ahead.y, -ahead.x};
  return input.bulletPosition + Normalized(ahead * (speed * *time) + aside * miss) * speed;
}

}  // namespace holdout
