/*
 * Lists the fields of several settings assets as rows that can be edited on screen. OnStart loads
 * each listed asset and creates a heading and its rows. Show copies the assets' values into the
 * rows, and the apply button copies the rows back before it hides the screen.
 */
#include "gui/tuning/global_ai_settings_screen.h"

#include "engine/content/fields.h"
#include "engine/ui/label.h"
#include "gui/tuning/global_settings_screen_field.h"

namespace holdout {
namespace {

/// A settings file names its class, unless it is named after it.
Content::AnyObject LoadSettings(const std::string& path) {
  const DataNode* named = Content::ReadJson("settings/" + path + ".json").Find("type");
  const TypeInfo* type = TypeRegistry::Current().Find(named != nullptr ? named->AsString() : path);
  // A wrong entry in the settings list thus ends OnStart with an error, and the entries after it
  // get no rows.
  if (type == nullptr) throw ContentError("The settings \"" + path + "\" are of no known type");
  return Content::LoadDescribed(*type, "settings", path);
}

}  // namespace

void GlobalAISettingsScreen::Describe(Fields<GlobalAISettingsScreen>& fields) {
  BaseScreen::Describe(fields);
  fields.Add("fieldPrefab", &GlobalAISettingsScreen::fieldPrefab).Required();
  fields.Add("fieldSpawnParent", &GlobalAISettingsScreen::fieldSpawnParent).Required();
  fields.Add("settingsLabelPrefab", &GlobalAISettingsScreen::settingsLabelPrefab).Required();
  fields.Add("settingsList", &GlobalAISettingsScreen::settingsList);
  fields.Handler("OnCrossButtonPressed", &GlobalAISettingsScreen::OnCrossButtonPressed);
  fields.Handler("OnApplyButtonPressed", &GlobalAISettingsScreen::OnApplyButtonPressed);
}

void GlobalAISettingsScreen::OnStart() {
  Object().SetAsLastSibling();
  for (const std::string& assetPath : settingsList) AddRows(assetPath);
}

void GlobalAISettingsScreen::Show(bool animated, CloseCallback onClose) {
  BaseScreen::Show(animated, std::move(onClose));
  // Drops edits that were typed earlier but not applied. On a showing before OnStart there are no
  // rows yet; each is filled by its own Init.
  for (GlobalSettingsScreenField* row : rows) row->Refresh();
}

void GlobalAISettingsScreen::UpdateValues() {
  for (GlobalSettingsScreenField* row : rows) row->SetValue();
}

void GlobalAISettingsScreen::OnApplyButtonPressed() {
  UpdateValues();
  Hide(true);
}

void GlobalAISettingsScreen::AddRows(const std::string& assetPath) {
  const Content::AnyObject asset = LoadSettings(assetPath);
  Instantiate(*settingsLabelPrefab, fieldSpawnParent).SetText(assetPath);
  // The row keeps the address of the field, so this must stay a reference into the type's own
  // list; a copy would be gone after the pass.
  for (const FieldInfo& field : asset.type->fields) {
    GlobalSettingsScreenField& row = Instantiate(*fieldPrefab, fieldSpawnParent);
    // The row takes a share in the loaded object, which therefore outlives the local asset.
    row.Init(field, asset.object);
    rows.emplace_back(row);
  }
}

}  // namespace holdout
