#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace holdout {

class Driver;
class HttpTransport;

/// A real HTTP server on this machine that notes what it is asked.
class LoopbackServer {
 public:
  struct Request {
    std::string line;  ///< "GET /path?query", as it was sent.
    std::string body;
    std::string authorization;
    std::string contentType;
  };

  enum class Scheme { Http, Https };

  /// Over https, with a certificate of its own that only `Transport` trusts.
  explicit LoopbackServer(Scheme scheme = Scheme::Http);
  ~LoopbackServer();

  /// "http://127.0.0.1:port", or https.
  std::string Address() const;
  /// The real network, trusting this server's certificate.
  std::shared_ptr<HttpTransport> Transport() const;
  /// From now on, requests with this line get this answer; all others get 404. A redirect's
  /// body is also where it points.
  void Answer(const std::string& line, int status, const std::string& body = "");
  /// While held, requests are noted and kept waiting.
  void Hold(bool held);
  /// From now on, connections are refused.
  void Stop();
  std::vector<Request> Requests() const;
  int Count(const std::string& line) const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

/// Runs frames, with the game's time standing still, until no request is on its way.
void FinishRequests(Driver& game);
/// The same, until the condition holds; it fails the test after ten real seconds.
void AwaitNetwork(Driver& game, const std::function<bool()>& condition);

}  // namespace holdout
