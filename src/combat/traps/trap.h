#pragma once

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Character;
class Freezer;

/// Slows whoever set it off for a while, then goes back to its pool.
class Trap : public BaseBehaviour {
 public:
  static void Describe(Fields<Trap>& fields);

  /// With whatever set the detonator off, which may be gone by now.
  void Activate(BaseBehaviour* activatedBehaviour);
  bool IsSprung() const { return isSprung; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPhysicsStep() override;

  float freezeTime = 0;
  Ref<Freezer> freeze;

  Ref<Character> catchedTarget;
  float actionTime = 0;
  bool isSprung = false;
};

}  // namespace holdout
