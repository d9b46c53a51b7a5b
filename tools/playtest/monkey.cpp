/*
 * Plays the game at random through a Driver and reports which screens it saw and how long it was
 * stuck. Play alternates a weighted random action with a pause until enough game time has passed.
 * Actions and pauses go through Frames, which adds to the report's seconds and then has Look
 * compare the visible widgets with those of the look before. That comparison yields the count of
 * screen openings and the longest stretch with nothing to tap.
 */
#include "playtest/monkey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "engine/system/screen.h"
#include "playtest/driver.h"

namespace holdout {
namespace {

constexpr std::array kKeys{Key::W,      Key::A,      Key::S,      Key::D,      Key::Space,
                           Key::Escape, Key::Enter,  Key::Tab,    Key::X,      Key::Z,
                           Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5,
                           Key::E,      Key::Q,      Key::R,      Key::M,      Key::LeftShift,
                           Key::Up,     Key::Down,   Key::Left,   Key::Right,  Key::Backspace};

struct Shape {
  int width;
  int height;
};
constexpr std::array kShapes{Shape{1280, 720},  Shape{1024, 768},  Shape{1680, 720},
                             Shape{800, 600},   Shape{1920, 1080}, Shape{640, 360},
                             Shape{2560, 1080}, Shape{900, 900},   Shape{720, 1280}};

constexpr int kFingers = 3;

/// The buttons from the menu into a match and back, which a player soon learns.
constexpr std::array kMainRoad{"/Play", "/Map", "/Continue", "/Claim"};

/// "Gui/Screens/Lobby/Chart/Map" belongs to "Screens/Lobby".
std::string ScreenOf(const std::string& path) {
  if (!path.starts_with("Gui/")) return {};
  // The search starts after "Gui/". "Gui/Screens" has no second part and gives "", which Look
  // skips; "Gui/Screens/Lobby" has nothing below it and gives "Screens/Lobby" whole.
  const size_t kind = path.find('/', 4);
  if (kind == std::string::npos) return {};
  const size_t end = path.find('/', kind + 1);
  return path.substr(4, end == std::string::npos ? std::string::npos : end - 4);
}

}  // namespace

std::string MonkeyReport::ToJson() const {
  std::string seen;
  for (const auto& [screen, times] : screens) {
    seen += fmt::format("{}\"{}\": {}", seen.empty() ? "" : ", ", screen, times);
  }
  // Doubled braces print as single ones, so the screens become an object of their own, an empty
  // one when none was seen.
  return fmt::format(
      "{{\"seconds\": {:.0f}, \"actions\": {}, \"restarts\": {}, \"longest_without_way_on\": "
      "{:.1f}, \"where_without_way_on\": \"{}\", \"screens\": {{{}}}}}",
      seconds, actions, restarts, longestWithoutWayOn, whereWithoutWayOn, seen);
}

MonkeyReport Monkey::Play(double seconds) {
  report = {};
  // Checked only between actions, so a run can outlast the time asked for by one action and its
  // pause.
  while (report.seconds < seconds) {
    Act();
    ++report.actions;
    Wait(random.Value() < 0.1f ? random.Range(2.0f, 12.0f) : random.Range(0.05f, 0.8f));
  }
  return report;
}

void Monkey::Act() {
  // One roll is held against rising limits, so an action's chance is the gap to the limit before
  // it: Drag gets 0.67 - 0.55, or 12%, and Restart the last 0.3%. Moving one limit changes two
  // chances.
  const float roll = random.Value();
  if (roll < 0.15f) return TakeTheMainRoad();
  if (roll < 0.40f) return TapButton();
  if (roll < 0.55f) return TapAnywhere();
  if (roll < 0.67f) return Drag();
  if (roll < 0.82f) return HoldKey();
  if (roll < 0.86f) return Resize();
  if (roll < 0.90f) return SwitchAway();
  if (roll < 0.94f) return JumpClock();
  if (roll < 0.997f) return LetAutoplayerPlay();
  Restart();
}

void Monkey::TapButton() {
  std::vector<Driver::Widget> buttons;
  for (Driver::Widget& widget : driver.Widgets()) {
    if (widget.isTappable) buttons.push_back(std::move(widget));
  }
  if (buttons.empty()) return TapAnywhere();
  driver.Click(random.Pick(buttons).rectangle.Center());
  Frames(1);
}

// Takes the first fitting button in the driver's order, back to front. With none there it falls
// back to any button, and from there to any point, so a turn is never idle.
void Monkey::TakeTheMainRoad() {
  for (const Driver::Widget& widget : driver.Widgets()) {
    const bool isOnTheRoad = std::ranges::any_of(
        kMainRoad, [&](std::string_view end) { return widget.path.ends_with(end); });
    if (!widget.isTappable || !isOnTheRoad) continue;
    driver.Click(widget.rectangle.Center());
    return Frames(1);
  }
  TapButton();
}

void Monkey::TapAnywhere() {
  driver.Click(AnyPoint());
  Frames(1);
}

void Monkey::Drag() {
  const bool isFinger = random.Value() < 0.7f;
  const int pointer = isFinger ? random.Range(0, kFingers) : kMousePointer;
  Vec2 point = AnyPoint();
  driver.Press(point, pointer);
  // One step serves the whole drag, which makes it a straight line of up to 40 pixels a move; it
  // may run off the picture.
  const Vec2 step = random.InsideUnitCircle() * 40.0f;
  for (int moves = random.Range(1, 40); moves > 0; --moves) {
    point += step;
    driver.Move(point, pointer);
  }
  // One drag in five leaves the pointer down, so that later actions meet a finger still resting on
  // the screen.
  if (random.Value() < 0.8f) driver.Release(pointer);
  Frames(1);
}

void Monkey::HoldKey() {
  const Key key = random.Pick(kKeys);
  driver.SetKey(key, true);
  Frames(random.Range(1, 90));
  driver.SetKey(key, false);
}

void Monkey::Resize() {
  const Shape shape = random.Pick(kShapes);
  driver.Resize(shape.width, shape.height);
  Frames(1);
}

void Monkey::SwitchAway() {
  driver.SetFocused(false);
  Frames(random.Range(1, 120));
  driver.SetFocused(true);
}

// The exponent is drawn evenly, which spreads the jumps over all scales: from e^-3 hours, about
// three minutes, to e^6.5, about 665 hours or four weeks.
void Monkey::JumpClock() {
  // Mostly forwards, as a phone left in a drawer; now and then backwards, as a clock put right.
  const double hours =
      random.Value() < 0.8f ? std::exp(random.Range(-3.0f, 6.5f)) : -random.Range(0.1f, 50.0f);
  driver.SkipHours(hours);
  Frames(1);
}

void Monkey::LetAutoplayerPlay() {
  // The autoplayer needs the keyboard controls; under others the turn becomes a plain wait.
  if (!driver.CanAutoplay()) return Wait(random.Range(5.0f, 30.0f));
  driver.SetAutoplay(true);
  Wait(random.Range(20.0f, 120.0f));
  driver.SetAutoplay(false);
}

void Monkey::Restart() {
  driver.Restart();
  ++report.restarts;
  // Forgetting the old screens makes those that show after the restart count as opened again.
  lastScreens.clear();
  Frames(2);
}

// Waits in slices of at most half a second, since Look runs once per slice and would miss a screen
// that came and went within a longer one. A wait of 0.75 s runs 30 frames, then 15; rounding up
// gives even the shortest slice a frame.
void Monkey::Wait(float seconds) {
  constexpr float kLookEvery = 0.5f;
  for (float left = seconds; left > 0; left -= kLookEvery) {
    Frames(static_cast<int>(std::ceil(std::min(left, kLookEvery) * Driver::kFramesPerSecond)));
  }
}

void Monkey::Frames(int count) {
  driver.RunFrames(count);
  report.seconds += count * static_cast<double>(Driver::kFrameTime);
  Look();
}

void Monkey::Look() {
  std::set<std::string> screens;
  bool hasWayOn = false;
  for (const Driver::Widget& widget : driver.Widgets()) {
    hasWayOn = hasWayOn || widget.isTappable;
    if (std::string screen = ScreenOf(widget.path); !screen.empty()) screens.insert(screen);
  }

  for (const std::string& screen : screens) {
    // Counts openings, not looks: a screen that stays up through a hundred looks adds one.
    if (!lastScreens.contains(screen)) ++report.screens[screen];
  }
  lastScreens = std::move(screens);

  if (hasWayOn) {
    // -1 stands for "there is a way on"; any other value is the second at which the last one
    // vanished.
    withoutWayOnSince = -1;
    return;
  }
  if (withoutWayOnSince < 0) withoutWayOnSince = report.seconds;
  // The record grows with each look while the player is stuck: stuck since second 12 and now at
  // 15.5 gives 3.5. The place named is the set of screens just stored above.
  if (report.seconds - withoutWayOnSince > report.longestWithoutWayOn) {
    report.longestWithoutWayOn = report.seconds - withoutWayOnSince;
    report.whereWithoutWayOn = fmt::format("{}", fmt::join(lastScreens, " + "));
  }
}

// Asks for the screen's size each time, as Resize may have changed it since the last point.
Vec2 Monkey::AnyPoint() {
  return Vec2{random.Range(0.0f, 1.0f) * Screen::Width(),
              random.Range(0.0f, 1.0f) * Screen::Height()};
}

}  // namespace holdout
