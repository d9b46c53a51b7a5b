/*
 * Ties a link to its destination node and decides whether an agent may take it.
 */
#include "bots/scheme/sm_elements.h"

#include "bots/scheme/sm_scheme.h"
#include "engine/content/fields.h"

namespace holdout {

void SMLinkCondition::Describe(Fields<SMLinkCondition>& fields) {
  fields.Add("inverted", &SMLinkCondition::inverted);
}

void SMLink::Describe(Fields<SMLink>& fields) {
  fields.Add("destinationNode", &SMLink::destinationName).Required();
  fields.Add("conditions", &SMLink::conditions);
}

void SMLink::SetScheme(SMScheme& value) {
  SMSchemeElement::SetScheme(value);
  // A link made in code has no name here and keeps the node that SetDestinationNode gave it.
  if (!destinationName.empty()) destinationNode = &value.NodeNamed(destinationName);
  value.Adopt(conditions);
}

bool SMLink::IsCanChangeState(AIAgent& agent) const {
  bool passes = true;
  // Without a short circuit, later conditions are asked even after one has failed. An empty list
  // leaves the link open.
  for (const auto& condition : conditions) passes &= condition->GetResult(agent);
  return passes;
}

}  // namespace holdout
