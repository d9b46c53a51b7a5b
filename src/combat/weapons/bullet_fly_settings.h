#pragma once

namespace holdout {

template <class T>
class Fields;

/// How far, how fast and how straight a weapon shoots. Angles are in degrees.
struct BulletFlySettings {
  static void Describe(Fields<BulletFlySettings>& fields);

  float distance = 0;  ///< The range.
  float startSpeed = 0;
  float horizontalAngleDispersion = 0;      ///< The full spread, half of it to either side.
  float relativeAngleForAutoAttack = 0.5f;  ///< The share of the spread that counts as on target.
  float minAngleForAutoAttack = 5;
  bool isEvenDispersion = false;    ///< A volley fans out evenly instead of at random.
  bool isCommonDispersion = false;  ///< Only the first bullet of a volley strays.
  // The elevation of lobbed shots.
  float verticalMinAngle = 0;
  float verticalMaxAngle = 0;
  float verticalDefaultAngle = 0;
};

}  // namespace holdout
