#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace holdout {

/// One exchange asked of the network.
struct HttpRequest {
  struct Credentials {
    std::string user;
    std::string password;
  };

  std::string method = "GET";
  std::string url{};
  std::vector<std::pair<std::string, std::string>> headers{};
  std::string body{};
  std::optional<Credentials> basicAuthentication{};
  float timeout = 30;  ///< Seconds of real time for the whole exchange.
  /// Over https only, redirects included, as a request with credentials always goes: for an
  /// answer that anyone on the way must not be able to change.
  bool isSecureOnly = false;
};

/// What came back, or why nothing did.
struct HttpResponse {
  static HttpResponse NoAnswer(std::string why) { return {.error = std::move(why)}; }

  /// False for a time-out, a refusal, a bad certificate...; true for any status, even 500.
  bool HasAnswer() const { return status != 0; }
  bool IsSuccess() const { return status >= 200 && status < 300; }

  int status = 0;
  std::string body{};
  std::string error{};  ///< Why there was no answer.
};

using HttpCallback = std::function<void(const HttpResponse&)>;

/// Carries requests to a server. Main thread only.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;

  /// Calls `done` exactly once, from here or from a later `Poll`, unless cancelled first.
  virtual void Start(const HttpRequest& request, HttpCallback done) = 0;
  /// Called once a frame; must not block.
  virtual void Poll() {}
  /// Forgets every request in flight.
  virtual void CancelAll() {}
};

/// The real network: http and https only, certificates checked. A request that carries credentials
/// goes over https only and follows no redirect. `trustedCertificates` (PEM) take the place of the
/// system's authorities, for a server of one's own.
std::shared_ptr<HttpTransport> MakeNetworkTransport(std::string trustedCertificates = {});

/// A request in flight, for routines that wait for it frame by frame.
struct HttpOperation {
  bool isDone = false;
  HttpResponse response;
};

/// Asynchronous HTTP. An answer always arrives on a later frame of the main loop.
class Http {
 public:
  /// `done` may be empty. It may be called after its asker is gone, so capture `Ref`s.
  static std::shared_ptr<const HttpOperation> Send(const HttpRequest& request,
                                                   HttpCallback done = {});

  /// For a service that lives in this process: `done` gets `response` on the next frame.
  static void AnswerLater(HttpResponse response, HttpCallback done);

  /// Requests whose answer has not been delivered yet.
  static int RequestsInFlight();

  /// Percent-encodes everything but letters, digits and "-._~".
  static std::string Escape(std::string_view text);

  /// Delivers the answers that have come in. The application calls it once a frame.
  static void Update();
};

}  // namespace holdout
