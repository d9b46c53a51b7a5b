/*
 * Feeds raw key and pointer changes to a test game and checks what Input reports once frames have
 * run. Changes wait in the feed until a frame takes them in, and down, up and pointer events last
 * for that one frame.
 */
#include "engine/input/input.h"

#include "support/test_game.h"

namespace holdout {
namespace {

TEST(Input, ATapShorterThanAFrameIsSeenOnce) {
  TestGame game(EmptyScene());
  InputFeed::SetKey(Key::D, true);
  InputFeed::SetKey(Key::D, false);
  InputFeed::Press(kMousePointer, {5, 5});
  InputFeed::Release(kMousePointer);
  EXPECT_FALSE(Input::GetKeyDown(Key::D));

  game.RunFrames();
  // Both edges show in the same frame, though the key was already up when the frame began.
  EXPECT_TRUE(Input::GetKeyDown(Key::D) && Input::GetKeyUp(Key::D));
  EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
  EXPECT_EQ(Input::PointerEvents().size(), 2u);

  game.RunFrames();
  EXPECT_EQ(Input::MoveAxes(), Vec2(0, 0));
  EXPECT_TRUE(Input::PointerEvents().empty());
}

TEST(Input, FingersKeepTheirIdentityUntilFocusIsLost) {
  TestGame game(EmptyScene());
  game.Press({100, 700}, 0);
  game.Press({900, 700}, 1);
  game.SetKey(Key::W, true);
  game.Release(0);
  game.Move({910, 680}, 1);

  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::Pointers()[0].id, 1);
  // Raw positions count down from the top and reported ones up from the bottom: 680 becomes 720 -
  // 680 = 40, and moving from 700 to 680 is a delta of +20.
  EXPECT_EQ(Input::Pointers()[0].position, Vec2(910, 40));
  EXPECT_EQ(Input::Pointers()[0].delta, Vec2(10, 20));

  Application::Current().SetFocused(false);
  game.RunFrames();
  EXPECT_EQ(Input::TouchCount(), 0);
  ASSERT_EQ(Input::PointerEvents().size(), 1u);
  // The finger still down is cancelled rather than released, while the held key gets an ordinary
  // key up.
  EXPECT_EQ(Input::PointerEvents()[0].type, PointerEvent::Type::Cancel);
  EXPECT_TRUE(Input::GetKeyUp(Key::W));
  EXPECT_FALSE(Input::GetKey(Key::W));
}

}  // namespace
}  // namespace holdout
