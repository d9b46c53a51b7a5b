/*
 * Checks which object receives pointer calls and in what order, for several fingers, the mouse and
 * the debug gui. Pad and Hoverable write down the calls they get, and the Pointers fixture adds
 * them to its own canvas and feeds input, with a frame after each action. A test then compares the
 * whole record, so an extra call fails it just as a missing one does.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/debug/debug_gui.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_test_app.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Records each call with its pointer id, as in "down 0", which tells fingers apart and shows the
// mouse as -1.
class Pad final : public Component,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPointerClickHandler,
                  public IDragHandler {
 public:
  void OnPointerDown(const PointerData& pointer) override { Note("down", pointer); }
  void OnPointerUp(const PointerData& pointer) override { Note("up", pointer); }
  void OnPointerClick(const PointerData& pointer) override { Note("click", pointer); }
  void OnDrag(const PointerData& pointer) override { Note("drag", pointer); }

  std::vector<std::string> calls;

 private:
  void Note(const char* what, const PointerData& pointer) {
    calls.push_back(fmt::format("{} {}", what, pointer.id));
  }
};

class Hoverable final : public Component, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  void OnPointerEnter(const PointerData&) override { calls += '+'; }
  void OnPointerExit(const PointerData&) override { calls += '-'; }

  std::string calls;
};

// Being both fixture and app, it gives each test a new canvas and lets it call Press, Move and the
// rest directly.
class Pointers : public testing::Test, public UiTestApp {
 protected:
  template <class T = Pad>
  T& AddPad(const char* anchor) {
    const auto json = fmt::format(
        R"({{ "components": {{ "RectTransform": {{ "anchor": "{}", "size": 200 }} }} }})", anchor);
    // Added from code rather than named in the JSON, so the type needs no registration.
    return Add(json).template AddComponent<T>();
  }

  // Gives an empty string when nothing is hit.
  std::string HitAt(Vec2 point) const {
    const SceneObject* hit = Ui::HitTest(point);
    return hit != nullptr ? hit->Name() : "";
  }
};

TEST_F(Pointers, EachFingerStaysWithWhatItPressed) {
  Pad& left = AddPad("left");
  Pad& right = AddPad("right");
  Press({100, 540}, 0);
  Press({1800, 540}, 1);
  // Finger 0 crosses onto the right pad, yet the left one keeps its drag and release. It gets no
  // click because the finger lifts elsewhere.
  Move({1810, 540}, 0);
  Release(0);
  Release(1);
  EXPECT_THAT(left.calls, ElementsAre("down 0", "drag 0", "up 0"));
  EXPECT_THAT(right.calls, ElementsAre("down 1", "up 1", "click 1"));
}

TEST_F(Pointers, AHeldMouseDragsInEveryFrameUntilFocusIsLost) {
  Pad& pad = AddPad("center");
  Press(kScreenCentre, kMousePointer);
  // The mouse does not move, but each frame it is held still brings a drag.
  Step(2);
  // Ends the press with an up and no click, and the further frames add nothing.
  InputFeed::ReleaseAll();
  Step(2);
  EXPECT_THAT(pad.calls, ElementsAre("down -1", "drag -1", "drag -1", "up -1"));
}

TEST_F(Pointers, AHiddenWidgetStillHearsTheReleaseAndADestroyedOneIsForgotten) {
  Pad& hidden = AddPad("left");
  Pad& destroyed = AddPad("right");
  Press({100, 540}, 0);
  Press({1800, 540}, 1);
  hidden.Object().SetActive(false);
  // From here the destroyed reference must not be used, so the checks read just the hidden pad,
  // which hears the up but neither drag nor click.
  Destroy(destroyed.Object());
  for (const int finger : {0, 1}) {
    Move({500, 540}, finger);
    Release(finger);
  }
  EXPECT_THAT(hidden.calls, ElementsAre("down 0", "up 0"));
}

TEST_F(Pointers, CallsBubbleUpFromAChild) {
  Pad& pad = AddPad("center");
  auto& outer = pad.Object().AddComponent<Hoverable>();
  auto& inner = AddPad<Hoverable>("left");
  // Reparenting keeps the place on screen, so inner stays at the left edge, outside the pad's own
  // rectangle. Pressing it reaches the pad only through the parent chain.
  inner.Object().SetParent(&pad.Object());

  Press({100, 540});
  // The finger leaves inner for its parent, so outer, on that parent, hears no exit until the
  // release.
  Move(kScreenCentre);
  EXPECT_EQ(inner.calls, "+-");
  EXPECT_EQ(outer.calls, "+");
  Release();
  EXPECT_EQ(outer.calls, "+-");
  EXPECT_THAT(pad.calls, ElementsAre("down 0", "drag 0", "up 0", "click 0"));
}

TEST_F(Pointers, HitTheTopmostThingThatCatchesThem) {
  Add(R"({ "children": {
    "Lifted": { "components": { "RectTransform": { "size": 20 }, "Canvas": { "sortOrder": 1 }, "Button": {} } },
    "Window": {
      "components": { "RectTransform": { "size": 100 }, "RectMask": {} },
      "children": { "Clipped": { "components": { "RectTransform": { "size": 400 }, "Image": { "raycastTarget": true } } } }
    },
    "Turned": { "rotation": [0, 0, 90], "components": { "RectTransform": { "position": [500, 0], "size": [200, 20] }, "Button": {} } },
    "Flat": { "scale": 0, "components": { "RectTransform": { "size": 900 }, "Button": {} } },
    "Decor": { "components": { "RectTransform": { "size": 900 }, "Image": {} } },
    "Bar": { "base": "ui/progress_bar" },
    "Ghost": { "components": { "RectTransform": { "size": 900 }, "CanvasGroup": { "blocksRaycasts": false }, "Button": {} } }
  } })");
  // Lifted is the first child, but its sortOrder puts it above the later siblings.
  EXPECT_EQ(HitAt(kScreenCentre), "Lifted");
  EXPECT_EQ(HitAt({1000, 540}), "Clipped");
  // Within Clipped's 400 units but outside the mask, which ends at 1010. Flat, Decor and Ghost are
  // authored across this point as well and must not catch it.
  EXPECT_EQ(HitAt({1100, 540}), "");
  // The quarter turn makes the 200 by 20 button upright, reaching from 440 to 640 in y but only
  // from 1450 to 1470 in x, so 1540 misses.
  EXPECT_EQ(HitAt({1460, 620}), "Turned");
  EXPECT_EQ(HitAt({1540, 540}), "");
}

TEST_F(Pointers, ADebugButtonTakesItsClickFromTheWidgetsBelow) {
  Pad& pad = AddPad("top-left");
  int clicks = 0;
  DebugGui::OnGui().Subscribe([&] {
    // Debug coordinates run down from the top. Scrolled by 300, the button shows at 0 to 40, which
    // is 1040 to 1080 on screen.
    DebugGui::BeginScroll({0, 0, 100, 100}, {0, 300}, {100, 500});
    clicks += DebugGui::Button({0, 300, 100, 40}, "Go");
    DebugGui::EndScroll();
  });
  Step();
  Tap({50, 1060});
  // Below the button but still within the scroll area, which keeps the tap from the pad too.
  Tap({50, 1000});
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(pad.calls, IsEmpty());
}

}  // namespace
}  // namespace holdout
