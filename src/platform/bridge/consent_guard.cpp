/*
 * Initialization is allowed once `Specify` has set the flag, and nothing in the class clears it
 * again.
 */
#include "platform/bridge/consent_guard.h"

#include "engine/application.h"

namespace holdout {

bool ConsentGuard::MayInitialize() const {
  if (isConsentSpecified) return true;
  Log::Error("You should call SetUserConsent method before Initialize!");
  Application::Current().Quit();
  return false;
}

}  // namespace holdout
