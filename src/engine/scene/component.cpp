/*
 * Ties a component to the current world, which runs its routines and follows its activity, and
 * calls its handlers by name.
 */
#include "engine/scene/component.h"

#include "engine/content/value_type.h"
#include "engine/scene/world.h"
#include "engine/system/log.h"

namespace holdout {

void Component::SetEnabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  // Before creation only the flag changes.
  if (created) World::Current().RefreshActivity(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return World::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  for (RoutineHandle& routine : routines) routine.Stop();
  routines.clear();
}

bool Component::Call(std::string_view handler, int index) {
  // An unknown name is no error; the caller gets false.
  const HandlerInfo* found = type->FindHandler(handler);
  if (found != nullptr) found->call(WholeObject(*this), index);
  return found != nullptr;
}

void LogCaughtException(const Component& source) {
  std::string problem = "Unknown exception";
  try {
    // Rethrows the exception being handled, so this must be called from within a catch block;
    // elsewhere it would end the program.
    throw;
  } catch (const std::exception& error) {
    problem = error.what();
  } catch (...) {
  }
  Log::Error("{}/{}: {}", source.Object().Path(), source.GetType().name, problem);
}

}  // namespace holdout
