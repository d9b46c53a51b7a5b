#pragma once

#include <optional>
#include <vector>

#include "engine/system/storage/saved_files.h"
#include "gui/framework/base_screen.h"

namespace holdout {

class BaseBounce;
class Label;
class MainMenuScreen;

/// A banner over everything that tells the player how their progress fares: that it was brought
/// back after damage, with what could not be, or that it can't be saved and why. It takes no tap,
/// so play goes on under it, and it goes away by itself.
class ProgressNoticeScreen final : public BaseScreen {
 public:
  using Notice = SavedFiles::Notice;

  static void Describe(Fields<ProgressNoticeScreen>& fields);

  void Present(const Notice& notice);
  /// What it shows now, if anything.
  std::optional<Notice::Kind> Showing() const;

 private:
  void OnUpdate() override;

  Ref<SceneObject> restored;
  Ref<Label> restoredDetail;
  Ref<SceneObject> cantSave;
  Ref<Label> cantSaveDetail;
  std::vector<Ref<BaseBounce>> bounces;
  float lifeTime = 8;  ///< Seconds.

  float shownFor = 0;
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
