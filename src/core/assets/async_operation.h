#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"

namespace holdout {

/// Work that finishes in a later frame.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;

  virtual bool IsDone() = 0;
};

/// Hosts the routines of `AsyncOperationExtension` for the whole run.
class AsyncOperationBehaviour final : public Component {};

/// Lets a plain class wait for something, by asking once a frame. The first check is made at once.
class AsyncOperationExtension {
 public:
  using Finished = std::function<void()>;
  /// Does one step of some work; false once there is none left.
  using Iterator = std::function<bool()>;
  using Handle = std::shared_ptr<RoutineHandle>;

  static Handle StartRoutine(std::shared_ptr<AsyncOperation> operation, Finished finished);
  static Handle StartRoutine(Iterator iterator, Finished finished);
  /// Its callback is then never called.
  static void StopRoutine(const Handle& handle);
};

}  // namespace holdout
