#pragma once

#include <optional>
#include <string>

#include "core/utility/serializable_dictionary.h"
#include "gui/badges/gui_notification.h"
#include "progression/chests/chest_type.h"
#include "progression/chests/views/base_chest.h"

namespace holdout {

class Image;

/// A chest that is earned and then opened on the spot: on the quests' bar, or on the VIP screen.
class DailyChest final : public BaseChest, public IGUINotificationSupported {
 public:
  enum class ChestState { Locked = 0, Unlocked = 1, Opened = 2, Unavailable = 3 };

  static void Describe(Fields<DailyChest>& fields);

  /// Binds its badge, if it has one.
  void Initialize();
  ChestState State() const { return state; }
  void SetState(ChestState value);
  ChestType GetChestType() const { return chestType; }
  /// Only quest chests and VIP chests have one.
  std::optional<std::string> AnalyticsName() const;

  /// Grants the contents and shows them.
  void Open();
  void OnChestClick() override;
  int GetNotificationID() const override { return static_cast<int>(chestType); }

 private:
  void UpdateBadge();

  // Each of these is optional.
  Ref<SceneObject> defaultRoot;
  Ref<SceneObject> openedRoot;
  Ref<SceneObject> lockedRoot;
  Ref<SceneObject> unavailableRoot;
  Ref<Image> outline;
  Ref<GUINotification> notification;

  SerializableDictionary<ChestState, Color> outlineColors;
  ChestType chestType = ChestType::none;

  ChestState state = ChestState::Locked;
};

}  // namespace holdout
