#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/desktop/modal_panel.h"
#include "engine/system/device_plugin.h"

namespace holdout {

class Label;

/// Takes the place of the phone's dialog: a title, a message and up to three buttons.
class NativePopupPanel final : public ModalPanel {
 public:
  struct Request {
    std::string title;
    std::string message;
    bool isCancelable = false;
    PluginTexts labels;  ///< Positive, negative, neutral; a null is no button.
    bool isBoldAcceptButton = false;
    std::function<void(int slot)> onButton;
  };

  static void Describe(Fields<NativePopupPanel>& fields);

  static void Show(Request request);

 private:
  void AddButton(int slot, const std::string& text, const SceneObject& look);
  void Choose(int slot);
  void OnClose() { Destroy(Object()); }

  Ref<Label> title;
  Ref<Label> message;
  Ref<SceneObject> closeButton;
  Ref<SceneObject> buttonRow;
  Ref<SceneObject> plainButton;
  Ref<SceneObject> boldButton;

  std::function<void(int)> onButton;
};

}  // namespace holdout
