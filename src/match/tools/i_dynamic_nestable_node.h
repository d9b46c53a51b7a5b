#pragma once

namespace holdout {

/// Something that adjusts itself after the template that it is part of has been rebuilt.
class IDynamicNestableNode {
 public:
  virtual ~IDynamicNestableNode() = default;
  virtual void UpdateNestableNode() = 0;
};

}  // namespace holdout
