#include "core/assets/www.h"

#include "core/assets/path_utils.h"
#include "engine/content/content.h"
#include "engine/system/net/http.h"
#include "engine/system/storage/files.h"
#include "engine/system/time.h"

namespace holdout {
namespace {

bool RemovePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::optional<std::string> ReadAddress(std::string_view address) {
  RemovePrefix(address, "jar:");
  if (!RemovePrefix(address, "file://")) return std::nullopt;
  if (!RemovePrefix(address, PathUtils::GetDataRoot() + "/")) return Files::Read(address);
  try {
    return Content::ReadFile(address);
  } catch (const ContentError&) {
    return std::nullopt;
  }
}

}  // namespace

WWW::WWW(std::string address) : url(std::move(address)), startFrame(Time::Frame()) {
  if (url.starts_with("http://") || url.starts_with("https://"))
    download = Http::Send({.url = url});
}

bool WWW::IsDone() {
  if (!isDone && !download && Time::Frame() != startFrame) ReadFile();
  if (!isDone && download && download->isDone) {
    const HttpResponse& response = download->response;
    isDone = true;
    bytes = response.body;
    if (!response.IsSuccess()) {
      error =
          response.HasAnswer() ? std::to_string(response.status) : "No answer " + response.error;
    }
  }
  return isDone;
}

void WWW::Wait() {
  if (!IsDone()) ReadFile();
}

void WWW::ReadFile() {
  isDone = true;
  if (std::optional<std::string> read = ReadAddress(url)) {
    bytes = std::move(*read);
  } else {
    error = "Cannot read " + url;
  }
}

}  // namespace holdout
