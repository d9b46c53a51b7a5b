/*
 * Drives the shared scheme for one agent and fills that agent's slots from the blackboard's
 * template.
 */
#include "bots/scheme/ai_agent.h"

#include "bots/scheme/sm_scheme.h"
#include "engine/content/fields.h"
#include "engine/system/time.h"

namespace holdout {

void AIAgent::Describe(Fields<AIAgent>& fields) { fields.Add("scheme", &AIAgent::scheme); }

void AIAgent::OnUpdate() {
  if (scheme) scheme->Tick(*this, Time::Delta(), currentNodePath);
}

void AIAgent::Init() {
  // The slots come first, as the start node may read them as soon as it is entered.
  SetupData();
  if (scheme) scheme->Init(*this);
}

void AIAgent::SetupData() {
  if (!scheme) return;
  const auto& initial = scheme->Blackboard().GetDataTemplate();
  // Only pointers are copied, so the agent shares the template's records until SetData replaces a
  // slot.
  dataList.assign(initial.begin(), initial.end());
}

SMLogicNode* AIAgent::GetCurrentLogicNode() const {
  return currentNodePath.empty() ? nullptr : currentNodePath.back();
}

}  // namespace holdout
