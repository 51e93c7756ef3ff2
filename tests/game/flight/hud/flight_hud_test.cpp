/*
 * Checks the figures and the displays of the flight HUD. The text and progress formulas are static
 * and run on tables without a runtime. The displays are made from the HUD template and driven as
 * in play: an event sets them up or starts them, objects move, a frame runs, and the labels, bars
 * and needle are read back. The progress bar needs its init event before the launch event, as the
 * first brings the points it measures between and the second makes it visible.
 */
#include "game/flight/hud/flight_hud.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flight/hud/glider_distance_ui.h"
#include "game/flight/hud/level_progress_ui.h"
#include "game/flight/hud/speedometer.h"
#include "game/flight/hud/world_relative_ui_element.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::GliderDistanceUI;
using game::LevelProgressUI;
using game::Speedometer;

// Speed is multiplied by 3.6 and cut: 59.9 m/s is 215.64 km/h and shows 215. Distance and
// percentage are rounded instead, with halves going to the even neighbour.
TEST(FlightHudFiguresTest, SpeedDistanceAndProgressAreRoundedAsShown) {
  // Speeds come in m/s and show in whole km/h, cut off rather than rounded.
  const std::pair<float, const char*> speeds[] = {{0.0f, "0 km/h"},
                                                  {10.0f, "36 km/h"},
                                                  {27.8f, "100 km/h"},
                                                  {59.9f, "215 km/h"},
                                                  {60.0f, "216 km/h"}};
  for (const auto& [metresPerSecond, text] : speeds)
    EXPECT_EQ(Speedometer::SpeedText(metresPerSecond), text) << metresPerSecond;

  // The halves tell the rounding rule apart: 1.5 and 2.5 both give 2, and 12.5 gives 12 while 13.5
  // gives 14. Rounding halves up would show 3 and 13.
  const std::pair<float, const char*> distances[] = {
      {0.0f, "0 m"},   {0.5f, "0 m"},   {1.5f, "2 m"},     {2.5f, "2 m"},
      {12.5f, "12 m"}, {13.5f, "14 m"}, {140.49f, "140 m"}};
  for (const auto& [metres, text] : distances)
    EXPECT_EQ(GliderDistanceUI::DistanceText(metres), text) << metres;

  struct Progress {
    float z, start, end, share;
    const char* percent;
  };
  // The share is (z - start) / (end - start), held between 0 and 1: (45 - 20) / 100 = 0.25. A
  // course whose start and end coincide gives 0 rather than a division by zero. The shares 0.375
  // and 0.625 are exact in binary, so 37.5 and 62.5 are true halves and go to 38 and 62.
  const Progress progress[] = {
      {-5.0f, 0.0f, 140.0f, 0.0f, "0%"},    {52.5f, 0.0f, 140.0f, 0.375f, "38%"},
      {87.5f, 0.0f, 140.0f, 0.625f, "62%"}, {200.0f, 0.0f, 140.0f, 1.0f, "100%"},
      {30.0f, 30.0f, 30.0f, 0.0f, "0%"},    {45.0f, 20.0f, 120.0f, 0.25f, "25%"}};
  for (const Progress& p : progress) {
    SCOPED_TRACE(p.z);
    const float share = LevelProgressUI::Progress(p.z, p.start, p.end);
    EXPECT_FLOAT_EQ(share, p.share);
    EXPECT_EQ(LevelProgressUI::PercentText(share), p.percent);
  }
}

class FlightHudTest : public HeadlessTest {
 protected:
  FlightHudTest() {
    runtime().CreateObject("EventManager").AddComponent<game::EventManager>();
    game::RegisterFlightHudTemplate(runtime().templates());
    hud = runtime().templates().Instantiate(game::kFlightHudTemplate);
    // The displays get one frame before a test sends them events.
    RunFrames(1);
  }
  template <class T>
  T& Display() {
    // The display must sit on the HUD's root object, as the result is dereferenced without a
    // check.
    return *hud->GetComponent<T>();
  }

  engine::GameObject* hud = nullptr;
};

TEST_F(FlightHudTest, TheNeedleSweepsToTheCapAndRestsAtItsMinimumWithoutOne) {
  Speedometer& meter = Display<Speedometer>();
  meter.minSpeedArrowAngle = 120.0f;
  meter.maxSpeedArrowAngle = -120.0f;
  meter.maxSpeed = 60.0f;
  EXPECT_FLOAT_EQ(meter.NeedleAngle(0.0f), 120.0f);
  // The angle runs linearly from the minimum to the maximum: 30 of 60 is half of the 240 degree
  // sweep, 120 - 120 = 0.
  EXPECT_FLOAT_EQ(meter.NeedleAngle(30.0f), 0.0f);
  EXPECT_FLOAT_EQ(meter.NeedleAngle(60.0f), -120.0f);
  EXPECT_FLOAT_EQ(meter.NeedleAngle(95.0f), -120.0f) << "never past the cap";
  // A cap that is not a positive number cannot be divided by. NaN is listed separately because
  // every ordered comparison with it is false, so a test for cap <= 0 alone would let it through
  // to the needle.
  for (float cap : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
    meter.maxSpeed = cap;
    EXPECT_FLOAT_EQ(meter.NeedleAngle(40.0f), 120.0f) << cap;
  }

  // A launch without the level's glider data nor a glider to read leaves the cap at 0.
  meter.maxSpeed = 0.0f;
  game::EventManager::TriggerEvent(game::GameConstants::GAMEPLAY_EVENTS::GLIDER_LAUNCHED,
                                   game::EventParam(game::EventParam::Fields{}));
  RunFrames(2);
  EXPECT_TRUE(meter.launched);
  EXPECT_TRUE(meter.container->gameObject().activeSelf());
  EXPECT_EQ(meter.speedLabel->text, "0 km/h");
  EXPECT_FLOAT_EQ(meter.arrow->transform().localEulerAngles().z, 120.0f);
}

TEST_F(FlightHudTest, TheProgressBarTakesItsPointsAtTheStartAndShowsFromTheLaunch) {
  LevelProgressUI& progress = Display<LevelProgressUI>();
  engine::GameObject& body = runtime().CreateObject("Body");
  body.transform().SetPosition({0.0f, 1.0f, 10.0f});
  // The event carries the moving body and both ends of the course. The length is taken along z
  // alone: 110 - 10 = 100, whereas the straight line, with its 1 m drop, would be about 100.005.
  game::EventManager::TriggerEvent(
      game::GameConstants::GAMEPLAY_EVENTS::LEVEL_PROGRESS_INIT,
      game::EventParam({.paramObj = &body,
                        .paramDictionary = {{"startPoint", glm::vec3(0.0f, 1.0f, 10.0f)},
                                            {"endPoint", glm::vec3(0.0f, 0.0f, 110.0f)}}}));
  RunFrames(1);
  EXPECT_TRUE(progress.setted);
  EXPECT_FLOAT_EQ(progress.totalDistance, 100.0f);
  EXPECT_FALSE(progress.container->activeSelf()) << "dormant until the launch";

  game::EventManager::TriggerEvent(game::GameConstants::GAMEPLAY_EVENTS::GLIDER_LAUNCHED,
                                   game::EventParam(game::EventParam::Fields{}));
  // The body also moves sideways and up, which must not count: (47.5 - 10) / 100 = 0.375.
  body.transform().SetPosition({3.0f, 9.0f, 47.5f});
  RunFrames(1);
  EXPECT_TRUE(progress.container->activeSelf());
  EXPECT_FLOAT_EQ(progress.fillBar->fillAmount, 0.375f);
  EXPECT_EQ(progress.percentageText->text, "38%");
  const float iconY = engine::RectTransform::Of(*progress.gliderIcon)->anchoredPosition().y;
  // The icon climbs between its two heights by the same share that fills the bar.
  EXPECT_FLOAT_EQ(iconY, progress.minY + 0.375f * (progress.maxY - progress.minY));
}

TEST_F(FlightHudTest, AWorldRelativeElementSitsOverItsAnchorOnScreen) {
  engine::GameObject& cameraObject = runtime().CreateObject("Camera");
  // The element is given an anchor but no camera, so the one in the scene carries the main camera
  // tag.
  cameraObject.setTag(engine::Camera::kMainCameraTag);
  engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
  engine::GameObject& anchor = runtime().CreateObject("Flag");
  anchor.transform().SetPosition({2.0f, 1.0f, 20.0f});
  engine::Canvas& canvas = engine::Canvas::Create(runtime(), "Canvas");
  engine::RectTransform& label =
      engine::RectTransform::Create(runtime(), "Label", &canvas.transform());
  auto& pinned = label.gameObject().AddComponent<game::WorldRelativeUIElement>();
  // The offset is added after the projection, in screen units: the label ends 40 above the
  // anchor's screen point however far away the anchor is.
  pinned.positionOffset = {0.0f, 40.0f};
  RunFrames(1);
  // Without an anchor the element runs its frames but stays unset.
  EXPECT_FALSE(pinned.setted);

  pinned.SetAnchorObject(anchor.transform());
  RunFrames(1);
  const glm::vec3 screen = camera.WorldToScreenPoint(anchor.transform().position());
  EXPECT_NEAR(label.position().x, screen.x, 1e-3f);
  EXPECT_NEAR(label.position().y, screen.y + 40.0f, 1e-3f);
}

}  // namespace
}  // namespace loftwing::testing
