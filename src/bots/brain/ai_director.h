#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class AIController;
class AIDirector;

/// Base of rules that concern all the bots of a scene rather than one.
class AIDirectorRule {
 public:
  virtual ~AIDirectorRule() = default;

  virtual void Init(AIDirector& director) = 0;
  virtual void Update(std::span<AIController* const> controllers) = 0;
};

/// Sets up a scene's rules for its bots. The island has none.
class AIDirector final : public BaseBehaviour {
 public:
  static void Describe(Fields<AIDirector>& fields);

 private:
  void OnCreate() override;

  std::vector<std::shared_ptr<AIDirectorRule>> activeRules;
};

}  // namespace holdout
