/*
 * Switches the shared backdrop between full opacity and a set alpha, without showing or hiding the
 * screen itself.
 */
#include "gui/framework/background_screen.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"

namespace holdout {

void BackgroundScreen::Describe(Fields<BackgroundScreen>& fields) {
  BaseScreen::Describe(fields);
  // SetState uses the image without a check.
  fields.Add("backgroundImage", &BackgroundScreen::backgroundImage).Required();
  fields.Add("transparentBackgroundAlpha", &BackgroundScreen::transparentBackgroundAlpha);
}

void BackgroundScreen::SetState(State state) {
  backgroundImage->SetAlpha(state == State::OpaqueBackground ? 1 : transparentBackgroundAlpha);
}

}  // namespace holdout
