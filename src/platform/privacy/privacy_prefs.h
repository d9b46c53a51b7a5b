#pragma once

#include <string>
#include <string_view>

#include "core/storage/custom_player_prefs.h"

namespace holdout {

/// The consent flow's progress, as it stands in the preferences.
struct PrivacyPrefs {
  struct Flag {
    bool Get() const { return CustomPlayerPrefs::GetBool(key, defaultValue); }
    void Set(bool value) const { CustomPlayerPrefs::SetBool(key, value); }

    std::string_view key;
    bool defaultValue;
  };

  struct Text {
    std::string Get() const { return CustomPlayerPrefs::GetString(key); }
    void Set(std::string_view value) const { CustomPlayerPrefs::SetString(key, value); }

    std::string_view key;
  };

  /// How often something happened that analytics has not heard of yet. The key is the event's name.
  struct Counter {
    void Raise() const { CustomPlayerPrefs::SetInt(key, CustomPlayerPrefs::GetInt(key) + 1); }

    std::string_view key;
  };

  static constexpr Flag kWasPrivacyPopupsShown{"was_privacy_popups_shown", false};
  static constexpr Flag kWasPersonalDataDeleted{"was_personal_data_deleted", false};
  static constexpr Flag kIsUserConsentAvailable{"is_user_consent_available", true};
  static constexpr Flag kWasIdfaSavedOnServer{"was_idfa_saved_on_server", false};
  static constexpr Flag kIsLastPositionInEurope{"is_last_position_in_europe", true};

  static constexpr Text kUserId{"user_id_gdpr"};
  static constexpr Text kSavedIdfa{"saved_idfa"};
  static constexpr Text kSavedFirebaseId{"saved_firebase_id"};

  static constexpr Counter kTermsShow{"terms_of_use_popup_show"};
  static constexpr Counter kTermsAccept{"terms_of_use_popup_accept"};
  static constexpr Counter kTermsDetails{"terms_of_use_popup_details"};
  static constexpr Counter kConsentShow{"consent_popup_show"};
  static constexpr Counter kConsentAccept{"consent_popup_accept"};
  static constexpr Counter kConsentDeny{"consent_popup_deny"};
  static constexpr Counter kCounters[] = {kTermsShow,   kTermsAccept,   kTermsDetails,
                                          kConsentShow, kConsentAccept, kConsentDeny};

  /// Deletes every preference of the game but the flags and texts above.
  static void DeleteEverythingElse();
};

}  // namespace holdout
