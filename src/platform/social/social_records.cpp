/*
 * Ties the plugin's JSON records to C++ structs, and turns them into dates and log text. Each
 * `Describe` pairs the JSON keys with members, so that a record can be filled from the plugin's
 * text; the GPGS types then copy what they need from it. Times stay in the records as raw
 * milliseconds and become a `DateTime` only on request.
 */
#include "platform/social/social_records.h"

#include "engine/content/fields.h"

namespace holdout {
namespace {

DateTime FromTimestamp(int64_t milliseconds) {
  return DateTime::UnixEpoch()
      .AddSeconds(milliseconds / 1000)
      .AddSeconds(milliseconds % 1000 / 1000.0);
}

}  // namespace

// The quoted names are keys of the plugin's JSON. A member can be renamed freely, but a changed
// key no longer matches what is sent.
void ZrNativeAchievement::Describe(Fields<ZrNativeAchievement>& fields) {
  fields.Add("id", &ZrNativeAchievement::id);
  fields.Add("name", &ZrNativeAchievement::name);
  fields.Add("description", &ZrNativeAchievement::description);
  fields.Add("xpValue", &ZrNativeAchievement::xpValue);
  fields.Add("state", &ZrNativeAchievement::state);
  fields.Add("type", &ZrNativeAchievement::type);
  fields.Add("lastUpdatedTimestamp", &ZrNativeAchievement::lastUpdatedTimestamp);
  fields.Add("currentSteps", &ZrNativeAchievement::currentSteps);
  fields.Add("totalSteps", &ZrNativeAchievement::totalSteps);
  fields.Add("revealedImageUri", &ZrNativeAchievement::revealedImageUri);
  fields.Add("unlockedImageUri", &ZrNativeAchievement::unlockedImageUri);
}

// A timestamp left at its default of 0 gives the start of 1970, not an empty date.
DateTime ZrNativeAchievement::LastReportedDate() const {
  return FromTimestamp(lastUpdatedTimestamp);
}

std::string ZrNativeAchievement::ToString() const {
  return fmt::format(
      "[ZrNativeAchievement] id={}, name={}, desc={}, xpValue={}, state={}, type={}, "
      "lastUpdatedTimestamp={}, steps={}/{}, revealedImageUri={}, unlockedImageUri={}",
      id, name, description, xpValue, EnumName(state), EnumName(type), lastUpdatedTimestamp,
      currentSteps, totalSteps, revealedImageUri, unlockedImageUri);
}

void ZrNativeScore::Describe(Fields<ZrNativeScore>& fields) {
  fields.Add("score", &ZrNativeScore::score);
  fields.Add("timestampMillis", &ZrNativeScore::timestampMillis);
  fields.Add("displayScore", &ZrNativeScore::displayScore);
  fields.Add("playerId", &ZrNativeScore::playerId);
  fields.Add("rank", &ZrNativeScore::rank);
}

DateTime ZrNativeScore::Date() const { return FromTimestamp(timestampMillis); }

std::string ZrNativeScore::ToString() const {
  return fmt::format(
      "[ZrNativeScore] score = {}, timestampMillis = {}, displayScore = {}, playerId = {}, rank = "
      "{}",
      score, timestampMillis, displayScore, playerId, rank);
}

// `name` and `displayName` are separate keys, and `ZrUserProfileGPGS` takes its user name from the
// second.
void ZrNativeUserProfile::Describe(Fields<ZrNativeUserProfile>& fields) {
  fields.Add("id", &ZrNativeUserProfile::id);
  fields.Add("name", &ZrNativeUserProfile::name);
  fields.Add("displayName", &ZrNativeUserProfile::displayName);
  fields.Add("title", &ZrNativeUserProfile::title);
  fields.Add("iconImageUri", &ZrNativeUserProfile::iconImageUri);
  fields.Add("hiResImageUri", &ZrNativeUserProfile::hiResImageUri);
}

std::string ZrNativeUserProfile::ToString() const {
  return fmt::format(
      "[ZrNativeUserProfile] id = {}, name = {}, displayName = {}, title = {}, iconImageUrl = {}, "
      "hiResImageUrl = {}",
      id, name, displayName, title, iconImageUri, hiResImageUri);
}

}  // namespace holdout
