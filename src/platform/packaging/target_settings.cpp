/*
 * Splits the application identifier at its second dot into a company part and an app part. Both
 * parts come from the current target settings on each call.
 */
#include "platform/packaging/target_settings.h"

#include "engine/content/fields.h"

namespace holdout {
namespace {

std::optional<size_t> SecondDot(std::string_view identifier) {
  const size_t first = identifier.find('.');
  // Needs a non-empty first part and two dots. "org.studio.game" gives 10, while "org.studio" and
  // ".studio.game" give nothing.
  if (first == 0 || first == identifier.npos) return std::nullopt;
  const size_t second = identifier.find('.', first + 1);
  return second == identifier.npos ? std::nullopt : std::optional(second);
}

}  // namespace

void TargetSettings::Describe(Fields<TargetSettings>& fields) {
  fields.Add("applicationType", &TargetSettings::applicationType);
  fields.Add("applicationIdentifier", &TargetSettings::applicationIdentifier);
  fields.Add("applicationName", &TargetSettings::applicationName);
  fields.Add("applicationCompany", &TargetSettings::applicationCompany);
  fields.Add("omniProjectID", &TargetSettings::omniProjectID);
  fields.Add("versionName", &TargetSettings::versionName);
}

std::string BundlePrefix::BundleCompanyID() {
  // The identifier is a temporary string, so SecondDot returns a position and not a view, which
  // would dangle after this line.
  const auto dot = SecondDot(BundleID());
  return dot ? BundleID().substr(0, *dot) : "";
}

std::string BundlePrefix::BundleAppID() {
  const auto dot = SecondDot(BundleID());
  // Everything after the second dot is kept, further dots included: "org.studio.game.beta" gives
  // "game.beta".
  return dot ? BundleID().substr(*dot + 1) : "";
}

}  // namespace holdout
