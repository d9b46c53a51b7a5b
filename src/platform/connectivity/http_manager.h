#pragma once

#include <vector>

#include "core/singletons/singleton_scenelet.h"
#include "platform/connectivity/i_http_handler.h"
#include "platform/connectivity/time_http.h"

namespace holdout {

/// Holds the server clock and the internet flag, and passes each full fetch of the time on.
class HttpManager final : public SingletonScenelet<HttpManager> {
 public:
  static void Describe(Fields<HttpManager>& fields);

  bool IsInternetAvaliable() const { return isInternetAvaliable; }
  void SetIsInternetAvaliable(bool value) { isInternetAvaliable = value; }
  TimeHTTP& GetTimeHTTP() const { return *timeHttp; }

  /// Adding a handler twice keeps one entry.
  void AddTimeHandler(IHTTPHandler& handler);
  void UpdateTime(DateTime time);

 private:
  Ref<TimeHTTP> timeHttp;

  std::vector<Ref<IHTTPHandler>> httpHandlers;
  bool isInternetAvaliable = false;
};

}  // namespace holdout
