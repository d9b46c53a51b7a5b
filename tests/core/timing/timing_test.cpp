/*
 * Checks the scheduler, which runs calls for a target object as frames pass, then the stand-alone
 * timer and the formatting of time spans. The scheduler tests let a game run for some frames or
 * seconds and count the calls that arrive. The timer needs no game: the tests feed it seconds by
 * hand.
 */
#include "core/timing/scheduler.h"
#include "core/timing/time_span_extension.h"
#include "core/timing/timer.h"
#include "engine/system/time.h"
#include "support/test_game.h"

namespace holdout {
namespace {

struct Counter : Tracked {
  int count = 0;

  void Tick() { ++count; }
};

class SchedulerTest : public testing::Test {
 protected:
  TestGame game{EmptyScene()};
  Scheduler& scheduler = Scheduler::Instance();
  Counter counter;
  // Names an object and one of its methods, so a selector built later is recognised as the same
  // one. Pausing and stopping rely on this.
  Selector Tick() { return {&counter, &Counter::Tick}; }
};

TEST_F(SchedulerTest, ACallMadeInsideAnotherWaitsForTheNextFrame) {
  scheduler.CallMethodWithDelay(
      &counter, [&] { scheduler.CallMethodWithDelay(&counter, Tick(), 0); }, 0);

  game.RunFrames();
  EXPECT_EQ(counter.count, 0);
  game.RunFrames(5);
  EXPECT_EQ(counter.count, 1);
}

TEST_F(SchedulerTest, ACallThatThrowsIsDroppedAndHoldsUpNoOther) {
  game.ExpectError("boom");
  const auto fail = [] { throw std::runtime_error("boom"); };
  scheduler.CallMethodWithDelay(&counter, fail, 0);
  scheduler.CallMethodWithDelay(&counter, Tick(), 0);

  game.RunFrames(5);

  EXPECT_EQ(counter.count, 1);
  // A single error in five frames shows that the failing call was not tried again.
  EXPECT_EQ(game.Errors().size(), 1u);
}

TEST_F(SchedulerTest, NeedsALiveTargetAndTheClockItWasGiven) {
  // The target dies at the end of this statement. The selector points at the living counter, so a
  // call made by mistake would show in the count.
  scheduler.CallMethodWithDelay(std::make_unique<Counter>().get(), Tick(), 0, true);
  scheduler.CallMethodWithDelay(&counter, Tick(), 0.2f);
  scheduler.CallMethodWithDelay(&counter, Tick(), 0.2f, true);
  // This stops the game clock, so of the two calls left just the one on real time comes due.
  Time::SetScale(0);

  game.Wait(1);

  EXPECT_EQ(counter.count, 1);
}

TEST_F(SchedulerTest, ARepeatingMethodIsKnownAgainToRetimePauseAndStop) {
  scheduler.ScheduleMethod(&counter, Tick(), 0.1f);
  // Scheduling the method again changes its interval from 0.1 to 1 instead of adding a second
  // entry. After 2.6 seconds it has run twice, with 0.6 towards the next call. The pause keeps
  // that, and 0.5 more makes 1.1 and the third call.
  scheduler.ScheduleMethod(&counter, Tick(), 1);
  game.Wait(2.6f);
  EXPECT_EQ(counter.count, 2);

  scheduler.PauseMethod(&counter, Tick());
  game.Wait(3);
  scheduler.UnpauseAllMethodForTarget(&counter);
  game.Wait(0.5f);
  EXPECT_EQ(counter.count, 3);

  scheduler.UnscheduleMethod(&counter, Tick());
  game.Wait(3);
  EXPECT_EQ(counter.count, 3);
}

TEST(Timer, ReportsSecondsAndCallsBackOnlyOnceItsTimeIsExceeded) {
  Timer timer(3);
  std::string story;
  timer.OnSecondsRemainingChanged.Subscribe(
      [&](Timer&, int seconds) { story += std::to_string(seconds) + " "; });
  timer.Activate([&] { story += "done"; });

  for (int i = 0; i < 9; ++i) timer.CustomUpdate(1);

  // At 0 the time is used up but not exceeded. The fourth second takes it to -1 and finishes the
  // timer, and the other five updates add nothing.
  EXPECT_EQ(story, "3 2 0 -1 done");
}

TEST(Timer, RepeatsWithoutCarryingTimeOverAndResumesWhereItStopped) {
  Timer timer(1);
  int calls = 0;
  const auto count = [&] { ++calls; };
  timer.Activate(count, true);
  timer.CustomUpdate(1.9f);
  // Had the surplus 0.9 been carried over, this would make 1.65 and a second call.
  timer.CustomUpdate(0.75f);
  timer.Stop();
  timer.CustomUpdate(9);
  EXPECT_EQ(calls, 1);

  timer.Activate(count, false, false);
  // The last argument above keeps the 0.75 already run, so this makes 1.25 and exceeds 1.
  timer.CustomUpdate(0.5f);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(timer.IsRunning());
}

TEST(Timer, MayBeReplacedByItsOwnCallback) {
  std::optional<Timer> timer(1.0f);
  // The callback destroys the timer that is calling it, so the update must not touch its own
  // members afterwards. The new timer keeps its full 5 seconds.
  timer->Activate([&] { timer.emplace(5.0f).Activate([] {}); });

  timer->CustomUpdate(2);

  EXPECT_TRUE(timer->IsRunning());
  EXPECT_EQ(timer->TimeRemaining(), 5);
}

TEST(TimeSpanExtension, ShowsTheDaysOfALongTimerAndNoNegatives) {
  EXPECT_EQ(TimeSpanExtension::ToHHMMSS({23, 59, 59}), "23:59:59");
  // 26 hours are one day and 2 hours. With days shown, the seconds are left out.
  EXPECT_EQ(TimeSpanExtension::ToHHMMSS({26, 3, 4}), "1D 02:03");
  EXPECT_EQ(TimeSpanExtension::ToHHMMSS({72, 0, 0}), "3D 00:00");
  EXPECT_EQ(TimeSpanExtension::ToHHMM({26, 3, 4}), "02:03");
  EXPECT_EQ(TimeSpanExtension::ToMMSS({26, 3, 4}), "03:04");
  EXPECT_EQ(TimeSpanExtension::ToHHMMSS({0, 0, -5}), "00:00:00");
}

}  // namespace
}  // namespace holdout
