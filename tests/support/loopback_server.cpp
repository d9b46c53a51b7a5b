#include "support/loopback_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/system/net/http.h"
#include "playtest/driver.h"

namespace holdout {

using namespace std::chrono_literals;

struct LoopbackServer::State {
  void Serve(const httplib::Request& request, httplib::Response& response) {
    const std::string line = request.method + " " + request.target;
    std::unique_lock lock(mutex);
    requests.push_back({line, request.body, request.get_header_value("Authorization"),
                        request.get_header_value("Content-Type")});
    released.wait(lock, [this] { return !held; });
    const auto answer = answers.find(line);
    response.status = answer != answers.end() ? answer->second.status : 404;
    if (answer != answers.end()) response.set_content(answer->second.body, "text/plain");
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;

  std::mutex mutex;
  std::condition_variable released;
  bool held = false;
  std::map<std::string, HttpResponse> answers;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
  setenv("no_proxy", "127.0.0.1", /*overwrite=*/1);
  const httplib::Server::Handler serve = std::bind_front(&State::Serve, state.get());
  state->server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
  state->port = state->server.bind_to_any_port("127.0.0.1");
  state->thread = std::thread([this] { state->server.listen_after_bind(); });
  while (state->port > 0 && !state->server.is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() { Stop(); }

std::string LoopbackServer::Address() const {
  return "http://127.0.0.1:" + std::to_string(state->port);
}

void LoopbackServer::Answer(const std::string& line, int status, const std::string& body) {
  const std::lock_guard lock(state->mutex);
  state->answers[line] = {.status = status, .body = body};
}

void LoopbackServer::Hold(bool held) {
  const std::lock_guard lock(state->mutex);
  state->held = held;
  state->released.notify_all();
}

void LoopbackServer::Stop() {
  if (!state->thread.joinable()) return;
  Hold(false);
  state->server.stop();
  state->thread.join();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(state->mutex);
  return state->requests;
}

int LoopbackServer::Count(const std::string& line) const {
  return static_cast<int>(std::ranges::count(Requests(), line, &Request::line));
}

void FinishRequests(Driver& game) {
  AwaitNetwork(game, [] { return Http::RequestsInFlight() == 0; });
}

void AwaitNetwork(Driver& game, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  do {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "The network took too long.";
    ASSERT_TRUE(game.IsRunning());
    Application::Current().RunFrame(0);
    std::this_thread::sleep_for(1ms);
  } while (!condition());
}

}  // namespace holdout
