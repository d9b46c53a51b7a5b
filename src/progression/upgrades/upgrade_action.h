#pragma once

namespace holdout {

class BaseBehaviour;
template <class T>
class Fields;

/// The stats that one upgrade level gives.
class IUpgradeAction {
 public:
  virtual ~IUpgradeAction() = default;

  virtual void ApplyUpgrade(BaseBehaviour& target) const = 0;
  virtual float MaxHealth() const = 0;
  virtual float MaxSpeed() const = 0;
  virtual float MaxXP() const = 0;
};

/// Sets a fighter's health. The other two figures are only shown.
class CharacterUpgradeAction final : public IUpgradeAction {
 public:
  static void Describe(Fields<CharacterUpgradeAction>& fields);

  /// Throws unless the target is a `CharacterHealth`.
  void ApplyUpgrade(BaseBehaviour& target) const override;
  float MaxHealth() const override { return maxHealth; }
  float MaxSpeed() const override { return maxSpeed; }
  float MaxXP() const override { return maxXP; }

 private:
  float maxHealth = 0;
  float maxSpeed = 0;
  float maxXP = 0;
};

}  // namespace holdout
