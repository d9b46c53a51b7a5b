/*
 * Runs a completion action, sending a named handler through the scheduler, which drops it if the
 * component is gone by then.
 */
#include "core/timing/invoke_data.h"

#include "core/debug/custom_debug.h"
#include "core/timing/scheduler.h"
#include "engine/content/fields.h"

namespace holdout {

void InvokeData::Describe(Fields<InvokeData>& fields) {
  fields.Add("script", &InvokeData::script);
  fields.Add("newScript", &InvokeData::newScript);
  fields.Add("method", &InvokeData::method);
  fields.Add("delay", &InvokeData::delay);
  fields.Add("isTrigger", &InvokeData::isTrigger);
}

bool InvokeData::Call(float after) {
  if (script && !method.empty()) {
    // Target and name are copied, so a Reset before the delay ends leaves the queued call intact.
    const auto call = [target = script, name = method] {
      if (!target->Call(name)) CustomDebug::LogError("{} has no handler {}", target->Name(), name);
    };
    Scheduler::Instance().CallMethodWithDelay(script, call, after);
    return true;
  }
  if (const std::function<void()> action = toDo) {
    action();
    return true;
  }
  if (isTrigger) Reset();
  return false;
}

void InvokeData::Reset() {
  script = nullptr;
  newScript = nullptr;
  toDo = nullptr;
  method.clear();
}

}  // namespace holdout
