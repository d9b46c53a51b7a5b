/*
 * Keeps a list of handlers without duplicates and passes them the fetched time.
 */
#include "platform/connectivity/http_manager.h"

#include "engine/content/fields.h"

namespace holdout {

void HttpManager::Describe(Fields<HttpManager>& fields) {
  fields.Add("timeHttp", &HttpManager::timeHttp).Required();
}

void HttpManager::AddTimeHandler(IHTTPHandler& handler) {
  if (std::ranges::count(httpHandlers, &handler, &Ref<IHTTPHandler>::Get) == 0) {
    httpHandlers.emplace_back(handler);
  }
}

void HttpManager::UpdateTime(DateTime time) {
  // Looping over a copy lets a handler add another during the call; the newcomer first hears the
  // next time.
  for (const Ref<IHTTPHandler>& handler : std::vector(httpHandlers)) {
    if (handler) handler->UpdateTime(time);
  }
}

}  // namespace holdout
