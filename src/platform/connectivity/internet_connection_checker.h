#pragma once

#include <string>
#include <vector>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class IInternetConnectionHandler {
 public:
  virtual ~IInternetConnectionHandler() = default;

  virtual void OnInternetStateChanged(bool isConnected) = 0;
};

/// Fetches a web page over and over, and tells its handlers when that starts or stops working.
class InternetConnectionChecker final : public BaseBehaviour {
 public:
  static void Describe(Fields<InternetConnectionChecker>& fields);

  /// Null where no scene has one.
  static InternetConnectionChecker* Instance();

  bool IsInternetAvaliable() const { return isInternetAvaliable; }
  /// The handlers hear of a change before it is stored.
  void SetIsInternetAvaliable(bool value);

  const std::vector<Ref<IInternetConnectionHandler>>& ConnectionHandlers() const {
    return connectionHandlers;
  }
  /// Adding a handler twice keeps one entry.
  void AddConnectionHandler(IInternetConnectionHandler& handler);

 private:
  void OnCreate() override;
  void OnStart() override;
  Routine CheckConnection();

  float requestTimeOut = 5;  ///< Seconds.
  std::string urlToPing;     ///< Without one, nothing is checked.

  std::vector<Ref<IInternetConnectionHandler>> connectionHandlers;
  bool isInternetAvaliable = false;
};

}  // namespace holdout
