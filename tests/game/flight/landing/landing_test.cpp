/*
 * What follows a flight is checked here: the reward figures, the game flow popup, the flag, the
 * pilot's fall and the saved statistics. The fixture loads a small scene of managers with one
 * popup, then attaches an event log. Tests drive the code by clicking buttons, triggering events
 * or letting physics run, advance time with RunFrames, and read the result from object state and
 * event counts. Counts add up over a whole test, so a second launch is expected as 2.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/cone_twist_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/flight/glider/glider_controller.h"
#include "game/flight/glider/glider_flying_system.h"
#include "game/flight/glider_builder.h"
#include "game/flight/landing/character_controller.h"
#include "game/flight/landing/flag.h"
#include "game/flight/landing/flag_controller.h"
#include "game/flight/landing/flight_landing.h"
#include "game/flight/landing/flight_summary_canvas.h"
#include "game/flight/landing/game_flow_popup.h"
#include "game/flight/landing/ragdoll.h"
#include "game/flow/game_stats_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/popups/popup_manager.h"
#include "game/framework/save/save_manager.h"
#include "game/world/course/course_builder.h"
#include "support/event_log.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::FlightSummaryCanvas;
using Gameplay = game::GameConstants::GAMEPLAY_EVENTS;

TEST(FlightSummaryFiguresTest, TheRewardRoundsHalvesToEvenAndSaturates) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  struct Case {
    double multiplier;
    int distance;
    std::int64_t reward;
  };
  // 2.5 x 1 is the case that tells the rounding apart: half to even gives 2, half away from zero
  // would give 3. The other halves agree under both rules, as 1.5 x 33 = 49.5 gives 50 and 1.5 x
  // 37 = 55.5 gives 56. The last product, 2^69 x 47, is a multiple of 2^64, so a conversion that
  // kept only the low 64 bits would give 0 instead of the maximum.
  const Case cases[] = {{1.5, 33, 50},
                        {1.5, 37, 56},
                        {1.0, 47, 47},
                        {2.5, 1, 2},
                        {1.1, 5, 6},
                        {0.0, 80, 0},
                        {1e300, 100, kMost},
                        {std::numeric_limits<double>::max(), 1, kMost},
                        {std::ldexp(1.0, 69), 47, kMost}};
  for (const Case& c : cases)
    EXPECT_EQ(FlightSummaryCanvas::RewardFor(c.multiplier, c.distance), c.reward)
        << c.multiplier << " x " << c.distance;

  // The number of decimals grows with the suffix in these samples: one for plain values, two for K
  // (1.024 becomes 1.02) and three for M (2.097152 becomes 2.097).
  const std::pair<double, const char*> incomes[] = {{1.0, "1.0x"},      {1.5, "1.5x"},
                                                    {2.2, "2.2x"},      {12.8, "12.8x"},
                                                    {1024.0, "1.02Kx"}, {2097152.0, "2.097Mx"}};
  for (const auto& [multiplier, text] : incomes)
    EXPECT_EQ(FlightSummaryCanvas::IncomeText(multiplier), text) << multiplier;
}

class LandingTest : public HeadlessTest {
 protected:
  LandingTest() {
    runtime().scenes().Register("Game", [](engine::Scene& scene) {
      scene.CreateObject("SaveManager").AddComponent<game::SaveManager>();
      scene.CreateObject("EventManager").AddComponent<game::EventManager>();
      scene.CreateObject("GameStatsManager").AddComponent<game::GameStatsManager>();
      // The popup is built before the manager because popupInfos stores its address under the id
      // that Show and Hide use.
      engine::Canvas& canvas = engine::Canvas::Create(scene.runtime(), "Popups");
      game::GameFlowPopup& flow = game::BuildGameFlowPopup(canvas.transform());
      scene.CreateObject("PopupManager").AddComponent<game::PopupManager>().popupInfos = {
          {"game_flow", &flow}};
    });
    runtime().scenes().LoadScene("Game");
    RunFrames(1);
    // Attached after the scene is loaded, and only for these four events. A test interested in
    // another one, such as CHARACTER_COLLIDED, attaches its own log.
    events = &EventLog::Attach(runtime(), {Gameplay::LAUNCH_MODE, Gameplay::EDIT_MODE,
                                           Gameplay::FLAG_PLACED, Gameplay::FLAG_ANIMATION_ENDED});
  }

  // Waits 30 frames after Show before handing out the popup. Callers may keep the reference across
  // Hide and a second Show, which relies on the manager reusing the same object.
  game::GameFlowPopup& ShowGameFlow() {
    game::PopupManager::Instance()->Show("game_flow");
    RunFrames(30);
    return *dynamic_cast<game::GameFlowPopup*>(
        game::PopupManager::Instance()->GetPopupById("game_flow"));
  }
  // Calls the handler directly, with no raycast, so a click works here even where a canvas group
  // would block it. That is why blocksRaycasts is checked separately.
  void Click(engine::Button& button) { button.OnPointerClick(engine::PointerEventData{}); }

  EventLog* events = nullptr;
};

TEST_F(LandingTest, TheFlyControlPulsesAtItsOwnScaleAndSwitchesPhases) {
  game::GameFlowPopup& popup = ShowGameFlow();
  // Taken from the stored default, because the live scale is already pulsing by now.
  const glm::vec3 rest = popup.tapToFlyDefaultScale;
  engine::GameObject& tap = popup.containerTapToFly->gameObject();
  // Samples the scale once per frame, so the true peak can fall between two samples. The window
  // must be long enough to contain a peak, and the first check allows 0.01 for the sampling.
  auto largestScale = [&](int frames) {
    float largest = 0.0f;
    for (int i = 0; i < frames; ++i) {
      RunFrames(1);
      largest = std::max(largest, tap.transform().localScale().x);
    }
    return largest;
  };
  EXPECT_NEAR(largestScale(60), rest.x * game::GameFlowPopup::kHeartbeatScale, 0.01f);

  Click(*popup.buttonTapToFly);
  EXPECT_EQ(events->Count(Gameplay::LAUNCH_MODE), 1);
  EXPECT_TRUE(popup.launchPhase());
  // The event fires at the click itself, but the controls fade, so their active states are read
  // only after 70 frames.
  RunFrames(70);
  EXPECT_FALSE(tap.activeSelf());
  EXPECT_TRUE(popup.containerBack->gameObject().activeSelf());
  EXPECT_TRUE(popup.containerBack->blocksRaycasts) << "takes touches once faded in";

  Click(*popup.buttonBack);
  EXPECT_EQ(events->Count(Gameplay::EDIT_MODE), 1);
  RunFrames(70);
  EXPECT_TRUE(tap.activeSelf());
  // The pulse was stopped before it was started again: it never goes beyond its one swing.
  EXPECT_LE(largestScale(90), rest.x * game::GameFlowPopup::kHeartbeatScale + 1e-3f);

  // Shown again, the controls still answer once per press.
  game::PopupManager::Instance()->Hide("game_flow", true);
  RunFrames(30);
  // Exact equality holds only if the scale is put back to the stored value, not left wherever the
  // pulse stopped.
  EXPECT_EQ(tap.transform().localScale(), rest) << "the pulse stops with the popup";
  ShowGameFlow();
  Click(*popup.buttonTapToFly);
  // One launch from the first click plus one from this click. A handler registered again by the
  // second Show would make it 3.
  EXPECT_EQ(events->Count(Gameplay::LAUNCH_MODE), 2);
}

TEST_F(LandingTest, PickingTheGliderInTheEditPhaseTurnsThePopupToItsLaunchFace) {
  game::GameFlowPopup& popup = ShowGameFlow();
  // The event is triggered directly, with no button involved, so this trigger is the single entry
  // the log should hold at the end.
  game::EventManager::TriggerEvent(Gameplay::LAUNCH_MODE, game::EventParam());
  RunFrames(70);
  EXPECT_TRUE(popup.launchPhase());
  EXPECT_TRUE(popup.containerBack->gameObject().activeSelf());
  EXPECT_EQ(events->Count(Gameplay::LAUNCH_MODE), 1) << "the popup does not announce it again";
}

TEST_F(LandingTest, TheFlagGoesOnTheGroundAheadOfTheBodyAndSwingsUpright) {
  game::RegisterFlightLandingTemplate(runtime().templates());
  engine::GameObject* landing = runtime().templates().Instantiate(game::kFlightLandingTemplate);
  ASSERT_NE(landing, nullptr);
  engine::GameObject& ground = runtime().CreateObject("Ground");
  // The box is 2 high and centred at y = -1, so its top is at y = 0. It covers x from -20 to 20
  // and z from 0 to 100.
  ground.transform().SetPosition({0.0f, -1.0f, 50.0f});
  ground.AddComponent<engine::BoxCollider>().setSize({40.0f, 2.0f, 100.0f});
  // A scattered part lying where the ray comes down is not ground.
  engine::GameObject& part = runtime().CreateObject("Wing");
  // The layer is what keeps the part from counting as ground. Its top is at y = 1, so a ray that
  // accepted it would put the flag at height 1 instead of 0.
  part.setLayer(game::kGliderLayer);
  part.transform().SetPosition({1.0f, 0.5f, 25.0f});
  part.AddComponent<engine::BoxCollider>().setSize({1.0f, 1.0f, 1.0f});
  RunFrames(2);
  game::Flag& flag = *landing->GetComponentInChildren<game::Flag>(true);

  // The flag goes 5 units further along z than the reported body position: z = 20 gives 25. The
  // body's own height, 0.3, is not used.
  game::EventManager::TriggerEvent(Gameplay::GLIDER_BODY_SETTLED,
                                   game::EventParam({.paramVec = {1.0f, 0.3f, 20.0f}}));
  // No frame runs between the trigger and this check, so the placement must happen inside the
  // event call.
  EXPECT_EQ(events->Count(Gameplay::FLAG_PLACED), 1) << "at once, while the flag still swings";
  EXPECT_TRUE(flag.gameObject().activeSelf());
  EXPECT_NEAR(glm::distance(flag.transform().position(), {1.0f, 0.0f, 25.0f}), 0.0f, 1e-4f);
  // The swing has to last more than 20 frames and be over by 35.
  RunFrames(20);
  EXPECT_EQ(events->Count(Gameplay::FLAG_ANIMATION_ENDED), 0);
  RunFrames(15);
  ASSERT_EQ(events->Count(Gameplay::FLAG_ANIMATION_ENDED), 1);
  EXPECT_EQ(events->Last(Gameplay::FLAG_ANIMATION_ENDED)->param.paramVec,
            flag.transform().position());
  // At rest the pole, built lying along -x, stands upright.
  const glm::vec3 pole = flag.transform().rotation() * glm::vec3(-1.0f, 0.0f, 0.0f);
  EXPECT_NEAR(glm::distance(pole, {0.0f, 1.0f, 0.0f}), 0.0f, 1e-4f);

  // Off the course, with nothing below, the flag still stands, at height 0.
  landing->GetComponent<game::FlagController>()->PlaceFlag({100.0f, 4.0f, 10.0f});
  // x = 100 lies outside the ground's range of -20 to 20, so the ray finds nothing and the height
  // falls back to exactly 0. The given height of 4 is dropped, and z is still moved from 10 to 15.
  EXPECT_EQ(flag.transform().position(), glm::vec3(100.0f, 0.0f, 15.0f));
}

TEST_F(LandingTest, ThePilotFallsOutAsARagdollTheFirstTimeItTouchesTheGround) {
  EventLog& collided = EventLog::Attach(runtime(), {Gameplay::CHARACTER_COLLIDED});
  game::RegisterGliderTemplate(runtime().templates());
  engine::GameObject& ground = runtime().CreateObject("Ground");
  ground.setTag(game::kGroundTag);
  ground.transform().SetPosition({0.0f, -1.0f, 0.0f});
  ground.AddComponent<engine::BoxCollider>().setSize({40.0f, 2.0f, 40.0f});
  engine::GameObject* built = runtime().templates().Instantiate(game::kGliderTemplate);
  ASSERT_NE(built, nullptr);
  auto& glider = *built->GetComponent<game::GliderController>();
  ASSERT_TRUE(game::CharacterController::FitPilot(glider));
  // A second call must return false and not seat another pilot.
  EXPECT_FALSE(game::CharacterController::FitPilot(glider)) << "fitted once";
  engine::GameObject& pilot = glider.GetBodyPart()->transform().Find("Pilot")->gameObject();
  auto& ragdoll = *pilot.GetComponent<game::Ragdoll>();
  ASSERT_TRUE(ragdoll.torso.alive() && ragdoll.head.alive());

  // Upside down a little above the grass, the figure comes down first.
  built->transform().SetPosition({0.0f, 1.2f, 0.0f});
  // Half a turn about z puts the pilot below the glider, so the figure and not the hull makes the
  // first contact.
  built->transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
  RunFrames(1);
  // Nothing launches the glider in this test, so gravity is switched on by hand to make it fall.
  glider.GetGliderFlyingSystem()->rb()->setUseGravity(true);
  // Stops at the first contact so that the checks below see the figure just as it comes loose. The
  // limit of 120 frames keeps a missed contact from looping forever.
  for (int frame = 0; frame < 120 && collided.entries.empty(); ++frame)
    RunFrames(1);
  ASSERT_EQ(collided.Count(Gameplay::CHARACTER_COLLIDED), 1);
  EXPECT_TRUE(ragdoll.falling());
  EXPECT_EQ(pilot.transform().parent(), nullptr) << "out of the glider, where it was";
  ASSERT_NE(ragdoll.torso->GetComponent<engine::Rigidbody>(), nullptr);
  auto* neck = ragdoll.head->GetComponent<engine::ConeTwistJoint>();
  ASSERT_NE(neck, nullptr);
  EXPECT_EQ(neck->connectedBody(), ragdoll.torso->GetComponent<engine::Rigidbody>());
  // Measured at the moment of the fall, as the reference for the distance after 180 frames of
  // tumbling.
  const float neckLength =
      glm::distance(ragdoll.head->transform().position(), ragdoll.torso->transform().position());

  RunFrames(180);
  EXPECT_EQ(collided.Count(Gameplay::CHARACTER_COLLIDED), 1) << "the later contacts say nothing";
  EXPECT_TRUE(neck->formed());
  EXPECT_NEAR(
      glm::distance(ragdoll.head->transform().position(), ragdoll.torso->transform().position()),
      neckLength, 0.05f)
      << "the head stays on the torso";
  EXPECT_LT(ragdoll.torso->transform().position().y, 0.5f) << "it lies on the grass";
}

TEST_F(LandingTest, TheLastFlightIsKeptAndTheBestOnlyForTheRun) {
  game::GameStatsManager* stats = game::GameStatsManager::Instance();
  EXPECT_TRUE(
      log().Contains("[GameStatsManager] Cannot find save file. Setting initial values..."));
  // The shorter second flight replaces the last distance but not the best, so 120 then 45 leaves
  // 45 and 120.
  stats->SetLastFlightDistance(120);
  stats->SetLastFlightDistance(45);
  EXPECT_EQ(stats->LastFlightDistance(), 45);
  EXPECT_EQ(stats->MaxFlightDistance(), 120) << "the best never drops";

  // The data folder outlives the relaunch, so the new run finds the save. The scene has to be
  // registered again, here with only the two managers this test needs.
  Relaunch();
  runtime().scenes().Register("Game", [](engine::Scene& scene) {
    scene.CreateObject("SaveManager").AddComponent<game::SaveManager>();
    scene.CreateObject("GameStatsManager").AddComponent<game::GameStatsManager>();
  });
  runtime().scenes().LoadScene("Game");
  RunFrames(1);
  // The manager is fetched again because the earlier pointer belonged to the previous run.
  stats = game::GameStatsManager::Instance();
  EXPECT_TRUE(log().Contains("[GameStatsManager] Found save file."));
  EXPECT_EQ(stats->LastFlightDistance(), 45);
  EXPECT_EQ(stats->MaxFlightDistance(), 0);
  std::ifstream file(dataFolder() / "save.json");
  const std::string text((std::istreambuf_iterator<char>(file)), {});
  // The closing brace right after 45 matters: had the best distance been written as a further
  // field after it, the text would not match.
  EXPECT_NE(text.find(R"("game_stats_manager":{"last_flight_distance":45})"), std::string::npos);
}

}  // namespace
}  // namespace loftwing::testing
