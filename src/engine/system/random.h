#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/math/math.h"

namespace holdout {

/// A stream of random numbers that is the same on every machine for one seed.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

  std::uint64_t Next();
  /// In [0, 1].
  float Value();
  /// `max` is excluded; an empty range gives `min`.
  int Range(int min, int max);
  /// Both ends are included.
  float Range(float min, float max);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();
  /// One element of a list that is not empty.
  template <class List>
  auto& Pick(List& list) {
    if (std::empty(list)) throw std::out_of_range("Nothing to pick from");
    return std::begin(list)[Range(0, static_cast<int>(std::size(list)))];
  }

 private:
  std::uint64_t state;
};

/// The application's generator. Whatever only decorates keeps a `RandomStream` of its own.
class Random {
 public:
  static RandomStream& Stream();
  static void Seed(std::uint64_t seed) { Stream() = RandomStream(seed); }

  static float Value() { return Stream().Value(); }
  static int Range(int min, int max) { return Stream().Range(min, max); }
  static float Range(float min, float max) { return Stream().Range(min, max); }
  static Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }
  static Vec3 InsideUnitSphere() { return Stream().InsideUnitSphere(); }
  static Vec3 OnUnitSphere() { return Stream().OnUnitSphere(); }

  /// One element of a list that is not empty.
  template <class List>
  static auto& Pick(List& list) {
    return Stream().Pick(list);
  }
};

}  // namespace holdout
