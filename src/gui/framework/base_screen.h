#pragma once

#include <functional>

#include "core/behaviour/base_behaviour.h"
#include "gui/framework/screen_type.h"

namespace holdout {

class GUIManager;

/// A full screen or a popup. Ask the `GUIManager` for one by its type; do not keep it.
class BaseScreen : public BaseBehaviour {
 public:
  using CloseCallback = std::function<void(BaseScreen&)>;

  static void Describe(Fields<BaseScreen>& fields);

  ScreenType Type() const { return screenType; }

  void Initialize(GUIManager& manager);
  /// The callback is kept until the next `Show`, and called by every `Hide` until then.
  virtual void Show(bool animated, CloseCallback onClose);
  /// Also writes the save file.
  virtual void Hide(bool animated);

 protected:
  GUIManager& ManagerInstance() const { return *managerInstance; }

 private:
  ScreenType screenType = ScreenType::None;

  CloseCallback closeCallback;
  Ref<GUIManager> managerInstance;
};

}  // namespace holdout
