/*
 * Binds each JSON field name to the struct member that holds it, with one Describe function per
 * message. In user_data_server.cpp, JsonConvert writes the bodies of posts from these structs and
 * reads the answers into them. The names are what the server sees, so a member may be renamed
 * while its string has to stay.
 */
#include "platform/privacy/user_data_messages.h"

#include "engine/content/fields.h"

namespace holdout {

void AcceptMessage::Describe(Fields<AcceptMessage>& fields) {
  fields.Add("appId", &AcceptMessage::appId);
  fields.Add("idfa", &AcceptMessage::idfa);
  fields.Add("idfv", &AcceptMessage::idfv);
  fields.Add("osType", &AcceptMessage::osType);
  fields.Add("targeting", &AcceptMessage::targeting);
}

void AcceptResponseMessage::Describe(Fields<AcceptResponseMessage>& fields) {
  fields.Add("appId", &AcceptResponseMessage::appId);
  fields.Add("id", &AcceptResponseMessage::id);
  fields.Add("idfv", &AcceptResponseMessage::idfv);
  fields.Add("status", &AcceptResponseMessage::status);
  fields.Add("targeting", &AcceptResponseMessage::targeting);
}

void AddIDFAMessage::Describe(Fields<AddIDFAMessage>& fields) {
  fields.Add("appId", &AddIDFAMessage::appId);
  fields.Add("idfa", &AddIDFAMessage::idfa);
  fields.Add("userId", &AddIDFAMessage::userId);
}

void AddFirebaseIdMessage::Describe(Fields<AddFirebaseIdMessage>& fields) {
  fields.Add("firebaseId", &AddFirebaseIdMessage::firebaseId);
  fields.Add("userId", &AddFirebaseIdMessage::userId);
}

// No user id is read here: the id is part of the request's path, and the answer carries only the
// state.
void CheckUserStateResponseMessage::Describe(Fields<CheckUserStateResponseMessage>& fields) {
  fields.Add("targeting", &CheckUserStateResponseMessage::targeting);
  fields.Add("userStatus", &CheckUserStateResponseMessage::userStatus);
}

}  // namespace holdout
