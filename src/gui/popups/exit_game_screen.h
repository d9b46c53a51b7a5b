#pragma once

#include "gui/framework/base_screen.h"

namespace holdout {

/// Asks whether the player really wants to leave the match.
class ExitGameScreen final : public BaseScreen {
 public:
  static void Describe(Fields<ExitGameScreen>& fields);

 private:
  void OnCancelClick();
  void OnExitClick();
};

}  // namespace holdout
