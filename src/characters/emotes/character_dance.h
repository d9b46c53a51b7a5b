#pragma once

#include <memory>
#include <string>

#include "characters/character_component.h"
#include "characters/emotes/emote_types.h"
#include "engine/content/table.h"

namespace holdout {

/// The animation trigger of each dance.
struct DanceSettings {
  using DanceType = holdout::DanceType;

  static void Describe(Fields<DanceSettings>& fields);

  /// The animation trigger, or null for a dance without one.
  const std::string* GetDanceByType(DanceType type) const { return danceTypes.Find(type); }

  Table<DanceType, std::string> danceTypes;
};

/// What dancing by choice and dancing by force have in common.
class CharacterDanceBase : public CharacterComponent {
 public:
  static void Describe(Fields<CharacterDanceBase>& fields);

  bool IsDancing() const { return isDancing; }
  void StopDance();

 protected:
  void BeginDance(DanceType type);

 private:
  std::shared_ptr<DanceSettings> danceSettings;

  bool isDancing = false;
};

/// A dance on request. Walking or aiming ends it.
class CharacterDance final : public CharacterDanceBase {
 public:
  /// Ignored while walking, aiming or already dancing.
  void TryToDance(DanceType danceType);

  void CustomUpdate(float deltaTime) override;

 private:
  bool canDance = false;
};

/// A random dance that the character cannot stop, and during which it cannot attack.
class CharacterForcedDance final : public CharacterDanceBase {
 public:
  void StartDance();
};

}  // namespace holdout
