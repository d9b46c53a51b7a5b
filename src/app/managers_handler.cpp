/*
 * Starts the managers and outside services when the scene does. Describe binds the list from
 * content, and OnStart creates the entries in list order, so that order decides which manager may
 * rely on another.
 */
#include "app/managers_handler.h"

#include "core/singletons/base_manager.h"
#include "engine/content/fields.h"
#include "platform/privacy/zr_privacy_manager.h"
#include "platform/sdk/zr_appsflyer_manager.h"
#include "platform/sdk/zr_facebook_manager.h"
#include "platform/sdk/zr_firebase_manager.h"
#include "platform/sdk/zr_tapdaq_manager.h"
#include "platform/sdk/zr_tenjin_manager.h"

namespace holdout {

void ManagerData::Describe(Fields<ManagerData>& fields) {
  // Required because OnStart dereferences it without a check; the other two fields may be left
  // out.
  fields.Add("managerPrefab", &ManagerData::managerPrefab).Required();
  fields.Add("root", &ManagerData::root);
  fields.Add("sceneBaseObject", &ManagerData::sceneBaseObject);
}

void ManagersHandler::Describe(Fields<ManagersHandler>& fields) {
  fields.Add("managersDatas", &ManagersHandler::managersDatas);
}

void ManagersHandler::OnStart() {
  // A bridge that is initialised before it has heard about consent quits the game.
  ZrPrivacyManager::Instance().SetUserConsent(true);

  for (const ManagerData& data : managersDatas) {
    Component& created = Instantiate(*data.managerPrefab, kZero, kNoRotation, data.root);
    // A prefab without this interface is still created, but gets no Initialize call.
    if (auto* manager = dynamic_cast<IBaseManagerInterface*>(&created)) {
      manager->Initialize(data.sceneBaseObject);
    }
  }

  // These start after the loop, so a manager's Initialize cannot count on them being ready.
  ZrTapdaqManager::Initialize();
  ZrFacebookManager::Initialize();
  ZrAppsflyerManager::Initialize();
  ZrTenjinManager::Initialize();
  ZrFirebaseManager::Initialize();
}

}  // namespace holdout
