#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "flight_scene.h"
#include "game/flight/camera/launch_view_fit.h"
#include "game/flight/input/sling_bands.h"
#include "game/flow/level_screen.h"

namespace loftwing::testing {
namespace {

class LaunchViewTest : public FlightTest {
 protected:
  // The outer edges of both posts' caps and feet, in screen pixels.
  std::vector<glm::vec2> PostEdges() const {
    const auto* sling = screen->gameObject().GetComponentInChildren<game::SlingBands>();
    std::vector<glm::vec2> edges;
    for (const auto& tip : sling->postTips) {
      const glm::vec3 top = tip->transform().position();
      const float outward = top.x < 0.0f ? -0.11f : 0.11f;
      for (const float drop : {0.0f, 1.2f})
        edges.push_back(ScreenOf(top + glm::vec3(outward, -drop, 0.0f)));
    }
    return edges;
  }
};

// From the 9:16 the views were set for to a 9:21 phone, in the edit phase and in launch mode
// (the camera holds its placed view until the glider leaves), and back on a wide window.
TEST_F(LaunchViewTest, BothSlingPostsStayOnScreenFromNineBySixteenToNineByTwentyOne) {
  StartLevel();
  const struct {
    glm::vec2 size;
    bool launchMode;
  } screens[] = {{{540, 960}, false}, {{390, 844}, false},  {{1080, 2520}, false},
                 {{390, 844}, true},  {{1080, 2520}, true}, {{1280, 720}, true}};
  for (const auto& shown : screens) {
    SCOPED_TRACE(::testing::Message() << shown.size.x << "x" << shown.size.y);
    input().SetScreenSize(shown.size);
    if (shown.launchMode)
      EnterLaunchMode();
    RunFrames(2);
    for (const glm::vec2& edge : PostEdges()) {
      EXPECT_GT(edge.x, 0.0f);
      EXPECT_LT(edge.x, shown.size.x);
      EXPECT_GT(edge.y, 0.0f);
      EXPECT_LT(edge.y, shown.size.y);
    }
  }
  // The wide window keeps the view as it was set.
  EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView, 52.0f);
}

TEST(FieldOfViewForAspect, KeepsTheHorizontalFieldOnNarrowerScreensOnly) {
  EXPECT_FLOAT_EQ(game::FieldOfViewForAspect(52.0f, 9.0f / 16.0f), 52.0f);
  EXPECT_FLOAT_EQ(game::FieldOfViewForAspect(52.0f, 16.0f / 9.0f), 52.0f);
  EXPECT_FLOAT_EQ(game::FieldOfViewForAspect(52.0f, 0.0f), 52.0f);
  // tan(h/2) = tan(v/2) x aspect is the same at 9:16 and 9:21.
  const float wider = game::FieldOfViewForAspect(52.0f, 9.0f / 21.0f);
  EXPECT_NEAR(std::tan(glm::radians(wider) * 0.5f) * 9.0f / 21.0f,
              std::tan(glm::radians(52.0f) * 0.5f) * 9.0f / 16.0f, 1e-6f);
}

}  // namespace
}  // namespace loftwing::testing
