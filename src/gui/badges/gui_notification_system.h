#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "core/singletons/singleton_scenelet.h"
#include "engine/content/table.h"

namespace holdout {

/// The ids of the two trees of badges.
struct GUINotificationIDs {
  static constexpr int MAIN_COLLECTION = 1;
  static constexpr int VIP_LEVEL = 255;
};

/// One badge: a leaf that the game switches, or a container that counts its active children.
class GUINotificationObject {
 public:
  /// A leaf that was active when the game was saved comes back active.
  GUINotificationObject(int id, GUINotificationObject* root, bool isContainer);

  Event<GUINotificationObject&> OnNotificationObjectStateChanged;

  int ID() const { return id; }
  bool IsContainer() const { return isContainer; }
  GUINotificationObject* Root() const { return root; }
  int Count() const { return count; }
  bool Activated() const { return activated; }

  /// Switches a leaf; a container counts one child more or one fewer.
  void ActivateObject(bool activate);

 private:
  int id;
  GUINotificationObject* root;
  bool isContainer;
  bool activated = false;
  int count = 0;
};

/// Keeps the badges that mark what is waiting for the player in the menus.
class GUINotificationSystem final : public SingletonScenelet<GUINotificationSystem> {
 public:
  static int Hash(std::string_view text);
  /// The id of a leaf: its tree's id plus the hash of its key. These ids are saved.
  static int GetNotificationID(int id, std::string_view key);
  static int GetNotificationID(int id, int key);
  template <class Enum>
  requires std::is_enum_v<Enum>
  static int GetNotificationID(int id, Enum key) {
    return GetNotificationID(id, static_cast<int>(key));
  }

  /// Throws for an id that is taken. The badge lives as long as the system.
  GUINotificationObject& AddGUINotificationObject(int id, GUINotificationObject* root,
                                                  bool isContainer);
  /// Throws for an unknown id.
  GUINotificationObject& GetGUINotificationObject(int id) const { return *Find(id); }

 private:
  friend class GUINotification;

  const std::shared_ptr<GUINotificationObject>& Find(int id) const;

  Table<int, std::shared_ptr<GUINotificationObject>> notificationObjects;
};

}  // namespace holdout
