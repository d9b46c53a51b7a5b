/*
 * Holds the nodes that agents move through and the rules for moving between them. A node gets its
 * parent and links when it is given its scheme, and SetPath then records the chain of nodes round
 * it. States pass each call on to their behaviours, while a group follows links among its own
 * states, with a walk that stops it from circling.
 */
#include "bots/scheme/sm_nodes.h"

#include <stdexcept>

#include "bots/scheme/sm_scheme.h"
#include "core/debug/custom_debug.h"
#include "engine/content/fields.h"

namespace holdout {

void SMLogicNode::Describe(Fields<SMLogicNode>& fields) {
  fields.Add("name", &SMLogicNode::name).Required();
  fields.Add("parent", &SMLogicNode::parentName);
  fields.Add("links", &SMLogicNode::links);
}

SMLogicNode* SMLogicNode::FindNextNode(AIAgent& agent) {
  for (const auto& link : links) {
    if (link->IsCanChangeState(agent)) return link->DestinationNode();
  }
  return nullptr;
}

void SMLogicNode::SetScheme(SMScheme& value) {
  SMSchemeElement::SetScheme(value);
  // Only the direct parent is found here; the path stays as it was until SetPath builds it.
  if (!parentName.empty()) parent = &value.NodeNamed(parentName);
  value.Adopt(links);
}

SMLogicNode* SMLogicNode::FindNode(std::string_view nodeName) {
  return name == nodeName ? this : nullptr;
}

// Climbs from this node to the top and then reverses the list: a state in group B inside group A
// collects state, B, A and ends with A, B, state. The parents of the enclosing nodes must be set
// by then. Agents hold only a view of this list, so it must not be rebuilt while one of them is in
// the node.
void SMLogicNode::SetPath(SMLogicNode* enclosing) {
  parent = enclosing;
  path.clear();
  for (SMLogicNode* node = this; node != nullptr; node = node->parent) {
    // In a circle of parents no null is ever reached, so without this check the loop would not
    // end.
    if (std::ranges::count(path, node) > 0) {
      throw std::invalid_argument("node \"" + node->name + "\" is inside itself");
    }
    path.push_back(node);
  }
  std::ranges::reverse(path);
}

SMLink& SMLogicNode::AddLink(SMLogicNode& destinationNode, SMLink::ConditionList conditions) {
  // The link is made by the scheme, so the node must have been given one before.
  SMLink& link = *links.emplace_back(Scheme()->AddElement<SMLink>());
  link.SetDestinationNode(destinationNode);
  link.SetConditions(std::move(conditions));
  return link;
}

void SMState::Describe(Fields<SMState>& fields) {
  SMLogicNode::Describe(fields);
  fields.Add("behaviours", &SMState::behaviours);
}

void SMState::Init(AIAgent& agent) {
  for (const auto& behaviour : behaviours) behaviour->Init(agent);
}

void SMState::Tick(AIAgent& agent, float deltaTime) {
  for (const auto& behaviour : behaviours) behaviour->Tick(agent, deltaTime);
}

// Behaviours end in the order in which they began, not in reverse.
void SMState::End(AIAgent& agent) {
  for (const auto& behaviour : behaviours) behaviour->End(agent);
}

void SMState::SetScheme(SMScheme& value) {
  SMLogicNode::SetScheme(value);
  value.Adopt(behaviours);
}

void SMGroup::Describe(Fields<SMGroup>& fields) {
  SMLogicNode::Describe(fields);
  fields.Add("states", &SMGroup::states);
  fields.Add("startState", &SMGroup::startState);
}

void SMGroup::Init(AIAgent& agent) {
  // Throws std::out_of_range when the group is empty or the start index lies outside it.
  currentState = states.at(startState).get();
  currentState->Init(agent);
}

void SMGroup::Tick(AIAgent& agent, float) { FindCurrentState(agent); }

void SMGroup::End(AIAgent& agent) {
  // Nothing is selected until Init has run.
  if (currentState) currentState->End(agent);
}

void SMGroup::SetScheme(SMScheme& value) {
  SMLogicNode::SetScheme(value);
  value.Adopt(states);
}

SMLogicNode* SMGroup::FindNode(std::string_view nodeName) {
  for (const auto& state : states) {
    // States are compared before the group itself, so a state that shares the group's name is the
    // one found.
    if (state && state->Name() == nodeName) return state.get();
  }
  return SMLogicNode::FindNode(nodeName);
}

// Can pass through several states in one call, until no link is open or one leads to something
// other than a state. The state it sets out from is not counted as visited: with open links from A
// to B and back, it goes to B, returns to A, is refused B the second time, and stays at A with
// true as the result.
bool SMGroup::FindCurrentState(AIAgent& agent) {
  SMWalk walk;
  bool foundNew = false;
  while (currentState) {
    auto* next = dynamic_cast<SMState*>(currentState->FindNextNode(agent));
    if (!next || !walk.Visit(*next)) break;
    currentState = next;
    foundNew = true;
  }
  return foundNew;
}

// Makes the step report Idle again, under the number it is given.
void SMSequenceElement::Clear(int newId) {
  state = SMSequenceElementState::Idle;
  id = newId;
}

void SMSequence::Describe(Fields<SMSequence>& fields) {
  SMLogicNode::Describe(fields);
  fields.Add("sequenceElements", &SMSequence::sequenceElements);
}

void SMSequence::SetScheme(SMScheme& value) {
  SMLogicNode::SetScheme(value);
  value.Adopt(sequenceElements);
}

bool SMWalk::Visit(const SMLogicNode& node) {
  // A refused node is not added again, and the caller is left to stop where it is.
  if (std::ranges::count(visited, &node) > 0) {
    CustomDebug::LogError("AI states are in infinite loop ");
    return false;
  }
  visited.push_back(&node);
  return true;
}

}  // namespace holdout
