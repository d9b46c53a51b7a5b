/*
 * Sends three kinds of message about the user and asks two kinds of question, all through Send,
 * which adds the address and the credentials. A message goes from its public method to Start, on
 * to its own post function and then to Post, which repeats that post function until an answer is
 * accepted. Accepted values are written to PrivacyPrefs, and the public methods look there to skip
 * what the server already has. The user id arrives with the agreement's answer, and the other two
 * messages are dropped while it is empty.
 */
#include "platform/privacy/user_data_server.h"

#include "core/json/json_convert.h"
#include "core/timing/scheduler.h"
#include "engine/system/device.h"
#include "engine/system/log.h"
#include "platform/privacy/privacy_prefs.h"
#include "platform/privacy/zr_privacy_settings.h"

namespace holdout {
namespace {

constexpr int kOk = 200;
constexpr float kTokenTimeout = 2;
constexpr std::string_view kSecureScheme = "https://";

const ZrPrivacySettings& Settings() { return ZrPrivacySettings::Instance(); }

HttpRequest JsonRequest(std::string method, std::string body = "") {
  return {.method = std::move(method),
          .headers = {{"Content-Type", "application/json"}},
          .body = std::move(body)};
}

template <class Answer>
std::optional<Answer> Read(const std::string& body) {
  // The typed reader is forgiving, and would make something of half an answer.
  if (!DataNode::TryParse(body)) return std::nullopt;
  return JsonConvert::DeserializeObject<Answer>(body);
}

}  // namespace

void UserDataServer::SendAgreement() {
  if (!PrivacyPrefs::kWasIdfaSavedOnServer.Get()) Start(agreement);
}

void UserDataServer::SendIdfa() {
  if (idfa != PrivacyPrefs::kSavedIdfa.Get()) Start(addIdfa);
}

void UserDataServer::SendFirebaseId(const std::string& id) {
  if (id.empty() || id == PrivacyPrefs::kSavedFirebaseId.Get()) return;
  // The field is replaced even while an earlier id is being sent, and PostFirebaseId reads it anew
  // on each attempt, so a retry carries the latest id.
  firebaseId = id;
  Start(addFirebaseId);
}

void UserDataServer::RequestUserStatus(
    std::function<void(const std::optional<CheckUserStateResponseMessage>&)> done) {
  const std::string path = "/user/" + Http::Escape(PrivacyPrefs::kUserId.Get());
  Send(path, JsonRequest("GET"), [done](const HttpResponse& response) {
    const auto answer = Read<CheckUserStateResponseMessage>(response.body);
    // ApplyUserStatus takes any status other than ACTIVE as a deleted user, so an answer without a
    // status must count as no answer. A 200 with {"targeting":false} leaves userStatus empty and
    // gives nullopt.
    const bool isClear = response.status == kOk && answer && !answer->userStatus.empty();
    done(isClear ? answer : std::nullopt);
  });
}

void UserDataServer::RequestTermsToken(
    std::function<void(const std::optional<std::string>&)> done) {
  const std::string path = "/user/token/" + Http::Escape(PrivacyPrefs::kUserId.Get());
  Send(path, {.timeout = kTokenTimeout}, [done](const HttpResponse& response) {
    done(response.status == kOk ? std::optional(response.body) : std::nullopt);
  });
}

void UserDataServer::PostAgreement() {
  // Built again on each attempt, so a retry carries the consent and the idfa of that moment, not
  // those of the first try.
  const AcceptMessage message{.appId = Settings().appID,
                              .idfa = idfa,
                              .idfv = Device::UniqueIdentifier(),
                              .osType = "ANDROID",
                              .targeting = PrivacyPrefs::kIsUserConsentAvailable.Get()};
  Post(agreement, "/user", JsonConvert::SerializeObject(message),
       [message](const std::string& body) {
         const auto answer = Read<AcceptResponseMessage>(body);
         if (!answer || answer->id.empty()) return false;
         // What is stored is the copy that was sent, not the current field: if idfa has changed
         // meanwhile, the next SendIdfa still sees a difference and sends the new one.
         PrivacyPrefs::kSavedIdfa.Set(message.idfa);
         PrivacyPrefs::kWasIdfaSavedOnServer.Set(true);
         PrivacyPrefs::kUserId.Set(answer->id);
         return true;
       });
}

void UserDataServer::PostIdfa() {
  const AddIDFAMessage message{Settings().appID, idfa, PrivacyPrefs::kUserId.Get()};
  // Without an idfa or a user id there is nothing to send. Clearing isScheduled ends the retries
  // and lets a later SendIdfa start afresh; if it stayed set, Start would turn every later call
  // away.
  addIdfa.isScheduled = !message.idfa.empty() && !message.userId.empty();
  if (!addIdfa.isScheduled) return;
  Post(addIdfa, "/user/idfa", JsonConvert::SerializeObject(message), [message](const std::string&) {
    PrivacyPrefs::kSavedIdfa.Set(message.idfa);
    return true;
  });
}

void UserDataServer::PostFirebaseId() {
  const AddFirebaseIdMessage message{firebaseId, PrivacyPrefs::kUserId.Get()};
  addFirebaseId.isScheduled = !message.firebaseId.empty() && !message.userId.empty();
  if (!addFirebaseId.isScheduled) return;
  Post(addFirebaseId, "/user/firebase", JsonConvert::SerializeObject(message),
       [message](const std::string&) {
         PrivacyPrefs::kSavedFirebaseId.Set(message.firebaseId);
         return true;
       });
}

void UserDataServer::Start(Message& message) {
  if (message.isScheduled || Settings().ServerUri().empty()) return;
  message.isScheduled = true;
  (this->*message.post)();
}

void UserDataServer::Post(Message& message, std::string_view path, std::string json,
                          Acceptor accept) {
  Send(path, JsonRequest("POST", std::move(json)),
       [this, &message, accept](const HttpResponse& response) {
         // The flag stays set through failures, so Start cannot begin a second chain of posts
         // beside the one being retried.
         if (response.status == kOk && accept(response.body)) {
           message.isScheduled = false;
           return;
         }
         Scheduler::Instance().CallMethodWithDelay(this, {this, message.post},
                                                   Settings().secondsForSendDataOnServer);
       });
}

void UserDataServer::Send(std::string_view path, HttpRequest request, HttpCallback done) {
  const std::string& address = Settings().ServerUri();
  if (address.empty()) return done(HttpResponse::NoAnswer("there is no server"));
  // The password goes with every message, so it goes nowhere in the clear.
  if (!address.starts_with(kSecureScheme)) {
    if (!hasWarnedOfAddress) {
      Log::Warning("The user-data server is not reached over https, so nothing is sent to {}",
                   address);
    }
    hasWarnedOfAddress = true;
    return done(HttpResponse::NoAnswer("the server's address is not https"));
  }
  request.url = address + std::string(path);
  request.basicAuthentication = {Settings().appID, Settings().SecretKey()};
  // An answer that comes after this object is gone is dropped, because the callbacks use this
  // object and its messages.
  Http::Send(request, [self = Ref(this), done](const HttpResponse& response) {
    if (self) done(response);
  });
}

}  // namespace holdout
