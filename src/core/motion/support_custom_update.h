#pragma once

namespace holdout {

/// Something that its owner advances, instead of the engine.
class ISupportCustomUpdate {
 public:
  virtual ~ISupportCustomUpdate() = default;

  virtual void CustomUpdate(float deltaTime) = 0;
};

}  // namespace holdout
