#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/test_app.h"

namespace holdout {

inline testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 0.005f) {
  if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << fmt::format("({}, {}, {}) is not ({}, {}, {})", actual.x, actual.y, actual.z,
                        expected.x, expected.y, expected.z);
}

/// An application in which tests set out colliders.
class PhysicsScene : public testing::Test {
 protected:
  static constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();

  /// An object with the components given, as members of a JSON object.
  SceneObject& Place(Vec3 position, std::string_view components, std::string_view name = "Thing") {
    return app.Make(fmt::format(R"({{"position": [{}, {}, {}], "components": {{{}}}}})", position.x,
                                position.y, position.z, components),
                    name);
  }

  SceneObject& Box(Vec3 center, Vec3 size) {
    return Place(center,
                 fmt::format(R"("BoxCollider": {{"size": [{}, {}, {}]}})", size.x, size.y, size.z));
  }

  /// As large as the island's, with its top at 0.
  SceneObject& Ground() { return Box({0, -0.5f, 0}, {240, 1, 200}); }

  SceneObject& Walker(Vec3 position, std::string_view name = "Walker") {
    return Place(position,
                 R"("CharacterController": {"center": [0, 0.8, 0], "radius": 0.4, "height": 1.6})",
                 name);
  }

  TestApp app;
};

}  // namespace holdout
