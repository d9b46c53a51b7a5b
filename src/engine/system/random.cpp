/*
 * Draws repeatable random numbers from a 64-bit state. Next is the source of them all, so every
 * draw moves the stream on and the order of calls decides the results.
 */
#include "engine/system/random.h"

#include "engine/system/app_state.h"

namespace holdout {

std::uint64_t RandomStream::Next() {
  state += 0x9E3779B97F4A7C15;
  std::uint64_t mixed = state;
  // The shift binds tighter than the xor. Unsigned overflow wraps, which the mixing relies on.
  mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
  return mixed ^ mixed >> 31;
}

// The top 24 bits fit a float exactly, and the largest, 0xFFFFFF, gives 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) / 0xFFFFFF; }

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since max - min can overflow an int. Range(3, 7) has a span of 4 and gives 3 to
  // 6.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::Range(float min, float max) { return std::lerp(min, max, Value()); }

Vec2 RandomStream::InsideUnitCircle() {
  const float angle = Range(0.0f, 2 * kPi);
  // The square root spreads points evenly, as the area within a radius grows with its square.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
  // Equal slices of height have equal area on a sphere, so an even height gives even points; a
  // height of 0.6 leaves a radius of 0.8.
  const float height = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomStream& Random::Stream() { return AppState<RandomStream>(); }

}  // namespace holdout
