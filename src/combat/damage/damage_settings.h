#pragma once

namespace holdout {

template <class T>
class Fields;

/// How hard and how wide a weapon or a blast hits.
struct DamageSettings {
  static void Describe(Fields<DamageSettings>& fields);

  float CurrentMaxDamage() const { return maxDamage * damageFactor; }
  /// Full at distance 0, falling evenly to `minFactor` of it at `maxRadius`, and no further.
  float DamageAt(float distance) const;

  float maxRadius = 0;  ///< Of the blast, or the reach of a swing.
  float maxDamage = 0;
  float minFactor = 0;
  bool isDamagesItself = false;  ///< The blast also hurts whoever caused it.
  float damageFactor = 1;        ///< Raised by rarity.
};

}  // namespace holdout
