// The bot reads the game's layout lines as scripts do.

#include "app/autoplay/layout_line.h"

#include <gtest/gtest.h>

namespace loftwing::app::autoplay {
namespace {

TEST(AutoplayLayoutLineTest, ReadsButtonsTheLevelsOwnLinesAndSticks) {
  const std::optional<LayoutLine> button =
      ParseLayoutLine("layout button btnPlay 0.5000 0.7708 frame 223");
  // ASSERT rather than EXPECT: a miss must end the test here, since the next lines dereference the
  // optional.
  ASSERT_TRUE(button);
  EXPECT_EQ(button->name, "btnPlay");
  EXPECT_FLOAT_EQ(button->at.y, 0.7708f);
  EXPECT_FALSE(button->stick);

  // The level's own line carries a [Layout] tag and no kind word such as button, so glider is
  // itself the name.
  const std::optional<LayoutLine> glider =
      ParseLayoutLine("[Layout] layout glider 0.500 0.567 frame 278");
  ASSERT_TRUE(glider);
  EXPECT_EQ(glider->name, "glider");
  EXPECT_FLOAT_EQ(glider->at.x, 0.5f);

  const std::optional<LayoutLine> stick =
      ParseLayoutLine("layout stick joystick 0.5000 0.8490 radius 0.1389 frame 357");
  ASSERT_TRUE(stick);
  EXPECT_TRUE(stick->stick);
  EXPECT_EQ(stick->name, "joystick");
  EXPECT_FLOAT_EQ(stick->radius, 0.1389f);
}

// The lines fail at different points: no layout word, a button with one coordinate and no frame
// number, a word where the position belongs, nothing at all.
TEST(AutoplayLayoutLineTest, OtherLinesAndBrokenOnesAreNotLayout) {
  for (const char* line :
       {"[Flight] launched frame 344", "layout button btnPlay 0.5 frame", "layout glider here", ""})
    EXPECT_FALSE(ParseLayoutLine(line)) << line;
}

}  // namespace
}  // namespace loftwing::app::autoplay
