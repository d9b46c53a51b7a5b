#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/system/random.h"

namespace holdout {

class Driver;

/// What a long spell of random play met.
struct MonkeyReport {
  double seconds = 0;  ///< Of game time.
  int actions = 0;
  int restarts = 0;
  /// Each screen or popup that came up, and how often.
  std::map<std::string, int> screens;
  /// The longest stretch of game time with nothing on screen that takes a tap, and where.
  double longestWithoutWayOn = 0;
  std::string whereWithoutWayOn;

  std::string ToJson() const;
};

/// Plays the way a toddler with the phone, or a cat on the keyboard, would: random taps on buttons
/// and anywhere else, drags, keys, window shapes, focus changes, clock jumps and restarts, on
/// whatever is showing. Now and then it lets the autoplayer have a go, so that matches end and
/// their screens come up too. It has randomness of its own, and touches the game only as a player
/// can.
class Monkey {
 public:
  Monkey(Driver& driver, std::uint64_t seed) : driver(driver), random(seed) {}

  /// Plays for this much game time. Throws what the driver throws.
  MonkeyReport Play(double seconds);

 private:
  void Act();
  void TakeTheMainRoad();
  void TapButton();
  void TapAnywhere();
  void Drag();
  void HoldKey();
  void Resize();
  void SwitchAway();
  void JumpClock();
  void LetAutoplayerPlay();
  void Restart();

  /// Lets time pass while looking at the screen now and then.
  void Wait(float seconds);
  void Frames(int count);
  void Look();
  Vec2 AnyPoint();

  Driver& driver;
  RandomStream random;
  MonkeyReport report;
  std::set<std::string> lastScreens;
  double withoutWayOnSince = -1;
};

}  // namespace holdout
