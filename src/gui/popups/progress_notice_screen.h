#pragma once

#include <optional>
#include <vector>

#include "engine/system/storage/saved_files.h"
#include "gui/framework/base_screen.h"

namespace holdout {

class BaseBounce;
class Label;
class MainMenuScreen;
class RectTransform;

/// Room on a screen or a part of the HUD where the progress banner may stand without covering a
/// title, a button or a figure. Several may be offered for the shapes of window that each suits;
/// the banner takes the roomiest of the screen drawn in front. Where that has too little room, as
/// a drop-point map on a wide window has, the banner waits for the player to move on.
class ProgressNoticePlace final : public Component {
 public:
  static void Describe(Fields<ProgressNoticePlace>&) {}

  /// Those of the screen drawn in front of all that offer any.
  static std::vector<const ProgressNoticePlace*> OfTheFrontScreen();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// A banner over everything that tells the player how their progress fares: that it was brought
/// back after damage, with what could not be, or that it can't be saved and why. It takes no tap,
/// so play goes on under it, and it goes away by itself. It stands where the screen in front
/// leaves room for it (see `ProgressNoticePlace`), or in its own place on a screen that offers
/// none.
class ProgressNoticeScreen final : public BaseScreen {
 public:
  using Notice = SavedFiles::Notice;

  static void Describe(Fields<ProgressNoticeScreen>& fields);

  void Present(const Notice& notice);
  /// What it shows now, if anything, even while it waits for room.
  std::optional<Notice::Kind> Showing() const;

 private:
  void OnUpdate() override;
  void OnLateUpdate() override;
  /// Fits the banner into the room that the screen in front offers; false when there is too little.
  bool Place();

  Ref<RectTransform> spot;
  Ref<SceneObject> restored;
  Ref<Label> restoredDetail;
  Ref<SceneObject> cantSave;
  Ref<Label> cantSaveDetail;
  std::vector<Ref<BaseBounce>> bounces;
  float lifeTime = 8;  ///< Seconds.

  float shownFor = 0;
  bool isWaiting = false;
  /// The spot's own place, for screens that offer none.
  std::optional<Vec2> ownPosition;
  Vec2 ownSize{0};
};

/// Hands each notice about the player's progress to the banner: a failure to save at once,
/// wherever the player is, and a restore once the main menu is up. While saving still fails,
/// each return to the main menu says so again, since what the match brought is not kept either.
class ProgressNoticeWatcher final : public BaseBehaviour {
 public:
  static void Describe(Fields<ProgressNoticeWatcher>& fields);

 private:
  void OnUpdate() override;
  bool IsMenuUp();

  std::optional<SavedFiles::Notice> waitingForTheMenu;
  bool wasMenuUp = false;
  Ref<MainMenuScreen> menu;
  float sinceMenuSearch = 0;
};

}  // namespace holdout
