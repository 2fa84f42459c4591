// Keys injected from outside take effect at the next frame and are "down" for exactly that frame.
#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using engine::KeyCode;

// Drives the engine one frame at a time between injected key transitions. The down and up queries
// are edges that clear after a frame, while the held query stays true until a release has been
// processed.
class InputTest : public skytest::EngineFixture {};

TEST_F(InputTest, DownAndUpLastOneFrame) {
  auto& input = Eng().GetInput();
  input.InjectKey(KeyCode::A, true);
  EXPECT_FALSE(input.GetKeyDown(KeyCode::A));
  Step();
  EXPECT_TRUE(input.GetKeyDown(KeyCode::A));
  EXPECT_TRUE(input.GetKey(KeyCode::A));
  Step();
  EXPECT_FALSE(input.GetKeyDown(KeyCode::A));
  EXPECT_TRUE(input.GetKey(KeyCode::A));
  input.InjectKey(KeyCode::A, false);
  Step();
  EXPECT_TRUE(input.GetKeyUp(KeyCode::A));
  EXPECT_FALSE(input.GetKey(KeyCode::A));
  Step();
  EXPECT_FALSE(input.GetKeyUp(KeyCode::A));
}

TEST_F(InputTest, APressAndReleaseInOneFrameStillCountsAsDown) {
  auto& input = Eng().GetInput();
  // Both transitions fall between two frames. Comparing the held state before and after the step
  // would miss the tap, so the edges need to be remembered on their own.
  input.InjectKey(KeyCode::Space, true);
  input.InjectKey(KeyCode::Space, false);
  Step();
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(input.GetKey(KeyCode::Space));
}

}  // namespace
