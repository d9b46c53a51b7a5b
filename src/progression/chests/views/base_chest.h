#pragma once

#include "core/behaviour/base_behaviour.h"

namespace holdout {

/// Base of every picture of a chest that can be tapped.
class BaseChest : public BaseBehaviour {
 public:
  static void Describe(Fields<BaseChest>& fields);

  Event<> OnChestClicked;

  virtual void OnChestClick() { OnChestClicked(); }
};

}  // namespace holdout
