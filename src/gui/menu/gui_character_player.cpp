/*
 * Moves a rigid body to its anchor's pose on each physics step, for as long as lifetime is 0.
 */
#include "gui/menu/gui_character_player.h"

#include "engine/content/fields.h"
#include "engine/physics/rigid_body.h"
#include "engine/system/time.h"

namespace holdout {

void GUICharacterPlayer::Describe(Fields<GUICharacterPlayer>& fields) {
  fields.Add("rigidBody", &GUICharacterPlayer::rigidBody).Required();
  fields.Add("anchor", &GUICharacterPlayer::anchor).Required();
  fields.Add("lifetime", &GUICharacterPlayer::lifetime);
}

void GUICharacterPlayer::OnCreate() { Object().SetActive(false); }

void GUICharacterPlayer::OnPhysicsStep() {
  // Exactly 0 is the flag. Time is added only to other values, so holding on never ends by itself.
  if (lifetime != 0) {
    lifetime += Time::FixedDelta();
    return;
  }
  rigidBody->MovePosition(anchor->Position());
  rigidBody->MoveRotation(anchor->Rotation());
}

}  // namespace holdout
