/*
 * Presses fingers and keys on the shipped control schemes and checks what reaches a handler
 * registered with the input dispatcher. A rig starts the game with one scheme, clears the menu,
 * shows the controls and adds a recorder, which keeps the last sample of the move and aim
 * controls. Screen positions count from the top left, while most samples lie in the ground plane,
 * so up on the screen is forward along z.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/frame/camera.h"
#include "engine/system/screen.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "gui/framework/gui_manager.h"
#include "gui/hud_probe.h"
#include "gui/input/input_controller_element.h"
#include "gui/input/input_controllers.h"
#include "gui/input/input_handlers_controller.h"
#include "gui/input/input_hud_element.h"
#include "gui/input/sticks.h"
#include "match/game_manager.h"
#include "progression/save/save_manager.h"

namespace holdout {

namespace {

/// What one control last said.
struct Reading {
  bool held = false;
  InputData sample;
};

struct Recorder final : Tracked, IInputHandler {
  // Whatever is not motion is filed under aim.
  Reading& Of(InputHandlerType type) { return type == InputHandlerType::Motion ? move : aim; }
  void OnPointerDown(InputHandlerType type, InputData data) override { Of(type) = {true, data}; }
  // A drag replaces the sample and leaves the held flag alone, so a drag without a press would not
  // look like one.
  void OnPointerDrag(InputHandlerType type, InputData data) override { Of(type).sample = data; }
  void OnPointerUp(InputHandlerType type, InputData data) override { Of(type) = {false, data}; }

  Reading move;
  Reading aim;
};

DriverOptions WithControls(const std::string& controls) {
  DriverOptions options;
  options.game.controls = controls;
  return options;
}

/// The shipped controls on an otherwise empty screen, at a pixel to the unit.
struct ControlsRig : TestGame {
  explicit ControlsRig(const std::string& controls) : TestGame(WithControls(controls)) {
    Screen::SetSize(1920, 1080);
    RunFrames(2);
    Gui().HideScreenByType(ScreenType::MainMenu);
    Gui().ShowHUDElementByType(HUDElementType::Input);
    // The recorder is a member, so it is destroyed before the game it is registered with. It is
    // not removed by hand because the dispatcher forgets destroyed handlers.
    GameManager::Instance().GetInputHandlersController().AddHandler(heard);
    RunFrames(2);
  }

  static GUIManager& Gui() { return GUIManager::Instance(); }

  Recorder heard;
};

// How far the knob's centre can go before its edge meets the ring's: a ring of 290 and a knob of
// 116 leave 87 units each way.
constexpr float kReach = (290 - 116) / 2.0f;

TEST(Controls, FloatingSticksComeToTwoThumbsAndGoBack) {
  ControlsRig game("touch");
  const Vec2 rest = MiddleOf(game, "MoveStick/Knob");
  const Vec2 thumb{600, 400};

  game.Press(thumb, 0);
  EXPECT_TRUE(game.heard.move.held);
  // The stick moves to the thumb, so a fresh press reads as zero wherever it lands.
  EXPECT_EQ(game.heard.move.sample.offset, kZero);

  game.Move(thumb + Vec2(kReach / 2, 0), 0);
  // 107 pixels above the aim knob is past its reach of 87, so the sample is held at a length of
  // one, straight forward.
  game.Press(MiddleOf(game, "AimStick/Knob") - Vec2(0, kReach + 20), 1);
  game.Wait(0.3f);
  EXPECT_LT(Distance(game.heard.move.sample.offset, {0.5f, 0, 0}), 0.01f);
  EXPECT_LT(Distance(game.heard.aim.sample.offset, kForward), 0.01f);
  // The thumb went 43.5 pixels, half the reach, and the sample says 0.5, but the knob is expected
  // only 21.75 pixels along.
  EXPECT_NEAR(MiddleOf(game, "MoveStick/Knob").x, thumb.x + kReach / 4, 1);

  game.Release(0);
  // Time for the knob to travel back to its resting place. The aim finger is still down and must
  // not be affected.
  game.Wait(0.3f);
  EXPECT_FALSE(game.heard.move.held);
  EXPECT_TRUE(game.heard.aim.held);
  EXPECT_LT(Distance(MiddleOf(game, "MoveStick/Knob"), rest), 1);
}

TEST(Controls, AStaticStickSendsTheScreenPlaneAndTheReleasePlaceWithAStillKnob) {
  ControlsRig game("touch");
  auto& stick = game.Make<StickStatic>(R"({
    "components": {
      "RectTransform": { "size": 290 }, "Image": {}, "InputControllerElement": {},
      "StickStatic": { "backgroundImage": ".", "stickImage": "Knob" }
    },
    "children": { "Knob": { "components": { "RectTransform": { "size": 116 }, "Image": {} } } }
  })",
                                       Scenes::Find("Gui"));
  auto& element = *Ref(stick.GetComponent<InputControllerElement>());
  // The element is tied to the dispatcher first and then handed to the stick, which reports
  // through it. Its samples arrive as motion, in the recorder's move reading.
  element.Initialize(GameManager::Instance().GetInputHandlersController());
  stick.Initialize(element);
  const RectTransform& ring = RectTransform::Of(stick.Object());
  const auto at = [&](Vec2 local) { return PointerData{.position = ring.LocalToScreen(local)}; };

  // The press is 0.3 and 0.4 of the reach from the middle. The sample keeps these as x and y,
  // unlike the floating sticks, which put the second one in z.
  stick.OnPointerDown(at({kReach * 0.3f, kReach * 0.4f}));
  game.RunFrames();
  EXPECT_LT(Distance(game.heard.move.sample.offset, {0.3f, 0.4f, 0}), 0.01f);
  EXPECT_EQ(stick.Object().Find("Knob")->LocalPosition(), kZero);

  // The release carries its own position: three times the reach downwards, cut to a length of one.
  stick.OnPointerUp(at({0, -kReach * 3}));
  EXPECT_FALSE(game.heard.move.held);
  EXPECT_LT(Distance(game.heard.move.sample.offset, {0, -1, 0}), 0.01f);
}

TEST(Controls, HidingThemEndsAPressAndTheyWorkAgainAfterwards) {
  ControlsRig game("touch");
  game.Press({600, 400}, 0);

  game.Gui().HideHUDElementByType(HUDElementType::Input);
  // Finger 0 is still on the glass, so the end of the press comes from hiding the controls and not
  // from a release.
  EXPECT_FALSE(game.heard.move.held);

  game.Gui().ShowHUDElementByType(HUDElementType::Input);
  game.Press({500, 500}, 1);
  // The old finger leaves late. Its release must not end the press that finger 1 has begun since.
  game.Release(0);
  EXPECT_TRUE(game.heard.move.held);
}

TEST(Controls, SticksThatTheirSchemeHidesStillSteer) {
  ControlsRig game("touch");
  InputControllerBase& scheme =
      *game.Gui().GetHUDElement<InputHUDElement>(HUDElementType::Input).InputController();

  scheme.SetImagesEnabled(false);
  game.RunFrames();
  EXPECT_TRUE(scheme.IsEnabled());
  for (const char* part : {"MoveStick", "MoveStick/Knob", "AimStick", "AimStick/Knob"}) {
    EXPECT_TRUE(WidgetsAt(game, part).empty()) << part;
  }
  // With the pictures off, the sticks have to take a press as before, since looks and function are
  // switched separately.
  game.Press({600, 400}, 0);
  EXPECT_TRUE(game.heard.move.held);
  game.Release(0);

  scheme.SetImagesEnabled(true);
  game.RunFrames();
  EXPECT_FALSE(WidgetsAt(game, "MoveStick/Knob").empty());
  EXPECT_FALSE(WidgetsAt(game, "AimStick").empty());
}

TEST(Controls, ASchemeOrAStickIsSwitchedOffAlikeWhateverItIsCalled) {
  ControlsRig game("touch");
  InputControllerBase& scheme =
      *game.Gui().GetHUDElement<InputHUDElement>(HUDElementType::Input).InputController();
  StickBase& stick = *scheme.GetComponentInChildren<StickBase>();
  // Each part is switched through its own type and through its base class. Both ways must reach
  // the same code, which would fail if a derived type hid the function instead of overriding it.
  const std::pair<Component*, const std::function<void(bool)>> calls[] = {
      {&scheme, [&](bool on) { scheme.SetEnabled(on); }},
      {&scheme, [&](bool on) { static_cast<Component&>(scheme).SetEnabled(on); }},
      {&stick, [&](bool on) { stick.SetEnabled(on); }},
      {&stick, [&](bool on) { static_cast<Component&>(stick).SetEnabled(on); }},
  };
  for (const auto& [part, setEnabled] : calls) {
    setEnabled(false);
    game.RunFrames();
    EXPECT_FALSE(part->IsEnabled()) << part->Name();
    EXPECT_FALSE(WidgetsAt(game, "MoveStick/Knob").empty()) << "Its look is another switch";
    setEnabled(true);
    EXPECT_TRUE(part->IsEnabled()) << part->Name();
  }
}

TEST(Controls, KeysAddUpAndOppositeOnesAreNoKey) {
  ControlsRig game("keyboard");
  EXPECT_FALSE(game.Has("StickDynamic"));

  game.SetKey(Key::D, true);
  game.SetKey(Key::Up, true);
  EXPECT_TRUE(game.heard.move.held);
  // Right and up are added without scaling, so the diagonal is longer than one.
  EXPECT_EQ(game.heard.move.sample.offset, Vec3(1, 0, 1));

  game.SetKey(Key::Up, false);
  game.SetKey(Key::A, true);
  // D and A are both down here, yet they cancel out, and a sum of zero counts as letting go.
  EXPECT_FALSE(game.heard.move.held);
}

TEST(Controls, TheAimAreaFollowsOneFingerOverTheGroundAndYieldsToButtons) {
  ControlsRig game("keyboard");
  game.Gui().ShowHUDElementByType(HUDElementType::SocialButtons);
  // This finger lands on a button, which keeps the press from the aim area underneath.
  game.Press(MiddleOf(game, "Emotes"), 2);
  EXPECT_FALSE(game.heard.aim.held);

  game.Press({1200, 280}, 0);
  // A second finger comes and goes while the first aims; neither its press nor its release may
  // disturb the sample.
  game.Press({300, 700}, 1);
  game.Release(1);

  const InputData sample = game.heard.aim.sample;
  EXPECT_TRUE(game.heard.aim.held);
  EXPECT_FALSE(sample.normalized);
  EXPECT_EQ(sample.offset.y, 0);
  // The sample is a point on the ground and not a direction, so it is projected back for
  // comparison. The finger was 280 from the top of a screen 1080 high, which is 800 from the
  // bottom.
  const Vec2 onScreen = GameManager::Instance().CameraInstance().WorldToScreenPoint(sample.offset);
  EXPECT_LT(Distance(onScreen, {1200, 800}), 1);
}

TEST(Controls, TheSwitchSwapsTheSchemeAtOnceAndCatchesUpWithTheSettings) {
  ControlsRig game("touch");
  SettingsData& settings = SaveManager::Instance().GetData().GetSettingsData();
  game.Gui().ShowHUDElementByType(HUDElementType::SwitchStick);

  game.Click("SchemeSwitch");
  EXPECT_EQ(settings.InputType(), InputControllerType::SingleStick);
  EXPECT_TRUE(game.Has("InputSingleStickController"));
  EXPECT_FALSE(game.Has("InputDoubleStickController"));

  // Changes the setting behind the button's back. Showing the element again must bring its caption
  // up to date, and the next click must start from the new scheme.
  settings.SetInputType(InputControllerType::DoubleStick);
  game.Gui().ShowHUDElementByType(HUDElementType::SwitchStick);
  EXPECT_EQ(TextOf(game, "SchemeSwitch/Caption"), "2 STICKS");
  game.Click("SchemeSwitch");
  EXPECT_EQ(settings.InputType(), InputControllerType::SingleStick);
}

}  // namespace

}  // namespace holdout
