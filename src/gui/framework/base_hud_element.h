#pragma once

#include "core/behaviour/base_behaviour.h"
#include "gui/framework/hud_element_type.h"

namespace holdout {

class GUIManager;

/// A part of the match's HUD. It is made on first use and kept from match to match.
class BaseHUDElement : public BaseBehaviour {
 public:
  static void Describe(Fields<BaseHUDElement>& fields);

  HUDElementType Type() const { return elementType; }
  /// Between `Show` and `Hide`.
  bool IsActive() const { return isActive; }

  void Initialize(GUIManager& manager);
  virtual void Show(bool animated);
  virtual void Hide(bool animated);

 protected:
  GUIManager& ManagerInstance() const { return *managerInstance; }

 private:
  HUDElementType elementType = HUDElementType::None;

  bool isActive = false;
  Ref<GUIManager> managerInstance;
};

}  // namespace holdout
