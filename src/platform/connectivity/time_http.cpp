#include "platform/connectivity/time_http.h"

#include "core/json/json_convert.h"
#include "engine/system/log.h"
#include "engine/system/net/http.h"
#include "platform/connectivity/http_manager.h"

namespace holdout {
namespace {

HttpResponse LocalTimeAnswer() {
  return {.status = 200,
          .body = JsonConvert::SerializeObject(DateTime::UtcNow().ToString(TimeHTTP::TIME_FORMAT))};
}

std::optional<DateTime> ReadTime(std::string_view body) {
  const auto text = JsonConvert::DeserializeObject<std::string>(body);
  if (!text || text->size() != TimeHTTP::TIME_FORMAT.size()) return std::nullopt;
  // Read without its Z, the time can be written back to see that the form was exact.
  const auto utc = DateTime::TryParse(text->substr(0, text->size() - 1));
  if (!utc || utc->ToString(TimeHTTP::TIME_FORMAT) != *text) return std::nullopt;
  return utc->WithKind(DateTimeKind::Utc);
}

constexpr std::string_view kSecureScheme = "https://";

}  // namespace

void TimeServiceSettings::Describe(Fields<TimeServiceSettings>& fields) {
  fields.Add("baseAddress", &TimeServiceSettings::baseAddress);
}

void TimeHTTP::Describe(Fields<TimeHTTP>& fields) {
  fields.Add("intervalOfConnectionChecking", &TimeHTTP::intervalOfConnectionChecking);
}

void TimeHTTP::OnStart() { GetTime(false); }

void TimeHTTP::OnUpdate() {
  currentGlobalTime = currentGlobalTime.AddSeconds(CustomDeltaTime());
  currentTime += CustomDeltaTime();
  if (currentTime <= intervalOfConnectionChecking) return;
  GetTime(true);
  currentTime = 0;
}

void TimeHTTP::OnFocus(bool focused) {
  if (focused) GetTime(false);
}

void TimeHTTP::GetTime(bool isOnlyCheckConnection) {
  HttpCallback done = [self = Ref(this), isOnlyCheckConnection](const HttpResponse& response) {
    if (self) self->Receive(response, isOnlyCheckConnection);
  };
  const std::string& address = TimeServiceSettings::Instance().baseAddress;
  if (address.empty()) return Http::AnswerLater(LocalTimeAnswer(), std::move(done));
  // The clock times the chests and the daily reset, so anyone on the way of a plain answer could
  // move them: such a service is not asked, and the device answers for it.
  if (!address.starts_with(kSecureScheme)) {
    if (!hasWarnedOfAddress) {
      Log::Warning("The time service is not reached over https, so the device's clock is kept: {}",
                   address);
    }
    hasWarnedOfAddress = true;
    return Http::AnswerLater(LocalTimeAnswer(), std::move(done));
  }
  Http::Send({.url = address + std::string(TIME_HTTP), .isSecureOnly = true}, std::move(done));
}

void TimeHTTP::Receive(const HttpResponse& response, bool isOnlyCheckConnection) {
  const auto serverTime = response.HasAnswer() ? ReadTime(response.body) : std::nullopt;
  // Nonsense is dropped, except at first: stored chests wait for a time, and the device's will do.
  const bool isAwaited = !isClockSet || (!isOnlyCheckConnection && !wasDelivered);
  if (response.HasAnswer() && !serverTime && !isAwaited) return;

  currentGlobalTime = serverTime.value_or(DateTime::UtcNow());
  isClockSet = true;
  HttpManager& manager = HttpManager::Instance();
  manager.SetIsInternetAvaliable(serverTime.has_value());
  if (isOnlyCheckConnection) return;
  wasDelivered = true;
  manager.UpdateTime(currentGlobalTime);
}

}  // namespace holdout
