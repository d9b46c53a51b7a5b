#pragma once

#include "core/behaviour/base_behaviour.h"

namespace holdout {

/// One seat in the lobby, which lights up when its player has joined.
class LobbyPlayerIcon final : public BaseBehaviour {
 public:
  static void Describe(Fields<LobbyPlayerIcon>& fields);

  bool IsLit() const { return isEnabled; }
  void SetLit(bool value);

 private:
  Ref<SceneObject> activeState;
  Ref<SceneObject> disabledState;

  bool isEnabled = false;
};

}  // namespace holdout
