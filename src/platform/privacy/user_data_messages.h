/*
 * Declares the bodies exchanged with the user-data server as plain structs, each with a Describe
 * function that lists its members for the JSON reader and writer.
 */
#pragma once

#include <string>

namespace holdout {

template <class T>
class Fields;

// What the game and the user-data server say to each other, as JSON.

struct AcceptMessage {
  static void Describe(Fields<AcceptMessage>& fields);

  std::string appId;
  std::string idfa;
  std::string idfv;
  std::string osType;
  bool targeting = false;
};

struct AcceptResponseMessage {
  static void Describe(Fields<AcceptResponseMessage>& fields);

  std::string appId;
  std::string id;
  std::string idfv;
  std::string status;
  bool targeting = false;
};

// PostIdfa fills this by position and the members share one type, so swapping two of them would
// still compile and send the values under the wrong names.
struct AddIDFAMessage {
  static void Describe(Fields<AddIDFAMessage>& fields);

  std::string appId;
  std::string idfa;
  std::string userId;
};

struct AddFirebaseIdMessage {
  static void Describe(Fields<AddFirebaseIdMessage>& fields);

  std::string firebaseId;
  std::string userId;
};

struct CheckUserStateResponseMessage {
  static void Describe(Fields<CheckUserStateResponseMessage>& fields);

  bool targeting = false;
  std::string userStatus;
};

}  // namespace holdout
