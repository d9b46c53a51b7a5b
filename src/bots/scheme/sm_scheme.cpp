/*
 * Moves agents through a graph of nodes: Init enters the start node, and each Tick runs the
 * agent's path until a link opens. Where an agent stands is kept in the agent, not here, so one
 * scheme can serve several. For loaded content OnLoaded has to come first, since it hands the
 * nodes their scheme and their paths.
 */
#include "bots/scheme/sm_scheme.h"

#include <fmt/format.h>

namespace holdout {

namespace {

SMLogicNode& EndOfOpenLinks(SMLogicNode& first, AIAgent& agent) {
  SMWalk walk;
  walk.Visit(first);
  SMLogicNode* reached = &first;
  while (SMLogicNode* next = reached->FindNextNode(agent)) {
    // The walk ends at the last node that Visit accepted, even while another link is open.
    if (!walk.Visit(*next)) break;
    reached = next;
  }
  return *reached;
}

}  // namespace

void SMScheme::Describe(Fields<SMScheme>& fields) {
  fields.Add("blackboard", &SMScheme::blackboard);
  fields.Add("startNode", &SMScheme::startNode);
  fields.Add("nodes", &SMScheme::nodes).Required();
}

void SMScheme::OnLoaded() {
  if (startNode < 0 || startNode >= std::ssize(nodes)) {
    throw std::invalid_argument(fmt::format("there is no start node {}", startNode));
  }
  Adopt(nodes);
  for (const auto& node : nodes) node->SetPath(node->Parent());
}

void SMScheme::Init(AIAgent& agent) {
  blackboard.Tick();
  SMLogicNode& start = GetNode(startNode);
  agent.SetCurrentNodePath(start.Path());
  start.Init(agent);
}

void SMScheme::Tick(AIAgent& agent, float deltaTime, SMNodePath currentNode) {
  blackboard.Tick();
  TickNodes(agent, deltaTime, currentNode);
}

void SMScheme::TickNodes(AIAgent& agent, float deltaTime, SMNodePath currentNodePath) {
  for (SMLogicNode* node : currentNodePath) {
    // An outer node's link is tested first: with a group and its state on the path, an open link
    // of the group means that neither ticks.
    if (SMLogicNode* next = node->FindNextNode(agent)) {
      SMLogicNode& reached = EndOfOpenLinks(*next, agent);
      reached.Init(agent);
      agent.SetCurrentNodePath(reached.Path());
      return;
    }
    node->Tick(agent, deltaTime);
  }
}

void SMScheme::SetCurrentNode(std::string_view name, AIAgent& agent) const {
  // No stop at a match: of two nodes with one name, the later wins.
  for (const auto& node : nodes) {
    if (node->Name() == name) agent.SetCurrentNodePath(node->Path());
  }
}

SMLogicNode& SMScheme::NodeNamed(std::string_view name) const {
  for (const auto& node : nodes) {
    if (SMLogicNode* found = node ? node->FindNode(name) : nullptr) return *found;
  }
  throw std::invalid_argument(fmt::format("there is no node \"{}\"", name));
}

}  // namespace holdout
