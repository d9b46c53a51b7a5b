/*
 * Plays finger, mouse and key input into one control at a time and checks what the control reports
 * and where its parts end up on screen. Each test builds its own UiTestApp, adds a control from
 * JSON and feeds input through helpers that run a frame before they return, so results can be read
 * at once. Changes are gathered through subscribed events, and what is on show is read with
 * FindText.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_test_app.h"

namespace holdout {
namespace {

// Describe publishes OnPick by name, which lets the JSON string "Menu.OnPick(2)" reach it with 2
// as the argument.
class Menu final : public Component {
 public:
  static void Describe(Fields<Menu>& fields) { fields.Handler("OnPick", &Menu::OnPick); }
  void OnPick(int index) { picks.push_back(index); }

  std::vector<int> picks;
};

// Gives a copy of the first visible widget with exactly this text, or nullopt, so it serves both
// as a check for presence and as a way to find where to tap.
std::optional<VisibleWidget> FindText(std::string_view text) {
  for (const VisibleWidget& widget : Ui::VisibleWidgets()) {
    if (widget.text == text) return widget;
  }
  return std::nullopt;
}

TEST(Button, CallsItsHandlerAndItsEventWhileInteractable) {
  UiTestApp app;
  // The registry must know Menu before the JSON below names it as a component.
  TypeRegistry::Current().Add<Menu>();
  auto& button = app.Add<Button>(
      R"json({ "base": "ui/button_blue", "components": { "Menu": {}, "Button": { "onClick": "Menu.OnPick(2)" } } })json");
  Menu& menu = *button.GetComponent<Menu>();
  button.OnClick.Subscribe([&] { menu.OnPick(-1); });

  // At the very edge, which the squash draws away from the finger.
  app.Press({782, 540});
  app.Wait(0.5f);
  app.Release();
  // The tap that follows must add nothing. The expected 2 before -1 also fixes the order: the
  // authored handler runs ahead of subscribers.
  button.SetInteractable(false);
  app.Tap(kScreenCentre);
  EXPECT_THAT(menu.picks, testing::ElementsAre(2, -1));
}

TEST(Toggle, TurnsOverWithEachClick) {
  UiTestApp app;
  auto& toggle = app.Add<Toggle>(R"({ "base": "ui/toggle" })");
  std::vector<bool> changes;
  toggle.OnValueChanged.Subscribe([&](bool isOn) { changes.push_back(isOn); });
  app.Tap(kScreenCentre);
  EXPECT_TRUE(FindText("ON"));
  EXPECT_FALSE(FindText("OFF"));
  app.Tap(kScreenCentre);
  EXPECT_THAT(changes, testing::ElementsAre(true, false));
}

TEST(Slider, FollowsTheFingerToItsEnds) {
  UiTestApp app;
  auto& slider =
      app.Add<Slider>(R"({ "base": "ui/slider", "components": { "Slider": { "maxValue": 8 } } })");
  // The knob centres on the finger, 821 + 34 = 855, and the fill ends there too, 725 + 130 = 855.
  app.Press({855, 540});
  EXPECT_FLOAT_EQ(slider.Value(), 2);
  EXPECT_THAT(app.RectOf("Knob"), IsRect(821, 506, 68, 68));
  EXPECT_THAT(app.RectOf("Fill"), IsRect(725, 525, 130, 30));
  // Far past the end and well off the track: the drag goes on, and the value stops at maxValue.
  app.Move({1900, 100});
  EXPECT_FLOAT_EQ(slider.Value(), 8);
}

TEST(Dropdown, OpensOnScreenOverLaterWidgetsAndClosesOnAnyClick) {
  UiTestApp app;
  auto& dropdown = app.Add<Dropdown>(R"({ "base": "ui/dropdown", "components": {
    "RectTransform": { "anchor": "bottom" }, "Dropdown": { "options": ["One", "Two", "Three"] } } })");
  // The bottom margin of 100 leaves the dropdown itself uncovered, so a tap at height 40 still
  // reaches it, while the list opens into the area this later sibling covers.
  app.Add(
      R"({ "base": "ui/dimmer", "components": { "RectTransform": { "margin": [0, 100, 0, 0] } } })");

  app.Tap({960, 40});
  ASSERT_TRUE(FindText("Three"));
  app.Tap(FindText("Two").value().rect.Center());
  EXPECT_EQ(dropdown.Value(), 1);
  EXPECT_FALSE(FindText("One"));

  app.Tap({960, 40});
  // A click away from the list closes it and keeps the earlier choice, index 1.
  app.Tap({100, 900});
  EXPECT_FALSE(dropdown.IsOpen());
  EXPECT_EQ(dropdown.Value(), 1);
}

TEST(InputField, EditsWholeLettersWhileFocused) {
  UiTestApp app;
  auto& field = app.Add<InputField>(
      R"({ "base": "ui/text_field", "components": { "InputField": { "characterLimit": 4 } } })");
  std::string ended;
  field.OnEndEdit.Subscribe([&](const std::string& text) { ended = text; });

  app.Tap(kScreenCentre);
  // The limit of 4 counts letters, not bytes, so "Zoëy" fits and "!" is dropped. Left then puts
  // the caret before "y", and Backspace removes the whole two-byte "ë".
  InputFeed::Type("Zoëy!");
  app.Step();
  app.Tap(Key::Left);
  app.Tap(Key::Backspace);
  // Tapping elsewhere ends the edit, so the "x" typed next goes nowhere.
  app.Tap({100, 100});
  InputFeed::Type("x");
  app.Step();
  EXPECT_EQ(ended, "Zoy");
  EXPECT_EQ(field.Text(), "Zoy");
}

TEST(InputField, TakesOnlyWhatBelongsInANumber) {
  for (const auto& [type, expected] :
       {std::pair("Integer", "-1253"), std::pair("Decimal", "-12.53")}) {
    UiTestApp app;
    auto& field = app.Add<InputField>(fmt::format(
        R"({{ "base": "ui/text_field", "components": {{ "InputField": {{ "contentType": "{}" }} }} }})",
        type));
    field.Focus();
    // Integer drops the letter, both points and the later minus, leaving -1253. Decimal keeps the
    // first point, giving -12.53. A minus counts just at the start.
    InputFeed::Type("-1a2.5.-3");
    app.Step();
    EXPECT_EQ(field.Text(), expected);
  }
}

TEST(InputField, KeepsTheKeysFromTheGameOnlyWhileItHasTheFocus) {
  UiTestApp app;
  auto& field = app.Add<InputField>(R"({ "base": "ui/text_field" })");
  field.Focus();
  InputFeed::SetKey(Key::W, true);
  app.Step();
  app.Step();
  EXPECT_FALSE(Input::GetKey(Key::W));
  EXPECT_EQ(Input::MoveAxes(), Vec2(0, 0));

  // As when its screen closes under the typing finger.
  field.Object().SetActive(false);
  app.Step();
  EXPECT_FALSE(Input::IsTyping());
  EXPECT_EQ(Input::MoveAxes(), Vec2(0, 1));
  field.Object().SetActive(true);
  app.Step();
  EXPECT_FALSE(Input::IsTyping());
}

TEST(ScrollView, TakesADragFromAButtonAndComesToRestWithinItsEnds) {
  UiTestApp app;
  auto& view = app.Add<ScrollView>(R"({
    "components": { "RectTransform": { "size": 400 }, "ScrollView": { "content": "Content" } },
    "children": { "Content": { "components": { "RectTransform": { "anchor": "stretch-top", "size": 1000 }, "Button": {} } } }
  })");
  int clicks = 0;
  view.GetComponentInChildren<Button>()->OnClick.Subscribe([&] { ++clicks; });
  const auto scrolled = [&] { return view.GetContent().AnchoredPosition().y; };

  app.Press(kScreenCentre);
  // Five pixels are too few to count as a drag, so the button keeps its click and the content
  // stays put.
  app.Move({960, 545});
  app.Release();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(scrolled(), 0);

  app.Press(kScreenCentre);
  // Now 690 - 540 = 150 pixels: the view takes over the press and the button gets no second click.
  app.Move({980, 690});
  EXPECT_NEAR(scrolled(), 150, 0.01f);
  app.Release();
  // The speed of the drag carries the content on to its end, 1000 - 400 = 600, where the
  // normalized position is 0.
  app.Wait(3);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(scrolled(), 600, 0.01f);
  EXPECT_NEAR(view.NormalizedPosition().y, 0, 0.001f);

  InputFeed::Move(kMousePointer, kScreenCentre);
  InputFeed::Scroll({0, 50});
  app.Step();
  EXPECT_NEAR(scrolled(), 0, 0.01f);
}

}  // namespace
}  // namespace holdout
