#pragma once

#include <memory>
#include <utility>

#include "bots/scheme/ai_agent.h"
#include "engine/content/fields.h"

namespace holdout {

/// Base of the records that an agent keeps in its slots. They are small, and passed by value.
struct IAIData {
  virtual ~IAIData() = default;
  bool operator==(const IAIData&) const = default;
};

/// Marks a described field that names a provider of the blackboard.
struct AIResolveDataAttribute {};

/// Works out the value of an input.
class AIDataSetterBase {
 public:
  virtual ~AIDataSetterBase() = default;

  virtual const AIAgent::Slot& GetData(AIAgent& agent, int id) {
    Update(agent, id);
    return agent.GetData(id);
  }
  /// Stores a fresh value in the agent's slot.
  virtual void Update(AIAgent&, int /*id*/) {}
};

template <class T>
class AIDataSetter : public AIDataSetterBase {
 protected:
  static void Store(AIAgent& agent, int id, T data) {
    agent.SetData(id, std::make_shared<T>(std::move(data)));
  }
};

/// The key to one slot, the same for every agent of a scheme.
class AIDataProviderBase {
 public:
  virtual ~AIDataProviderBase() = default;

  /// Another agent's turn begins.
  virtual void Update() {}
  /// Whether the record is of the kind that this slot holds.
  virtual bool Holds(const IAIData& data) const = 0;

  void SetID(int value) { id = value; }

 protected:
  int id = -1;
};

template <class T>
class AIDataProvider : public AIDataProviderBase {
 public:
  bool Holds(const IAIData& data) const override { return typeid(data) == typeid(T); }

  /// A copy. Throws std::bad_cast when the slot holds another kind of record.
  virtual T GetData(AIAgent& agent) { return dynamic_cast<const T&>(*agent.GetData(id)); }
};

/// A slot that a setter fills: at most once a tick, and only if somebody reads it.
template <class T>
class AIDataInput final : public AIDataProvider<T> {
 public:
  static void Describe(Fields<AIDataInput>& fields) {
    fields.Add("aIDataSetter", &AIDataInput::aIDataSetter).Required();
  }

  void SetSetter(std::shared_ptr<AIDataSetter<T>> value) { aIDataSetter = std::move(value); }

  void Update() override { needsUpdate = true; }
  T GetData(AIAgent& agent) override {
    if (std::exchange(needsUpdate, false)) aIDataSetter->GetData(agent, this->id);
    return AIDataProvider<T>::GetData(agent);
  }

 private:
  std::shared_ptr<AIDataSetter<T>> aIDataSetter;

  bool needsUpdate = true;  ///< One flag serves all agents, as they take turns.
};

/// A slot in which a behaviour remembers something.
template <class T>
class AIDataState final : public AIDataProvider<T> {
 public:
  void SetData(AIAgent& agent, T data) const {
    agent.SetData(this->id, std::make_shared<T>(std::move(data)));
  }
};

/// Describes a field that must name one of the blackboard's providers.
template <class Owner, class Provider>
void AddProvider(Fields<Owner>& fields, std::string_view name,
                 std::shared_ptr<Provider> Owner::*member) {
  fields.Add(name, member).Required().Mark(AIResolveDataAttribute{});
}

}  // namespace holdout
