#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/flight/ghost/ghost_manager.h"
#include "game/flight/ghost/ghost_replay.h"
#include "game/flight/glider/glider_controller.h"
#include "game/flow/level_manager.h"
#include "game/flow/level_screen.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/settings/player_settings.h"
#include "game_session.h"

namespace loftwing::testing {
namespace {

using Gameplay = game::GameConstants::GAMEPLAY_EVENTS;
using Level = game::GameConstants::LEVEL_EVENTS;

// How far `point` lies from the path through `points`.
float DistanceToPath(const glm::vec3& point, const std::vector<glm::vec3>& points) {
  float nearest = glm::distance(point, points.front());
  for (std::size_t i = 1; i < points.size(); ++i) {
    const glm::vec3 along = points[i] - points[i - 1];
    const float length = glm::dot(along, along);
    const float share =
        length > 0.0f ? glm::clamp(glm::dot(point - points[i - 1], along) / length, 0.0f, 1.0f)
                      : 0.0f;
    nearest = std::min(nearest, glm::distance(point, points[i - 1] + along * share));
  }
  return nearest;
}

class GhostRunTest : public GameSessionTest {
 protected:
  game::GliderController& glider() {
    return *screen().gameObject().GetComponentInChildren<game::GliderController>();
  }
  game::GhostReplay& replay() {
    return *screen().gameObject().GetComponentInChildren<game::GhostReplay>();
  }
  // From the launch until the crash, the glider's drawn position each frame; the distance flown.
  int Fly(float pullTo, std::vector<glm::vec3>* path = nullptr,
          const std::vector<glm::vec3>* ghostAlong = nullptr) {
    const int launches = events->Count(Gameplay::GLIDER_LAUNCHED);
    const int crashes = events->Count(Gameplay::GLIDER_CRASHED);
    TapToFlyAndLaunch(pullTo);
    EXPECT_TRUE(RunUntilEvent(Gameplay::GLIDER_LAUNCHED, launches + 1, 3.0f));
    for (std::size_t frame = 0; events->Count(Gameplay::GLIDER_CRASHED) == crashes; ++frame) {
      if (path != nullptr)
        path->push_back(glider().transform().renderedPosition());
      if (ghostAlong != nullptr && frame < ghostAlong->size()) {
        const engine::GameObject* ghost = replay().ghost();
        EXPECT_TRUE(ghost != nullptr && ghost->activeInHierarchy()) << frame;
        if (ghost != nullptr && frame == 0) {
          std::vector<engine::Collider*> colliders;
          ghost->GetComponentsInChildren(colliders, true);
          EXPECT_TRUE(colliders.empty()) << "looks only: it touches no trigger and takes no coin";
          EXPECT_EQ(ghost->GetComponentInChildren<engine::Rigidbody>(true), nullptr);
        }
        if (ghost != nullptr) {
          // On the path; in time within the one fixed step by which the two launches' frames may
          // fall differently between the steps (at most 0.02 s, well under a metre).
          const glm::vec3 at = ghost->transform().position();
          EXPECT_LT(DistanceToPath(at, *ghostAlong), 0.1f) << "frame " << frame;
          EXPECT_LT(glm::distance(at, (*ghostAlong)[frame]), 0.8f) << "frame " << frame;
        }
      }
      RunFrames(1);
      if (frame > 60 * 60) {
        ADD_FAILURE() << "the glider never came down";
        break;
      }
    }
    EXPECT_TRUE(RunUntilEvent(Level::LEVEL_FAILED, events->Count(Level::LEVEL_FAILED) + 1));
    return glider().settledDistance();
  }
  void TryAgain() {
    const int starts = events->Count(Level::LEVEL_STARTED);
    ASSERT_TRUE(TapButton("buttonTryAgain"));
    ASSERT_TRUE(RunUntilEvent(Level::LEVEL_STARTED, starts + 1, 10.0f));
    ASSERT_TRUE(RunUntilLayout(log().lines().size() - 1));
  }
};

TEST_F(GhostRunTest, TheNextAttemptFliesTheBestFlightAsAGhostWithItsDistanceMarked) {
  StartGame();
  EXPECT_FALSE(replay().track()) << "a first flight has no ghost";
  EXPECT_EQ(replay().marker(), nullptr);
  std::vector<glm::vec3> best;
  const int bestDistance = Fly(kPullBackTo, &best);
  ASSERT_GT(bestDistance, 10);

  TryAgain();
  ASSERT_TRUE(replay().track());
  EXPECT_EQ(replay().track()->distance, bestDistance);
  const engine::GameObject* marker = replay().marker();
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->activeInHierarchy());
  const float startZ = glider().GetBodyPart()->transform().position().z;
  EXPECT_NEAR(marker->transform().position().z, startZ + static_cast<float>(bestDistance), 0.01f);
  EXPECT_EQ(replay().ghost(), nullptr) << "the ghost leaves with the glider";

  // A weaker pull: the ghost flies the first flight's path beside it, and stays the best. Its
  // last pose comes up to a sample before the crash; after it the ghost is gone.
  best.resize(best.size() - 6);
  const int shorter = Fly(0.65f, nullptr, &best);
  ASSERT_LT(shorter, bestDistance);
  EXPECT_EQ(replay().ghost(), nullptr) << "gone once its own flight has ended";
  EXPECT_EQ(game::GhostManager::Instance()->Find(replay().track()->identity)->distance,
            bestDistance);
  EXPECT_EQ(SaveNow()["ghost_manager"]["level_1"]["distance"], bestDistance);

  // Switched off in the settings, the next attempt shows neither.
  game::PlayerSettings::ShowGhost(runtime().preferences(), false);
  TryAgain();
  ASSERT_NE(replay().marker(), nullptr);
  EXPECT_FALSE(replay().marker()->activeInHierarchy());
}

}  // namespace
}  // namespace loftwing::testing
