#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace holdout {

class AiHandler;

/// Notices a bot that has somewhere to go and is not steering there, and suggests a nudge.
class Antistuck final : public Component {
 public:
  static void Describe(Fields<Antistuck>& fields);

  /// A stick offset; zero unless the bot is stuck.
  Vec3 PointerPosition() const { return pointerPosition; }
  int CurrentAttempts() const { return currentAttempts; }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void Reset();

  /// Nudges in a row, after which it stops suggesting them: they have not helped.
  int MAX_ATTEMPT_COUNT = 4;
  float maxStuckTime = 1;  ///< Seconds.

  Ref<AiHandler> aiHandler;
  std::optional<float> waitTime;  ///< Game time; set while the bot seems stuck.
  int currentAttempts = 0;
  Vec3 pointerPosition = kZero;
};

}  // namespace holdout
