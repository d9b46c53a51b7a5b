/*
 * Sends HTTP requests and hands out their answers once a frame. Send starts a request on the
 * transport, whose callback only stores the response and puts the exchange in an inbox;
 * AnswerLater puts a ready response in the same inbox. Update polls the transport, empties the
 * inbox, marks each operation done and runs its callback, so no callback runs from inside Send.
 */
#include "engine/system/net/http.h"

#include <fmt/format.h>

#include "engine/application.h"
#include "engine/system/app_state.h"
#include "engine/system/log.h"

namespace holdout {
namespace {

struct Exchange {
  HttpOperation operation;
  HttpCallback done;
};

using Inbox = std::vector<std::shared_ptr<Exchange>>;

struct Client {
  ~Client() {
    if (transport) transport->CancelAll();
  }

  HttpTransport& Transport() {
    if (!transport) transport = Application::Current().Config().httpTransport;
    if (!transport) transport = MakeNetworkTransport();
    return *transport;
  }

  std::shared_ptr<HttpTransport> transport;
  int inFlight = 0;
  /// Shared, because a transport may outlive the application.
  std::shared_ptr<Inbox> answered = std::make_shared<Inbox>();
};

bool IsUnreserved(char letter) {
  return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
         (letter >= '0' && letter <= '9') || letter == '-' || letter == '.' || letter == '_' ||
         letter == '~';
}

}  // namespace

std::shared_ptr<const HttpOperation> Http::Send(const HttpRequest& request, HttpCallback done) {
  Client& client = AppState<Client>();
  ++client.inFlight;
  auto exchange = std::make_shared<Exchange>(HttpOperation(), std::move(done));
  client.Transport().Start(request,
                           [exchange, inbox = client.answered](const HttpResponse& response) {
                             exchange->operation.response = response;
                             inbox->push_back(exchange);
                           });
  // Shares ownership of the whole exchange, so the operation stays valid for a waiting caller
  // after the inbox has let go of it.
  return {exchange, &exchange->operation};
}

void Http::AnswerLater(HttpResponse response, HttpCallback done) {
  Client& client = AppState<Client>();
  ++client.inFlight;
  client.answered->push_back(
      std::make_shared<Exchange>(HttpOperation{.response = std::move(response)}, std::move(done)));
}

int Http::RequestsInFlight() { return AppState<Client>().inFlight; }

std::string Http::Escape(std::string_view text) {
  std::string escaped;
  for (const char letter : text) {
    // The cast keeps bytes above 127 from being negative where char is signed: "é" in UTF-8
    // becomes "%C3%A9".
    escaped += IsUnreserved(letter) ? std::string(1, letter)
                                    : fmt::format("%{:02X}", static_cast<unsigned char>(letter));
  }
  return escaped;
}

void Http::Update() {
  Client& client = AppState<Client>();
  if (client.transport) client.transport->Poll();
  // The inbox is emptied before the loop, so an answer that a callback adds waits for the next
  // Update.
  for (const auto& exchange : std::exchange(*client.answered, {})) {
    --client.inFlight;
    exchange->operation.isDone = true;
    // Taken out so that its captures are released after this turn, even while a caller still holds
    // the operation.
    const HttpCallback done = std::exchange(exchange->done, {});
    try {
      if (done) done(exchange->operation.response);
    } catch (const std::exception& error) {
      Log::Error("While handling an HTTP answer: {}", error.what());
    }
  }
}

}  // namespace holdout
