#pragma once

#include <memory>

#include "core/singletons/base_manager.h"

namespace holdout {

class CameraZoneEffect;
class CardsChestController;
class CharactersSettingsHandler;
class InputHandlersController;
class LocalRoom;
class WeaponsController;

/// Takes the game from its first frame to the main menu, and starts and stops matches.
class GameManager final : public BaseManager<GameManager> {
 public:
  static void Describe(Fields<GameManager>& fields);

  void Initialize(ManagerBaseObject* baseObject) override;

  /// The caller hides the main menu first.
  void StartGame(int locationIdx);
  /// Shows no screen: that is left to the caller. The room is gone by the end of the frame.
  void StopGame();

  /// The running match, or null.
  LocalRoom* Room() const { return currentRoom; }

  InputHandlersController& GetInputHandlersController() const { return *inputHandlersController; }
  CharactersSettingsHandler& GetCharactersSettingsHandler() const {
    return *charactersSettingsHandler;
  }
  WeaponsController& GetWeaponsController();

  /// The overlay for a hit taken at low health.
  CameraZoneEffect& ZoneEffect() const { return *zoneEffect; }
  /// The overlay for hiding in a bush.
  CameraZoneEffect& HiddenEffect() const { return *hiddenEffect; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void OnQuit() override;

  void DrawDebugGUI();
  void DrawCharacterList(const Rect& below);

  Ref<InputHandlersController> inputHandlersController;
  std::shared_ptr<CharactersSettingsHandler> charactersSettingsHandler;
  Ref<WeaponsController> weaponsControllerPrefab;
  Ref<LocalRoom> room;  ///< The template.
  Ref<CameraZoneEffect> cameraZoneEffectPrefab;
  Ref<CameraZoneEffect> cameraHiddenEffectPrefab;
  Ref<CardsChestController> cardsChestController;

  Ref<WeaponsController> weaponsController;
  Ref<LocalRoom> currentRoom;
  Ref<CameraZoneEffect> zoneEffect;
  Ref<CameraZoneEffect> hiddenEffect;
  bool showGUICharacter = false;
  Vec2 scrollCharacterPosition{0, 0};
};

}  // namespace holdout
