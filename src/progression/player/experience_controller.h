#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "progression/last_created.h"

namespace holdout {

class Label;
class Slider;

/// The older level counter, kept in the preferences. Its `CurrentLevel` is that of the level table.
class ExperienceController final : public Component, public LastCreated<ExperienceController> {
 public:
  static constexpr int MAX_EXPERIENCE_BY_LEVEL = 10;
  static constexpr std::string_view CURRENT_LEVEL_KEY = "CurrentLevel";
  static constexpr std::string_view CURRENT_EXPERIENCE_KEY = "CurrentExperience";

  Event<int, int> OnExperienceChanged;  ///< The experience and its maximum.

  int CurrentLevel() const;
  int CurrentExperience() const { return currentExperience; }
  int MaxExperience() const { return MAX_EXPERIENCE_BY_LEVEL; }
  void AddExperience(int count);
  void SaveData() const;

 private:
  void OnCreate() override;
  void LevelUp();

  int currentLevel = 1;
  int currentExperience = 0;
};

/// Shows the older level counter.
class ExperienceMainMenuUI final : public Component {
 public:
  static void Describe(Fields<ExperienceMainMenuUI>& fields);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Show(int experience, int maximum);

  Ref<Label> currentExperience;
  Ref<Label> maxExperience;
  Ref<Label> currentLevel;
  Ref<Slider> sliderLevel;
};

}  // namespace holdout
