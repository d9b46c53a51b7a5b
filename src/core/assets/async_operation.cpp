#include "core/assets/async_operation.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/system/app_state.h"

namespace holdout {
namespace {

using Extension = AsyncOperationExtension;

struct Host {
  Ref<AsyncOperationBehaviour> behaviour;
  std::vector<Extension::Handle> allRoutines;
};

Routine Poll(Extension::Iterator iterator, Extension::Finished finished) {
  while (iterator()) co_await NextFrame();
  if (finished) finished();
}

}  // namespace

Extension::Handle AsyncOperationExtension::StartRoutine(std::shared_ptr<AsyncOperation> operation,
                                                        Finished finished) {
  return StartRoutine([operation] { return !operation->IsDone(); }, std::move(finished));
}

Extension::Handle AsyncOperationExtension::StartRoutine(Iterator iterator, Finished finished) {
  Host& host = AppState<Host>();
  if (!host.behaviour) {
    host.behaviour = SceneObject::Create("AsyncOperationExtension_Couroutine")
                         .AddComponent<AsyncOperationBehaviour>();
  }
  const Handle handle = std::make_shared<RoutineHandle>(
      host.behaviour->StartRoutine(Poll(std::move(iterator), std::move(finished))));
  std::erase_if(host.allRoutines, [](const Handle& old) { return !old->IsRunning(); });
  host.allRoutines.push_back(handle);
  return handle;
}

void AsyncOperationExtension::StopRoutine(const Handle& handle) {
  Host* host = FindAppState<Host>();
  if (host != nullptr && std::erase(host->allRoutines, handle) > 0) handle->Stop();
}

}  // namespace holdout
