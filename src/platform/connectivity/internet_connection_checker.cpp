/*
 * Runs an endless routine that requests one page, waits for the answer or the time limit, and
 * stores the outcome as the internet flag. Handlers are told only when the outcome differs from
 * the flag.
 */
#include "platform/connectivity/internet_connection_checker.h"

#include "engine/content/fields.h"
#include "engine/system/app_state.h"
#include "engine/system/net/http.h"
#include "engine/system/time.h"

namespace holdout {
namespace {

struct Current {
  Ref<InternetConnectionChecker> instance;
};

}  // namespace

void InternetConnectionChecker::Describe(Fields<InternetConnectionChecker>& fields) {
  fields.Add("requestTimeOut", &InternetConnectionChecker::requestTimeOut);
  fields.Add("urlToPing", &InternetConnectionChecker::urlToPing);
}

InternetConnectionChecker* InternetConnectionChecker::Instance() {
  return AppState<Current>().instance;
}

void InternetConnectionChecker::SetIsInternetAvaliable(bool value) {
  // The flag starts as false, so a first failed check tells nobody, while a first success is
  // reported.
  if (value == isInternetAvaliable) return;
  // The copy keeps the loop valid if a handler adds another one meanwhile.
  for (const auto& handler : std::vector(connectionHandlers)) {
    if (handler) handler->OnInternetStateChanged(value);
  }
  isInternetAvaliable = value;
}

void InternetConnectionChecker::AddConnectionHandler(IInternetConnectionHandler& handler) {
  if (std::ranges::count(connectionHandlers, &handler, &Ref<IInternetConnectionHandler>::Get) ==
      0) {
    connectionHandlers.emplace_back(handler);
  }
}

// The latest checker to be created becomes the one that `Instance` returns.
void InternetConnectionChecker::OnCreate() { AppState<Current>().instance = this; }

void InternetConnectionChecker::OnStart() {
  if (!urlToPing.empty()) StartRoutine(CheckConnection());
}

Routine InternetConnectionChecker::CheckConnection() {
  while (true) {
    const auto request = Http::Send({.url = urlToPing, .timeout = requestTimeOut});
    float elapsed = 0;
    // Waiting at least one frame per pass keeps a request that is done at once from spinning this
    // endless loop without ever yielding.
    do {
      elapsed += Time::Delta();
      co_await NextFrame();
    } while (!request->isDone && elapsed <= requestTimeOut);
    SetIsInternetAvaliable(request->isDone && request->response.IsSuccess());
  }
}

}  // namespace holdout
