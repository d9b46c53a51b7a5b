/*
 * Gives a character one of two ring sprites and shows or hides the object that carries it.
 */
#include "characters/widgets/character_ground_circle.h"

#include "engine/content/fields.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/renderers/sprite_renderer.h"

namespace holdout {

void CharacterGroundCircle::Describe(Fields<CharacterGroundCircle>& fields) {
  fields.Add("myCircle", &CharacterGroundCircle::myCircle).Required();
  fields.Add("othersCircle", &CharacterGroundCircle::othersCircle).Required();
  fields.Add("image", &CharacterGroundCircle::image).Required();
}

void CharacterGroundCircle::SetSprite(bool isMineAndNotAI) {
  image->SetSprite(isMineAndNotAI ? myCircle : othersCircle);
}

// Leaves the sprite alone, so the ring comes back with the one last chosen by `SetSprite`.
void CharacterGroundCircle::SetActive(bool isActive) { image->Object().SetActive(isActive); }

}  // namespace holdout
