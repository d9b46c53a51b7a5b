#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bots/scheme/sm_elements.h"

namespace holdout {

/// A place in a scheme where an agent can be. While it is there, the nodes round it run too.
class SMLogicNode : public SMSchemeElement {
 public:
  static void Describe(Fields<SMLogicNode>& fields);

  virtual void Init(AIAgent& agent) = 0;
  virtual void Tick(AIAgent& agent, float deltaTime) = 0;
  virtual void End(AIAgent& agent) = 0;
  /// Where the first open link leads; null to stay.
  virtual SMLogicNode* FindNextNode(AIAgent& agent);

  void SetScheme(SMScheme& value) override;
  /// This node, or one that it holds.
  virtual SMLogicNode* FindNode(std::string_view nodeName);

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  SMLogicNode* Parent() const { return parent; }
  SMNodePath Path() const { return path; }
  /// Puts the node inside another, or with null at the top. Throws if that makes a circle.
  void SetPath(SMLogicNode* enclosing);
  const std::vector<std::shared_ptr<SMLink>>& Links() const { return links; }
  SMLink& AddLink(SMLogicNode& destinationNode, SMLink::ConditionList conditions = {});

 private:
  std::string name;
  std::string parentName;
  std::vector<std::shared_ptr<SMLink>> links;  ///< The most urgent first.

  SMLogicNode* parent = nullptr;
  std::vector<SMLogicNode*> path;
};

/// A node that runs its behaviours in order, so the last to give an order has its way.
class SMState : public SMLogicNode {
 public:
  static void Describe(Fields<SMState>& fields);

  void Init(AIAgent& agent) override;
  void Tick(AIAgent& agent, float deltaTime) override;
  void End(AIAgent& agent) override;
  void SetScheme(SMScheme& value) override;

  const std::vector<std::shared_ptr<SMBehaviour>>& Behaviours() const { return behaviours; }
  template <class T>
  T& AddBehaviour() {
    const auto behaviour = std::make_shared<T>();
    if (Scheme()) behaviour->SetScheme(*Scheme());
    behaviours.push_back(behaviour);
    return *behaviour;
  }

 private:
  std::vector<std::shared_ptr<SMBehaviour>> behaviours;
};

/// A node that keeps one of its states selected. The selection is the same for every agent.
class SMGroup final : public SMLogicNode {
 public:
  static void Describe(Fields<SMGroup>& fields);

  void Init(AIAgent& agent) override;
  /// Only follows the links between its states; it does not run them.
  void Tick(AIAgent& agent, float deltaTime) override;
  void End(AIAgent& agent) override;
  void SetScheme(SMScheme& value) override;
  SMLogicNode* FindNode(std::string_view nodeName) override;

  /// True when another state was selected.
  bool FindCurrentState(AIAgent& agent);
  SMState* CurrentState() const { return currentState; }
  template <class T>
  T& AddState() {
    const auto state = std::make_shared<T>();
    if (Scheme()) state->SetScheme(*Scheme());
    states.push_back(state);
    return *state;
  }

 private:
  std::vector<std::shared_ptr<SMState>> states;
  int startState = 0;

  SMState* currentState = nullptr;
};

enum class SMSequenceElementState { Idle = 0, Active = 1, Ended = 2 };

/// One step of a sequence.
class SMSequenceElement : public SMSchemeElement {
 public:
  virtual void Clear(int newId);
  virtual void Init(AIAgent&) { state = SMSequenceElementState::Active; }
  virtual void Tick(AIAgent&, float /*deltaTime*/) {}
  virtual void End(AIAgent&) { state = SMSequenceElementState::Ended; }

  SMSequenceElementState State() const { return state; }
  int Id() const { return id; }

 private:
  SMSequenceElementState state = SMSequenceElementState::Idle;
  int id = 0;
};

/// A node that starts its steps one after another when told to, and never leaves by itself.
class SMSequence final : public SMLogicNode {
 public:
  static void Describe(Fields<SMSequence>& fields);

  void Init(AIAgent& agent) override { StartElement(agent, 0); }
  void Tick(AIAgent&, float) override {}
  void End(AIAgent&) override {}
  SMLogicNode* FindNextNode(AIAgent&) override { return nullptr; }
  void SetScheme(SMScheme& value) override;

  /// Throws std::out_of_range past the last step.
  void StartElement(AIAgent& agent, int id) { sequenceElements.at(id)->Init(agent); }
  void TryToStartNextNode(AIAgent& agent) { StartElement(agent, ++currentElement); }
  void OnElementFinished(AIAgent& agent) { TryToStartNextNode(agent); }

 private:
  std::vector<std::shared_ptr<SMSequenceElement>> sequenceElements;

  int currentElement = -1;
};

/// The nodes that a walk along open links has been through, so that it cannot go round for ever.
class SMWalk {
 public:
  /// False, with an error logged, for a node that it has been to before.
  bool Visit(const SMLogicNode& node);

 private:
  std::vector<const SMLogicNode*> visited;
};

}  // namespace holdout
