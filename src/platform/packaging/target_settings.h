#pragma once

#include <string>

#include "core/singletons/scriptable_singleton.h"

namespace holdout {

template <class T>
class Fields;

/// Which edition of the game this is, and what it is called.
struct TargetSettings : ScriptableSingleton<TargetSettings> {
  enum class TargetType { F2P = 1, AdFree = 2 };

  static void Describe(Fields<TargetSettings>& fields);

  static bool IsAdFree() { return Instance().applicationType == TargetType::AdFree; }
  static std::string TargetApplicationIdentifier() { return Instance().applicationIdentifier; }
  static std::string TargetApplicationName() { return Instance().applicationName; }
  static std::string TargetApplicationCompany() { return Instance().applicationCompany; }
  static std::string TargetOmniProjectID() { return Instance().omniProjectID; }
  static std::string VersionName() { return Instance().versionName; }

  TargetType applicationType = TargetType::F2P;
  std::string applicationIdentifier;
  std::string applicationName;
  std::string applicationCompany;
  std::string omniProjectID;
  std::string versionName = "1.0";
};

/// Ids derived from the application identifier, such as "org.studio.game".
class BundlePrefix {
 public:
  static std::string BundleID() { return TargetSettings::TargetApplicationIdentifier(); }
  /// "org.studio", or empty for an identifier of another form.
  static std::string BundleCompanyID();
  /// "game", likewise.
  static std::string BundleAppID();
  static std::string PrefixBundleID() { return BundleID() + "."; }
  static std::string PrefixLeaderboardID() { return PrefixBundleID() + "gc.lb."; }
  static std::string PrefixAchievementID() { return PrefixBundleID() + "gc.ach."; }
};

}  // namespace holdout
