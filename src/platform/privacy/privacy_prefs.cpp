/*
 * Wipes the stored preferences except for a fixed list, by reading those first and writing them
 * back afterwards.
 */
#include "platform/privacy/privacy_prefs.h"

#include <tuple>

namespace holdout {
namespace {

template <class... Pref>
void DeleteAllBut(Pref... kept) {
  // Must come before DeleteAll, and holds copies of the values.
  const std::tuple values(kept.Get()...);
  CustomPlayerPrefs::DeleteAll();
  std::apply([&](const auto&... value) { (kept.Set(value), ...); }, values);
}

}  // namespace

void PrivacyPrefs::DeleteEverythingElse() {
  // A preference that should survive the wipe must be named here.
  DeleteAllBut(kUserId, kSavedIdfa, kSavedFirebaseId, kWasPersonalDataDeleted,
               kWasPrivacyPopupsShown, kIsUserConsentAvailable, kWasIdfaSavedOnServer,
               kIsLastPositionInEurope);
}

}  // namespace holdout
