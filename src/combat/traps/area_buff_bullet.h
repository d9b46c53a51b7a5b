#pragma once

#include <memory>
#include <vector>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class BuffBase;
class Character;
class CharacterBuffController;
class SphereCollider;

/// A thrown area that keeps one buff on each character it touches, for as long as it lasts.
class AreaBuffBullet : public BaseBehaviour {
 public:
  static void Describe(Fields<AreaBuffBullet>& fields);

  Character* Owner() const;
  bool IsApplicableTo(const CharacterBuffController& controller) const;
  void AddOrRechargeBuff(CharacterBuffController& controller);
  void RemoveBuff(CharacterBuffController& controller);

 protected:
  virtual std::shared_ptr<BuffBase> MakeBuff() const = 0;

  void CustomOnTriggerEnter(BaseBehaviour& other, Collider* collider) override;
  void CustomOnTriggerExit(BaseBehaviour& other, Collider* collider) override;

 private:
  struct Target {
    Ref<CharacterBuffController> controller;
    std::shared_ptr<BuffBase> buff;
  };

  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

  std::vector<Target>::iterator FindTarget(const CharacterBuffController& controller);

  float lifetime = 10;
  float radius = 10;
  float amountPerSecond = 20;
  float effectLifetime = 1;
  bool applicableToOwner = false;
  bool applicableToAlly = false;
  bool applicableToEnemy = false;
  Ref<SphereCollider> areaTrigger;
  Ref<SceneObject> areaSprite;

  std::vector<Target> targets;
  float timeLeft = 0;
};

/// Sets alight those who step in. They burn on for a moment wherever they go.
class FlameArea final : public AreaBuffBullet {
 private:
  std::shared_ptr<BuffBase> MakeBuff() const override;
  void CustomOnTriggerStay(BaseBehaviour& other, Collider* collider) override;
  void CustomOnTriggerExit(BaseBehaviour&, Collider*) override {}
};

/// Heals those who stand in it.
class HealingSpeaker final : public AreaBuffBullet {
 private:
  std::shared_ptr<BuffBase> MakeBuff() const override;
};

/// Makes those who stand in it dance.
class DanceSpeaker final : public AreaBuffBullet {
 private:
  std::shared_ptr<BuffBase> MakeBuff() const override;
};

}  // namespace holdout
