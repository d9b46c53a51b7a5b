/*
 * Holds badges as trees: leaves are switched on and off and saved, while containers count their
 * lit direct children. A change climbs through ActivateObject from a leaf to its root only as far
 * as something lights up or goes out. Container counts are not saved; they build up again as saved
 * leaves are constructed, so a root has to exist before its children and outlive them.
 */
#include "gui/badges/gui_notification_system.h"

#include <fmt/core.h>
#include <cstdint>
#include <stdexcept>

#include "engine/ui/text/utf8.h"
#include "progression/save/save_manager.h"

namespace holdout {
namespace {

GameEventData& SavedBadges() { return SaveManager::Instance().GetData().GetGameEventData(); }

}  // namespace

GUINotificationObject::GUINotificationObject(int id, GUINotificationObject* root, bool isContainer)
    : id(id), root(root), isContainer(isContainer) {
  if (!isContainer && SavedBadges().IsNotificationActive(id)) ActivateObject(true);
}

void GUINotificationObject::ActivateObject(bool activate) {
  // With two lit leaves the count is 2. Putting one out leaves 1: still lit, so the root above
  // hears nothing. Putting out the other gives 0, and the root is told.
  if (isContainer) count += activate ? 1 : -1;
  const bool isActive = isContainer ? count > 0 : activate;
  if (isActive != activated) {
    activated = isActive;
    if (root != nullptr) root->ActivateObject(isActive);
    if (!isContainer) SavedBadges().SetNotificationActive(id, isActive);
  } else if (!isContainer) {
    // Repeating a leaf's state must not count twice in its root or raise the event.
    return;
  }
  // A container that stays lit still has a new count to show.
  OnNotificationObjectStateChanged(*this);
}

int GUINotificationSystem::Hash(std::string_view text) {
  constexpr char32_t kFirstPaired = 0x10000;
  std::uint32_t hash = 0;
  // Unsigned, so that long texts wrap around without undefined behaviour. "ab" gives 31 * 97 + 98
  // = 3105.
  const auto add = [&hash](std::uint32_t utf16Unit) { hash = 31 * hash + utf16Unit; };
  for (const char32_t letter : DecodeUtf8(text)) {
    if (letter < kFirstPaired) {
      add(letter);
      continue;
    }
    // Letters beyond 16 bits are hashed as their surrogate pair: U+1F600 adds D83D, then DE00.
    add(0xD800 + ((letter - kFirstPaired) >> 10));
    add(0xDC00 + (letter & 0x3FF));
  }
  return static_cast<int>(hash);
}

int GUINotificationSystem::GetNotificationID(int id, std::string_view key) {
  return GetNotificationID(id, Hash(key));
}

int GUINotificationSystem::GetNotificationID(int id, int key) {
  // Different pairs can meet in one sum, as 100 + 7 and 101 + 6 do; adding the second such badge
  // throws.
  return static_cast<int>(static_cast<std::uint32_t>(id) + static_cast<std::uint32_t>(key));
}

GUINotificationObject& GUINotificationSystem::AddGUINotificationObject(int id,
                                                                       GUINotificationObject* root,
                                                                       bool isContainer) {
  // Checked before construction, since constructing a saved leaf already raises its root's count.
  if (notificationObjects.Contains(id)) {
    throw std::logic_error(fmt::format("There is a badge with the id {} already", id));
  }
  const auto badge = std::make_shared<GUINotificationObject>(id, root, isContainer);
  notificationObjects[id] = badge;
  return *badge;
}

const std::shared_ptr<GUINotificationObject>& GUINotificationSystem::Find(int id) const {
  if (const auto* badge = notificationObjects.Find(id)) return *badge;
  throw std::out_of_range(fmt::format("There is no badge with the id {}", id));
}

}  // namespace holdout
