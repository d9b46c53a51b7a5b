/*
 * Exposes the scene's rule list as a content field and initialises each rule once, on creation.
 */
#include "bots/brain/ai_director.h"

#include "engine/content/fields.h"

namespace holdout {

void AIDirector::Describe(Fields<AIDirector>& fields) {
  fields.Add("activeRules", &AIDirector::activeRules);
}

void AIDirector::OnCreate() {
  BaseBehaviour::OnCreate();
  for (const auto& rule : activeRules) rule->Init(*this);
}

}  // namespace holdout
