#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "bots/scheme/ai_blackboard.h"
#include "bots/scheme/sm_nodes.h"

namespace holdout {

/// A state machine, as content. One scheme drives any number of agents.
class SMScheme {
 public:
  static void Describe(Fields<SMScheme>& fields);

  SMScheme() = default;
  SMScheme(const SMScheme&) = delete;

  /// Joins the nodes up, and throws on a name or an index that leads nowhere.
  void OnLoaded();

  /// Puts a new agent into the start node.
  void Init(AIAgent& agent);
  void Tick(AIAgent& agent, float deltaTime, SMNodePath currentNode);
  /// Runs the path from the outside in, until a link opens. The agent then follows open links as
  /// far as they go; only the node it ends in is initialised, and that runs from the next tick.
  void TickNodes(AIAgent& agent, float deltaTime, SMNodePath currentNodePath);
  /// Moves the agent without initialising the node. An unknown name leaves it where it is.
  void SetCurrentNode(std::string_view name, AIAgent& agent) const;
  /// A scheme needs no setting up beyond its content.
  void SetupMainBehaviour() {}

  AIBlackboard& Blackboard() { return blackboard; }
  SMLogicNode& GetNode(int node) const { return *nodes.at(node); }
  const std::vector<std::shared_ptr<SMLogicNode>>& Nodes() const { return nodes; }

  // For the elements, as they are loaded.

  /// Also finds the states of groups. Throws when there is none.
  SMLogicNode& NodeNamed(std::string_view name) const;
  template <class T>
  void Adopt(const std::vector<std::shared_ptr<T>>& list) {
    for (const auto& element : list) {
      if (!element) throw std::invalid_argument("a list of the scheme has a gap");
      element->SetScheme(*this);
    }
  }

  // For a scheme that is built in code.

  template <class T>
  std::shared_ptr<T> AddElement() {
    auto element = std::make_shared<T>();
    element->SetScheme(*this);
    elements.push_back(element);
    return element;
  }
  template <class T>
  T& AddNode(SMLogicNode* parent = nullptr) {
    const auto node = AddElement<T>();
    nodes.push_back(node);
    node->SetPath(parent);
    return *node;
  }

 private:
  AIBlackboard blackboard;
  int startNode = 0;
  std::vector<std::shared_ptr<SMLogicNode>> nodes;

  std::vector<std::shared_ptr<SMSchemeElement>> elements;
};

}  // namespace holdout
