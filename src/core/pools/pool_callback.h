#pragma once

namespace holdout {

/// Lets a component of a pooled object reset itself. The object is active during every call.
class IPoolCallback {
 public:
  virtual ~IPoolCallback() = default;

  // Sent to the object and its active children.
  virtual void OnCreateFromPool() {}
  virtual void OnReturnToPool() {}

  // Sent after those, to the object itself.
  virtual void OnPop() {}
  virtual void OnPush() {}
};

}  // namespace holdout
