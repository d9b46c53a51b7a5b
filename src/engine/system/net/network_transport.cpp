/*
 * Carries requests over the network with curl's multi interface, without blocking. Start builds a
 * Transfer, which sets up one easy handle and joins it to the shared multi handle; Poll moves all
 * transfers along, and each one that ends reports through Finish and is then erased. Destroying a
 * Transfer takes it off the multi handle, so clearing the list cancels requests without calling
 * their callbacks.
 */
#include <curl/curl.h>

#include <algorithm>
#include <list>

#include "engine/system/net/http.h"

namespace holdout {
namespace {

constexpr size_t kLargestAnswer = size_t{16} << 20;
constexpr long kMostRedirects = 5;

/// One request on its way.
class Transfer {
 public:
  Transfer(CURLM* multi, const HttpRequest& request, const std::string& trustedCertificates,
           HttpCallback done)
      : multi(multi), done(std::move(done)) {
    Set(CURLOPT_URL, request.url.c_str());
    const bool hasCredentials = request.basicAuthentication.has_value();
    // Credentials never travel in the clear, nor to wherever a redirect points.
    const bool isSecureOnly = hasCredentials || request.isSecureOnly;
    // The list binds redirects too, so a secure request that is redirected to http fails instead
    // of following.
    Set(CURLOPT_PROTOCOLS_STR, isSecureOnly ? "https" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, hasCredentials ? 0L : 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    if (!trustedCertificates.empty()) {
      curl_blob blob{.data = const_cast<char*>(trustedCertificates.data()),
                     .len = trustedCertificates.size(),
                     .flags = CURL_BLOB_COPY};
      Set(CURLOPT_CAINFO_BLOB, &blob);
    }
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, &body);
    SetContent(request);
    if (const auto& credentials = request.basicAuthentication) {
      Set(CURLOPT_USERNAME, credentials->user.c_str());
      Set(CURLOPT_PASSWORD, credentials->password.c_str());
    }
    // Only queues the transfer; the bytes move when Poll calls curl_multi_perform.
    curl_multi_add_handle(multi, handle);
  }

  // The handle goes before the header list, because curl keeps a pointer to the list and does not
  // copy it.
  ~Transfer() {
    curl_multi_remove_handle(multi, handle);
    curl_easy_cleanup(handle);
    curl_slist_free_all(headers);
  }

  // Curl holds the address of body, so a transfer must stay where it was built.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  CURL* Handle() const { return handle; }

  // An HTTP error status such as 404 is still CURLE_OK here and arrives as an answer with its
  // body.
  void Finish(CURLcode result) {
    if (result != CURLE_OK) return done(HttpResponse::NoAnswer(curl_easy_strerror(result)));
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    done({.status = static_cast<int>(status), .body = std::move(body)});
  }

 private:
  static size_t Receive(char* bytes, size_t, size_t count, void* target) {
    auto& received = *static_cast<std::string*>(target);
    // Taking fewer bytes than were offered makes curl end the transfer with an error, so an answer
    // over 16,777,216 bytes becomes NoAnswer and not a shortened body.
    if (received.size() + count > kLargestAnswer) return 0;
    received.append(bytes, count);
    return count;
  }

  // Curl reads the value as a variadic argument of the option's own type, so numbers must be
  // passed as long: 1L, not 1.
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(handle, option, value);
  }

  void SetContent(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers) {
      headers = curl_slist_append(headers, (name + ": " + value).c_str());
    }
    Set(CURLOPT_HTTPHEADER, headers);
    if (request.method == "GET") return;
    // The size must be set before the body is copied; otherwise curl would measure the body up to
    // its first zero byte.
    Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    Set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    // Setting the body has already made this a POST; for a method such as PUT only the verb is
    // replaced.
    if (request.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }

  CURLM* multi;
  CURL* handle = curl_easy_init();
  curl_slist* headers = nullptr;
  std::string body;
  HttpCallback done;
};

class NetworkTransport final : public HttpTransport {
 public:
  explicit NetworkTransport(std::string trustedCertificates)
      : trustedCertificates(std::move(trustedCertificates)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }

  ~NetworkTransport() override {
    // The transfers must leave the multi handle before it is cleaned up; as a member, the list
    // would be destroyed only after this body.
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  void Start(const HttpRequest& request, HttpCallback done) override {
    transfers.emplace_back(multi, request, trustedCertificates, std::move(done));
  }

  void Poll() override {
    if (transfers.empty()) return;
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
      const auto transfer = std::ranges::find(transfers, message->easy_handle, &Transfer::Handle);
      if (message->msg != CURLMSG_DONE || transfer == transfers.end()) continue;
      // The message does not outlive the removal of its handle, so its result is used before the
      // erase.
      transfer->Finish(message->data.result);
      transfers.erase(transfer);
    }
  }

  void CancelAll() override { transfers.clear(); }

 private:
  std::string trustedCertificates;
  CURLM* multi = nullptr;
  std::list<Transfer> transfers;
};

}  // namespace

std::shared_ptr<HttpTransport> MakeNetworkTransport(std::string trustedCertificates) {
  return std::make_shared<NetworkTransport>(std::move(trustedCertificates));
}

}  // namespace holdout
