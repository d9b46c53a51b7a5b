/*
 * Holds the texts that name AppsFlyer events and their parameters, so that callers need not spell
 * them out. An event text goes to ZrAppsflyerManager as the event name, while a parameter text is
 * the key of an entry in the list sent with it. The constants are static constexpr members, so
 * they need no object and no definition elsewhere. Only the text leaves the program: a constant
 * can be renamed freely within the code, but a changed text is a different name to the service.
 */
#pragma once

namespace holdout {

/// The event and parameter names that the attribution service knows.
struct ZrAppsflyerEvents {
  // Events
  static constexpr char LEVEL_ACHIEVED[] = "af_level_achieved";
  static constexpr char ADD_PAYMENT_INFO[] = "af_add_payment_info";
  static constexpr char ADD_TO_CART[] = "af_add_to_cart";
  // The text writes wishlist as one word, unlike the constant.
  static constexpr char ADD_TO_WISH_LIST[] = "af_add_to_wishlist";
  static constexpr char COMPLETE_REGISTRATION[] = "af_complete_registration";
  static constexpr char TUTORIAL_COMPLETION[] = "af_tutorial_completion";
  static constexpr char INITIATED_CHECKOUT[] = "af_initiated_checkout";
  // Usually sent with REVENUE and CURRENCY, so that the service can count the income.
  static constexpr char PURCHASE[] = "af_purchase";
  static constexpr char RATE[] = "af_rate";
  static constexpr char SEARCH[] = "af_search";
  // The text is plural though the constant is singular, so do not derive one from the other.
  static constexpr char SPENT_CREDIT[] = "af_spent_credits";
  static constexpr char ACHIEVEMENT_UNLOCKED[] = "af_achievement_unlocked";
  static constexpr char CONTENT_VIEW[] = "af_content_view";
  static constexpr char TRAVEL_BOOKING[] = "af_travel_booking";
  static constexpr char SHARE[] = "af_share";
  static constexpr char INVITE[] = "af_invite";
  static constexpr char LOGIN[] = "af_login";
  static constexpr char RE_ENGAGE[] = "af_re_engage";
  static constexpr char UPDATE[] = "af_update";
  static constexpr char OPENED_FROM_PUSH_NOTIFICATION[] = "af_opened_from_push_notification";
  static constexpr char LOCATION_CHANGED[] = "af_location_changed";
  static constexpr char LOCATION_COORDINATES[] = "af_location_coordinates";
  static constexpr char ORDER_ID[] = "af_order_id";

  // Parameters
  static constexpr char LEVEL[] = "af_level";
  static constexpr char SCORE[] = "af_score";
  static constexpr char SUCCESS[] = "af_success";
  // Describes the item; AppsFlyer does not add it to revenue. Use REVENUE for that.
  static constexpr char PRICE[] = "af_price";
  static constexpr char CONTENT_TYPE[] = "af_content_type";
  static constexpr char CONTENT_ID[] = "af_content_id";
  static constexpr char CONTENT_LIST[] = "af_content_list";
  // A three-letter ISO 4217 code such as "USD", telling the service how to read REVENUE.
  static constexpr char CURRENCY[] = "af_currency";
  static constexpr char QUANTITY[] = "af_quantity";
  static constexpr char REGSITRATION_METHOD[] = "af_registration_method";
  static constexpr char PAYMENT_INFO_AVAILIBLE[] = "af_payment_info_available";
  static constexpr char MAX_RATING_VALUE[] = "af_max_rating_value";
  static constexpr char RATING_VALUE[] = "af_rating_value";
  static constexpr char SEARCH_STRING[] = "af_search_string";
  static constexpr char DATE_A[] = "af_date_a";
  static constexpr char DATE_B[] = "af_date_b";
  static constexpr char DESTINATION_A[] = "af_destination_a";
  static constexpr char DESTINATION_B[] = "af_destination_b";
  static constexpr char DESCRIPTION[] = "af_description";
  // The capitals matter to C++ as well, since class in lower case is a reserved word.
  static constexpr char CLASS[] = "af_class";
  static constexpr char EVENT_START[] = "af_event_start";
  static constexpr char EVENT_END[] = "af_event_end";
  // The coordinates use the short texts af_lat and af_long, not the full words of their constants.
  static constexpr char LATITUDE[] = "af_lat";
  static constexpr char LONGTITUDE[] = "af_long";
  static constexpr char CUSTOMER_USER_ID[] = "af_customer_user_id";
  static constexpr char VALIDATED[] = "af_validated";
  // The parameter that AppsFlyer sums as income.
  static constexpr char REVENUE[] = "af_revenue";
  static constexpr char RECEIPT_ID[] = "af_receipt_id";
  // ZrAppsflyerManager::LogEvent puts its single value under this key, so changing the text also
  // changes what those events carry.
  static constexpr char PARAM_1[] = "af_param_1";
  static constexpr char PARAM_2[] = "af_param_2";
  static constexpr char PARAM_3[] = "af_param_3";
  static constexpr char PARAM_4[] = "af_param_4";
  static constexpr char PARAM_5[] = "af_param_5";
  static constexpr char PARAM_6[] = "af_param_6";
  static constexpr char PARAM_7[] = "af_param_7";
  static constexpr char PARAM_8[] = "af_param_8";
  static constexpr char PARAM_9[] = "af_param_9";
  static constexpr char PARAM_10[] = "af_param_10";
};

}  // namespace holdout
