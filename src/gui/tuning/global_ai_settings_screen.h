#pragma once

#include <string>
#include <vector>

#include "gui/framework/base_screen.h"

namespace holdout {

class GlobalSettingsScreenField;
class Label;

/// Edits the fields of settings assets in the running game, for tuning the bots. Nothing is saved.
class GlobalAISettingsScreen final : public BaseScreen {
 public:
  static void Describe(Fields<GlobalAISettingsScreen>& fields);

  void Show(bool animated, CloseCallback onClose) override;
  void UpdateValues();

 private:
  void OnStart() override;
  void OnCrossButtonPressed() { Hide(true); }
  void OnApplyButtonPressed();

  void AddRows(const std::string& assetPath);

  Ref<GlobalSettingsScreenField> fieldPrefab;
  Ref<SceneObject> fieldSpawnParent;
  Ref<Label> settingsLabelPrefab;
  std::vector<std::string> settingsList;  ///< Paths below content/settings.

  std::vector<Ref<GlobalSettingsScreenField>> rows;
};

}  // namespace holdout
