#pragma once

#include "characters/character_type.h"
#include "engine/content/table.h"
#include "engine/scene/component.h"

namespace holdout {

class GUICharacter;

/// The place on the main menu where the chosen fighter stands.
class PlayerPanelScreen final : public Component {
 public:
  static void Describe(Fields<PlayerPanelScreen>& fields);

  CharacterType CurrentCharacter() const { return currentCharacter; }
  void SetCurrentCharacter(CharacterType type);
  /// The model that was shown last; null before the first.
  GUICharacter* GetGUICharacter() const;

 private:
  void OnStart() override;
  void OnEnable() override;

  Ref<SceneObject> playerAnchor;

  CharacterType currentCharacter = CharacterType::None;
  Table<CharacterType, Ref<GUICharacter>> guiCharacters;
  Ref<GUICharacter> guiCharacter;
};

}  // namespace holdout
