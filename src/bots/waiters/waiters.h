#pragma once

#include <deque>
#include <functional>

#include "bots/tactics/tactic.h"

namespace holdout {

class BaseHealthController;
class LootCrate;

/// Holds a bot at a point for a time, and then runs the handler's arrival callback.
class Waiter : public TacticBase {
 public:
  void Handle() override;
  virtual void Reset();

  void SetTarget(Vec3 position, float waitTime);
  /// Shooting meanwhile.
  void SetTarget(Vec3 position, Vec3 shotPosition, float waitTime);
  bool IsWaiting() const { return waiting; }

 protected:
  bool IsTimeUp() const;

  float unlockTime = 0;  ///< Game time.
  bool waiting = false;
};

/// Holds a bot while it does several things, each a moment after the last. Nobody is called back.
class ActionWaiter final : public Waiter {
 public:
  struct AiAction {
    std::function<void()> action;
    float delayTime = 0;
  };

  void Handle() override;
  void Reset() override;

  void AddToQueue(std::function<void()> action, float delayTime);
  /// The action that is being waited for has already left the queue.
  bool IsLaunched() const { return !actions.empty(); }
  /// Starts on the queue, unless that is empty.
  void SetTarget(Vec3 position);

 private:
  void TakeNextAction();

  std::deque<AiAction> actions;
  std::function<void()> currentAction;
};

/// Base of the waits for something to open, which end a moment after it has.
class OpeningWaiter : public Waiter {
 public:
  static void Describe(Fields<OpeningWaiter>& fields);

  void Reset() override;

 protected:
  /// Gives the contents time to land.
  void EndSoon();
  /// Then has the finders look round at once.
  void EndIfTimeIsUp();

  bool unlocked = false;  ///< The end has been brought forward.

 private:
  float WAIT_TIME_AFTER_OPEN = 0.8f;  ///< Seconds.
};

/// Has a bot shoot at something until it breaks or the magazine is empty.
class ShootWaiter final : public OpeningWaiter {
 public:
  void Handle() override;
  void Reset() override;

  void SetTarget(Vec3 position, Vec3 shotPosition, BaseHealthController* newTarget, float waitTime);
  /// There is nothing to shoot with.
  bool IsImmediateReset() const;

 private:
  Ref<BaseHealthController> target;
};

/// Has a bot stand at a crate until it opens.
class LootCrateWaiter final : public OpeningWaiter {
 public:
  void Handle() override;
  void Reset() override;

  void SetTarget(Vec3 position, LootCrate* newTarget, float waitTime);

 private:
  Ref<LootCrate> target;
};

/// Keeps a bot in cover until an enemy walks into its ambush. Nobody is called back.
class BushWaiter final : public Waiter {
 public:
  static void Describe(Fields<BushWaiter>& fields);

  void Handle() override;
  bool CanShoot() const;

 private:
  float shootDistanceToStartFight = 5;
  int minumumAmmoToStartFight = 6;
};

/// Holds a bot at a window for a while.
class WindowStay final : public TacticBase {
 public:
  static void Describe(Fields<WindowStay>& fields);

  void Handle() override;
  void Activate(Vec3 position);

 private:
  float windowStayTime = 5;  ///< Seconds.

  float holdTime = 0;  ///< Game time.
};

}  // namespace holdout
