/*
 * Edits a small struct through rows of the tuning screen, and then opens the shipped bot settings.
 * A row is given one described field and the object that holds it, and SetValue writes what the
 * row's control holds back into that object.
 */
#include "gui/tuning/global_settings_screen_field.h"
#include "engine/content/fields.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "gui/tuning/global_ai_settings_screen.h"
#include "support/test_game.h"

namespace holdout {
namespace {

struct Temper {
  enum class Mood { Calm = 1, Wary = 2, Wild = 8 };

  static void Describe(Fields<Temper>& fields) {
    fields.Add("reach", &Temper::reach);
    fields.Add("lives", &Temper::lives);
    fields.Add("brave", &Temper::brave);
    fields.Add("mood", &Temper::mood);
    fields.Add("name", &Temper::name);
  }

  float reach = 1.5f;
  int lives = 3;
  bool brave = false;
  Mood mood = Mood::Wary;
  std::string name = "Bo";
};

TEST(TuningRow, EditsEachKindOfFieldAndLeavesTheRest) {
  TestGame game(EmptyScene());
  const auto temper = std::make_shared<Temper>();
  std::vector<GlobalSettingsScreenField*> rows;
  // The rows follow the order of Describe, so rows[3] is mood. The string gets a row too, but its
  // value has to stay.
  for (const FieldInfo& field : TypeOf<Temper>().fields) {
    rows.push_back(&game.Place<GlobalSettingsScreenField>("menu/tuning/field_row"));
    rows.back()->Init(field, temper);
  }
  EXPECT_EQ(rows[0]->GetComponentInChildren<InputField>()->Text(), "1.5");
  // The dropdown holds an index and not the enum's number: Wary is 2 but stands at index 1, and
  // index 2 is Wild, which is 8.
  EXPECT_EQ(rows[3]->GetComponentInChildren<Dropdown>()->Value(), 1);

  rows[0]->GetComponentInChildren<InputField>()->SetText("2.25");
  // This is no number, so lives has to keep its 3.
  rows[1]->GetComponentInChildren<InputField>()->SetText("many");
  rows[2]->GetComponentInChildren<Toggle>()->SetOn(true);
  rows[3]->GetComponentInChildren<Dropdown>()->SetValue(2);
  for (GlobalSettingsScreenField* row : rows) row->SetValue();

  EXPECT_EQ(temper->reach, 2.25f);
  EXPECT_EQ(temper->lives, 3);
  EXPECT_TRUE(temper->brave);
  EXPECT_EQ(temper->mood, Temper::Mood::Wild);
  EXPECT_EQ(temper->name, "Bo");
}

TEST(TuningRow, TheShippedScreenListsItsSettings) {
  TestGame game(EmptyScene());
  auto& screen = game.Place<GlobalAISettingsScreen>("screens/bot_tuning");
  game.RunFrames();
  EXPECT_FALSE(screen.GetComponentsInChildren<GlobalSettingsScreenField>().empty());
  screen.UpdateValues();
}

}  // namespace

}  // namespace holdout
