#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class SMLogicNode;
class SMScheme;
struct IAIData;

/// From the outermost node down to the innermost. It views the innermost node's own list.
using SMNodePath = std::span<SMLogicNode* const>;

/// Runs a scheme for one bot. The scheme is shared; where the bot is in it, and all that it
/// remembers, is here.
class AIAgent : public BaseBehaviour {
 public:
  /// Values are replaced, never changed, so agents can share them with the template.
  using Slot = std::shared_ptr<const IAIData>;

  static void Describe(Fields<AIAgent>& fields);

  void OnUpdate() override;
  /// Enters the start node. Without a scheme it does nothing.
  virtual void Init();
  /// Puts every slot back to its initial value.
  virtual void SetupData();

  SMScheme* Scheme() const { return scheme.get(); }
  void SetScheme(std::shared_ptr<SMScheme> value) { scheme = std::move(value); }

  void AddData(Slot data) { dataList.push_back(std::move(data)); }
  void SetData(int id, Slot data) { dataList.at(id) = std::move(data); }
  const Slot& GetData(int id) const { return dataList.at(id); }

  void SetCurrentNodePath(SMNodePath path) { currentNodePath = path; }
  /// Null before `Init`.
  SMLogicNode* GetCurrentLogicNode() const;

 private:
  std::shared_ptr<SMScheme> scheme;

  std::vector<Slot> dataList;
  SMNodePath currentNodePath;
};

}  // namespace holdout
