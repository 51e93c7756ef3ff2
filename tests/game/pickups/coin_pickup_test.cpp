/*
 * Follows coins from placements in a course's JSON to the balance: the course is parsed and built,
 * the pickups template hangs the coins, a moving body touches them, and events, balance, arrival
 * marks and effects are read back. The fixture registers the pickup templates first, because
 * BuildCourse instantiates one of them. Flight tests run a frame or two so the coins appear,
 * launch the body along z, and run enough frames for it to reach them. The last test needs no
 * scene and compares the parser's error messages.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_query.h"
#include "engine/physics/rigidbody.h"
#include "game/flight/glider_builder.h"
#include "game/flow/level_screen_template.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/save/save_manager.h"
#include "game/pickups/coin_3d.h"
#include "game/pickups/collectible_payer.h"
#include "game/pickups/pickup_templates.h"
#include "game/progression/coins/coin_manager.h"
#include "game/world/course/course_builder.h"
#include "game/world/course/course_placements.h"
#include "game/world/effects/game_effects.h"
#include "game/world/effects/orv_base_effect.h"
#include "support/event_log.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using nlohmann::json;
using Level = game::GameConstants::LEVEL_EVENTS;
using Game = game::GameConstants::GameEvents;

// Shared by the coin lines and the glider, so level flight meets the coins.
constexpr float kCoinHeight = 5.0f;
constexpr int kCoins = 6;
constexpr int kCoinWorth = 5;

// A course with one line of coins, the pickups of a level screen and the real coin manager; the
// glider stand-in is a body of three colliders on the glider's layer, as a glider's parts are.
class CoinPickupTest : public HeadlessTest {
 protected:
  CoinPickupTest() {
    runtime().CreateObject("SaveManager").AddComponent<game::SaveManager>();
    runtime().CreateObject("EventManager").AddComponent<game::EventManager>();
    coins = &runtime().CreateObject("CoinManager").AddComponent<game::CoinManager>();
    game::RegisterPickupTemplates(runtime().templates());
    // Counts the marks coins leave at the counter, in place of the gold burst.
    runtime().templates().Register(
        game::kCoinArrivalTemplate, [this](const engine::TemplateContext& context) -> auto& {
          ++arrivals;
          return context.scene.CreateObject("CoinArrival", context.parent);
        });
    events = &EventLog::Attach(runtime(), {Level::COLLECTIBLE_EARNED, Game::COLLECTIBLE_PICKUP});
  }

  // Returns void because ASSERT_TRUE can only leave such a function; the error text is printed
  // when parsing fails.
  void BuildCourse(const json& placements) {
    auto course = game::ParseCourse(json{{"placements", placements}}, "course");
    ASSERT_TRUE(course) << course.error();
    game::BuildCourse(*runtime().scenes().activeScene(), nullptr, course.value());
    // Comes after the course is built, since the coins come from its placements.
    runtime().templates().Instantiate(game::kPickupsTemplate);
  }

  // Starts a body at `z` and coin height with `speed` along z. One frame passes at rest before the
  // velocity is set, so distances in the tests count from `z`. Without gravity the height stays
  // that of the coins.
  engine::Rigidbody& LaunchGlider(float z, float speed) {
    engine::GameObject& glider = runtime().CreateObject("Glider");
    glider.setLayer(game::kGliderLayer);
    glider.transform().SetPosition({0.0f, kCoinHeight, z});
    // Boxes 0.6 wide at these offsets span -1.1 to -0.5, -0.3 to 0.3 and 0.5 to 1.1: three
    // separate colliders under one body, and so several contacts for one coin.
    for (const float offset : {-0.8f, 0.0f, 0.8f}) {
      engine::GameObject& piece = runtime().CreateObject("Piece", &glider.transform());
      piece.setLayer(game::kGliderLayer);
      piece.transform().SetLocalPosition({offset, 0.0f, 0.0f});
      piece.AddComponent<engine::BoxCollider>().setSize({0.6f, 0.3f, 1.0f});
    }
    auto& body = glider.AddComponent<engine::Rigidbody>();
    body.setUseGravity(false);
    RunFrames(1);
    body.setVelocity({0.0f, 0.0f, speed});
    return body;
  }

  int CoinsLeft() {
    return static_cast<int>(runtime().scenes().FindObjectsOfType<game::Coin3D>().size());
  }

  game::CoinManager* coins = nullptr;
  EventLog* events = nullptr;
  int arrivals = 0;
};

TEST_F(CoinPickupTest, AGliderThroughALineTakesEachCoinOnceAndTheBalanceGetsThemAll) {
  BuildCourse(json::array({{{"kind", "coinLine"},
                            {"z", 40},
                            {"height", kCoinHeight},
                            {"count", kCoins},
                            {"spacing", 4},
                            {"value", kCoinWorth}}}));
  RunFrames(2);
  ASSERT_EQ(CoinsLeft(), kCoins);
  const game::CoinAmount before = coins->GetCoinCount();
  LaunchGlider(30.0f, 20.0f);
  // The coins hang from z = 40 to 40 + 5 * 4 = 60. From z = 30 at 20 units per second the last is
  // reached after 1.5 s, 90 frames; the other 60 leave a second for the coins to fly to the
  // counter.
  RunFrames(150);

  // Three colliders of one glider enter every coin in the same step: each coin pays once.
  EXPECT_EQ(events->Count(Level::COLLECTIBLE_EARNED), kCoins);
  EXPECT_EQ(events->Count(Game::COLLECTIBLE_PICKUP), kCoins);
  EXPECT_EQ(coins->GetCoinCount(), before + kCoins * kCoinWorth);
  EXPECT_EQ(events->Last(Game::COLLECTIBLE_PICKUP)->param.paramInt, kCoinWorth);
  // Every coin flew to the counter, left its mark there, and went.
  EXPECT_EQ(arrivals, kCoins);
  EXPECT_EQ(CoinsLeft(), 0);
  // The spot where each coin was taken rides with its event.
  EXPECT_NEAR(events->Last(Level::COLLECTIBLE_EARNED)->param.paramVec.z,
              40.0f + 4.0f * (kCoins - 1), 1e-3f);
}

TEST_F(CoinPickupTest, ATakenCoinSparklesWhereItHung) {
  game::GameEffects::RegisterTemplates(runtime().templates());
  game::GameEffects::AddManager(*runtime().scenes().activeScene());
  BuildCourse(json::array(
      {{{"kind", "coinLine"}, {"z", 40}, {"x", 3}, {"height", kCoinHeight}, {"count", 1}}}));
  RunFrames(1);
  // Copied before the launch, because a taken coin leaves its place and flies to the counter.
  const glm::vec3 coinAt =
      runtime().scenes().FindObjectsOfType<game::Coin3D>()[0]->transform().position();
  engine::Rigidbody& glider = LaunchGlider(34.0f, 20.0f);
  // LaunchGlider places the body at x = 0; the coin hangs at x = 3.
  glider.transform().SetPosition({3.0f, kCoinHeight, 34.0f});
  // The coin is 6 units ahead, 0.3 s or 18 frames at 20 units per second.
  RunFrames(30);
  ASSERT_EQ(events->Count(Level::COLLECTIBLE_EARNED), 1);
  std::vector<const game::OrvBaseEffect*> playing;
  for (const game::OrvBaseEffect* effect :
       runtime().scenes().FindObjectsOfType<game::OrvBaseEffect>()) {
    if (effect->effectName() == game::GameEffects::kCoinSparkle)
      playing.push_back(effect);
  }
  ASSERT_EQ(playing.size(), 1u);
  EXPECT_EQ(playing[0]->transform().position(), coinAt);
}

TEST_F(CoinPickupTest, AToucherInBothMasksTakesTheCoinOnceAndItStillFlies) {
  BuildCourse(
      json::array({{{"kind", "coinLine"}, {"z", 40}, {"height", kCoinHeight}, {"count", 1}}}));
  RunFrames(1);
  // The glider's layer now counts for both masks, so one touch could be handled twice; the coin
  // must still pay once and finish its flight.
  for (game::Coin3D* coin : runtime().scenes().FindObjectsOfType<game::Coin3D>())
    coin->enemyCollisionMask = engine::LayerBit(game::kGliderLayer);
  LaunchGlider(34.0f, 20.0f);
  RunFrames(60);
  EXPECT_EQ(events->Count(Level::COLLECTIBLE_EARNED), 1);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(CoinPickupTest, AKindNobodyRegisteredIsLeftOutAndTheCoinsStillHang) {
  // The bombs and the flame parse as valid kinds but nothing here builds them, so just the arc's 3
  // coins appear.
  BuildCourse(json::array({{{"kind", "bomb"}, {"z", 60}},
                           {{"kind", "flame"}, {"z", 70}},
                           {{"kind", "bomb"}, {"z", 80}},
                           {{"kind", "coinArc"}, {"z", 40}, {"count", 3}}}));
  RunFrames(1);
  EXPECT_EQ(CoinsLeft(), 3);
  // An arc's middle coin rides highest.
  auto arc = runtime().scenes().FindObjectsOfType<game::Coin3D>();
  ASSERT_EQ(arc.size(), 3u);
  // Index 1 is the middle coin as long as the search returns them in arc order.
  EXPECT_GT(arc[1]->transform().position().y, arc[0]->transform().position().y + 3.0f);
}

TEST(CoursePlacementTest, AMalformedPlacementRefusesTheCourseWithItsKeyAndWhy) {
  // Each case is one placement with a single defect. The number range and the place on the course
  // are separate checks: z = 5 is inside [-100, 3000] yet too close to the launch field. For a
  // line its length counts too: from z = 240, 5 coins at spacing 4 reach 256.
  const struct {
    json placement;
    const char* reason;
  } cases[] = {
      {json{{"z", 40}},
       R"(placements[0].kind: missing, expected one of "coinLine", "coinArc", "bomb", "flame")"},
      {json{{"kind", "ring"}, {"z", 40}},
       R"(placements[0].kind: expected one of "coinLine", "coinArc", "bomb", "flame", got "ring")"},
      {json{{"kind", "coinLine"}}, "placements[0].z: missing, expected a number in [-100, 3000]"},
      {json{{"kind", "coinLine"}, {"z", 40}, {"count", 0}},
       "placements[0].count: expected an integer in [1, 50], got 0"},
      {json{{"kind", "coinArc"}, {"z", 40}, {"rise", "high"}},
       "placements[0].rise: expected a number in [0, 50], got string"},
      {json{{"kind", "coinLine"}, {"z", 5}},
       "placements[0].z: the placement must lie between the launch field and the end of the "
       "ground"},
      {json{{"kind", "coinLine"}, {"z", 240}, {"count", 5}, {"spacing", 4}},
       "placements[0].z: the placement must lie between the launch field and the end of the "
       "ground"},
      {json{{"kind", "bomb"}, {"z", 40}, {"x", 40}},
       "placements[0].x: the placement must lie inside the course's width"},
  };
  for (const auto& c : cases) {
    auto parsed = game::ParseCourse(json{{"placements", json::array({c.placement})}}, "course");
    ASSERT_FALSE(parsed) << c.placement.dump();
    // The second argument of ParseCourse heads the message, so the cases leave out "course: ".
    EXPECT_EQ(parsed.error(), std::string("course: ") + c.reason);
  }
}

}  // namespace
}  // namespace loftwing::testing
