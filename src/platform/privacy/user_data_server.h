#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/ref.h"
#include "engine/system/net/http.h"
#include "platform/privacy/user_data_messages.h"

namespace holdout {

/// The game's side of the server that keeps a record of each user's agreement. Messages are sent
/// again until the server has taken them or this object is gone. Without a server address nothing
/// is sent, and questions get no answer.
class UserDataServer final : public Tracked {
 public:
  const std::string& Idfa() const { return idfa; }
  void SetIdfa(std::string value) { idfa = std::move(value); }

  // Each of these does nothing when the server has that already, or it is on its way.
  void SendAgreement();
  void SendIdfa();
  void SendFirebaseId(const std::string& id);

  /// `done` gets nothing unless the server clearly said what the status is.
  void RequestUserStatus(
      std::function<void(const std::optional<CheckUserStateResponseMessage>&)> done);
  void RequestTermsToken(std::function<void(const std::optional<std::string>&)> done);

 private:
  /// Takes the body of an answer with status 200, and says whether it was a good one.
  using Acceptor = std::function<bool(const std::string& body)>;

  struct Message {
    void (UserDataServer::*post)();
    bool isScheduled = false;
  };

  void PostAgreement();
  void PostIdfa();
  void PostFirebaseId();

  void Start(Message& message);
  void Post(Message& message, std::string_view path, std::string json, Acceptor accept);
  void Send(std::string_view path, HttpRequest request, HttpCallback done);

  std::string idfa;
  std::string firebaseId;
  Message agreement{&UserDataServer::PostAgreement};
  Message addIdfa{&UserDataServer::PostIdfa};
  Message addFirebaseId{&UserDataServer::PostFirebaseId};
  bool hasWarnedOfAddress = false;
};

}  // namespace holdout
