/*
 * Runs an httplib server on a thread of its own and shares one `State`, guarded by a mutex,
 * between its handlers and the test. A request is noted, waits while the server is held, and then
 * takes the answer filed under its exact line, or 404. Stopping frees the held requests, ends the
 * listening and joins the thread. The two waiting helpers run frames of no game time while real
 * time passes for the network.
 */
#include "support/loopback_server.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/system/net/http.h"
#include "playtest/driver.h"

namespace holdout {

using namespace std::chrono_literals;

namespace {

/// A key and a certificate made up for 127.0.0.1 alone, which only a client told of it trusts.
struct SelfSigned {
  SelfSigned() {
    // Valid from a minute ago, so that a clock slightly behind this one still finds it begun.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
    // The field counts from zero: 2 means X.509 version 3, which extensions need.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    for (const auto& [id, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                    {NID_basic_constraints, "critical,CA:TRUE"}}) {
      X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
      X509_add_ext(certificate, extension, -1);
      X509_EXTENSION_free(extension);
    }
    // Signs last, since the signature covers the fields and extensions set above.
    X509_sign(certificate, key, EVP_sha256());
  }
  ~SelfSigned() {
    X509_free(certificate);
    EVP_PKEY_free(key);
  }
  SelfSigned(const SelfSigned&) = delete;

  std::string Pem() const {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, certificate);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // The bytes belong to the BIO, so they are copied out before it is freed.
    std::string pem(data, size);
    BIO_free(bio);
    return pem;
  }

  EVP_PKEY* key = EVP_RSA_gen(2048);
  X509* certificate = X509_new();
};

}  // namespace

struct LoopbackServer::State {
  void Serve(const httplib::Request& request, httplib::Response& response) {
    const std::string line = request.method + " " + request.target;
    std::unique_lock lock(mutex);
    // Noted before the wait, so that a test can see a request it is holding back.
    requests.push_back({line, request.body, request.get_header_value("Authorization"),
                        request.get_header_value("Content-Type")});
    // Waiting gives up the mutex, so `Hold`, `Answer` and `Requests` still get in. The answer is
    // looked up afterwards, so one set during the hold counts.
    released.wait(lock, [this] { return !held; });
    const auto answer = answers.find(line);
    response.status = answer != answers.end() ? answer->second.status : 404;
    if (answer == answers.end()) return;
    const bool isRedirect = response.status >= 300 && response.status < 400;
    if (isRedirect) response.set_header("Location", answer->second.body);
    response.set_content(answer->second.body, "text/plain");
  }

  std::unique_ptr<SelfSigned> identity;
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  int port = 0;

  std::mutex mutex;
  std::condition_variable released;
  bool held = false;
  std::map<std::string, HttpResponse> answers;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Scheme scheme) : state(std::make_unique<State>()) {
  setenv("no_proxy", "127.0.0.1", /*overwrite=*/1);
  if (scheme == Scheme::Https) {
    state->identity = std::make_unique<SelfSigned>();
    state->server =
        std::make_unique<httplib::SSLServer>(state->identity->certificate, state->identity->key);
  } else {
    state->server = std::make_unique<httplib::Server>();
  }
  httplib::Server& server = *state->server;
  // The handler keeps a plain pointer to `State`, which stays good because the destructor joins
  // the thread before `State` goes.
  const httplib::Server::Handler serve = std::bind_front(&State::Serve, state.get());
  server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
  state->port = server.bind_to_any_port("127.0.0.1");
  // The loop below waits until the server runs, because httplib's `stop` does nothing to one that
  // does not run yet, and the join in `Stop` would then hang. A failed bind gives no positive port
  // and skips the wait.
  state->thread = std::thread([&server] { server.listen_after_bind(); });
  while (state->port > 0 && !server.is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() { Stop(); }

std::string LoopbackServer::Address() const {
  const std::string scheme = state->identity ? "https" : "http";
  return scheme + "://127.0.0.1:" + std::to_string(state->port);
}

std::shared_ptr<HttpTransport> LoopbackServer::Transport() const {
  return MakeNetworkTransport(state->identity ? state->identity->Pem() : "");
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
  // A handler still held would keep the join below from returning.
  Hold(false);
  state->server->stop();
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
  // At least one frame runs, even if the condition holds already. A failed assertion leaves only
  // this function; the caller goes on.
  do {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "The network took too long.";
    ASSERT_TRUE(game.IsRunning());
    Application::Current().RunFrame(0);
    std::this_thread::sleep_for(1ms);
  } while (!condition());
}

}  // namespace holdout
