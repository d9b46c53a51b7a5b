#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bots/scheme/ai_agent.h"

namespace holdout {

/// Base of the pieces of a scheme. Every agent shares them, so they remember nothing about one.
class SMSchemeElement {
 public:
  virtual ~SMSchemeElement() = default;

  SMScheme* Scheme() const { return scheme; }
  /// Also reaches whatever the element holds, and there throws on an authoring mistake.
  virtual void SetScheme(SMScheme& value) { scheme = &value; }

 private:
  SMScheme* scheme = nullptr;
};

/// Something that an agent does while it is in a state.
class SMBehaviour : public SMSchemeElement {
 public:
  virtual void Init(AIAgent&) {}
  virtual void Tick(AIAgent&, float /*deltaTime*/) {}
  /// The scheme does not call it when a state is left.
  virtual void End(AIAgent&) {}
};

/// A question that a link asks about an agent.
class SMLinkCondition : public SMSchemeElement {
 public:
  static void Describe(Fields<SMLinkCondition>& fields);

  virtual bool CheckCondition(AIAgent& agent) = 0;
  bool GetResult(AIAgent& agent) { return CheckCondition(agent) != inverted; }

  bool Inverted() const { return inverted; }
  void SetInverted(bool value) { inverted = value; }

 private:
  bool inverted = false;
};

/// A way from one node to another, open while all its conditions hold.
class SMLink final : public SMSchemeElement {
 public:
  using ConditionList = std::vector<std::shared_ptr<SMLinkCondition>>;

  static void Describe(Fields<SMLink>& fields);

  void SetScheme(SMScheme& value) override;
  bool IsCanChangeState(AIAgent& agent) const;

  SMLogicNode* DestinationNode() const { return destinationNode; }
  void SetDestinationNode(SMLogicNode& value) { destinationNode = &value; }
  const ConditionList& Conditions() const { return conditions; }
  void SetConditions(ConditionList value) { conditions = std::move(value); }

 private:
  /// Links run in circles, so they name their nodes and leave owning them to the scheme.
  std::string destinationName;
  ConditionList conditions;

  SMLogicNode* destinationNode = nullptr;
};

/// Tells a scheme's elements of something that happened to one of the agents it listens for.
template <class T>
class SMEventListener : public SMSchemeElement {
 public:
  Event<AIAgent&, T> OnEvent;

  void AddAgent(AIAgent& agent) {
    agents.emplace_back(agent);
    OnAgentAdded(agent);
  }
  void RemoveAgent(AIAgent& agent) {
    const auto found = std::find(agents.begin(), agents.end(), &agent);
    if (found != agents.end()) agents.erase(found);
    OnAgentRemoved(agent);
  }
  void FireEvent(AIAgent& agent, T data) { OnEvent(agent, std::move(data)); }

 protected:
  virtual void OnAgentAdded(AIAgent& agent) = 0;
  virtual void OnAgentRemoved(AIAgent& agent) = 0;

  std::vector<Ref<AIAgent>> agents;
};

/// Base for work that outlasts a tick.
class SMAction {
 public:
  virtual ~SMAction() = default;

  virtual void Start() {}
  virtual void Update() {}
};

}  // namespace holdout
