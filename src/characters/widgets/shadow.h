#pragma once

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Projector;

/// The blob on the ground below a character, which grows as a falling one comes near.
class Shadow final : public BaseBehaviour {
 public:
  static void Describe(Fields<Shadow>& fields);

  /// While not dynamic it keeps its size.
  bool IsDynamic() const { return isDynamic; }
  void SetIsDynamic(bool value) { isDynamic = value; }

 private:
  void OnUpdate() override;

  Ref<Projector> projector;
  float activationHeight = 0;
  float minSize = 0.05f;
  float maxSize = 0.8f;

  bool isDynamic = false;
};

}  // namespace holdout
