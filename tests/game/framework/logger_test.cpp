/*
 * Exercises the static logging calls with and without a console, and a few small framework
 * helpers. Lines logged through the static functions go to the log, and once a logger component
 * has a text console, its label gets them too. Console text accumulates, so the expected strings
 * depend on the order of the calls.
 */
#include "game/framework/log/logger.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/framework/transform/transform_ex.h"
#include "game/framework/ui_animation/text_log_console.h"
#include "game/framework/utilities/utilities.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::Logger;

using LoggerTest = HeadlessTest;

TEST_F(LoggerTest, LinesAreTaggedAndMirroredIntoTheConsole) {
  // Logged before a Logger component exists, so the static call has to work without an instance.
  Logger::Log("Nobody", "no console yet");
  EXPECT_TRUE(log().Contains("[Nobody] no console yet"));

  Logger& logger = runtime().CreateObject("Logger").AddComponent<Logger>();
  engine::Canvas& canvas = engine::Canvas::Create(runtime(), "Console");
  engine::Text& console = engine::RectTransform::Create(runtime(), "Text", &canvas.transform())
                              .gameObject()
                              .AddComponent<engine::Text>();
  auto& textConsole = console.gameObject().AddComponent<game::TextLogConsole>();
  textConsole.label = &console;
  logger.logText = &textConsole;
  logger.enableTextColor = true;
  logger.warningColor = {1.0f, 0.5f, 0.0f, 1.0f};
  Logger::Log("LevelManager", "Loading save object");
  Logger::LogWarning("Coin", "low");
  // Each line starts with its own line break. Plain lines carry no colour tag; the warning gets
  // its colour as hex RGBA, where 0.5 * 255 = 127.5 rounds to 80.
  EXPECT_EQ(console.text,
            "\n[LevelManager] Loading save object\n<color=#FF8000FF>[Coin] low</color>");

  // Exceptions reported by the engine reach the console as error lines: message, line break.
  struct Thrower : engine::Component {
    void Update() override { throw std::runtime_error("bad frame"); }
  };
  runtime().CreateObject("t").AddComponent<Thrower>();
  log().ExpectError("bad frame");
  RunFrames(1);
  // The engine's message has no bracketed tag, and white is the error colour this test leaves
  // unset.
  EXPECT_NE(console.text.find("<color=#FFFFFFFF>bad frame\n</color>"), std::string::npos);

  runtime().CreateObject("second").AddComponent<Logger>();
  EXPECT_TRUE(log().Contains("[Logger] There is more than one Logger in the scene."));
}

TEST_F(LoggerTest, SmallHelpers) {
  EXPECT_FLOAT_EQ(game::Utilities::EaseIn(0.5f), 0.125f);
  EXPECT_FLOAT_EQ(game::Utilities::EaseOut(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(game::Utilities::EaseOut(1.0f), 1.0f);

  engine::GameObject& parent = runtime().CreateObject("list");
  runtime().CreateObject("a", &parent.transform());
  runtime().CreateObject("b", &parent.transform());
  bool ran = false;
  parent.AddComponent<engine::Component>().StartRoutine(
      game::Utilities::ExecuteAfterTime(0.1f, [&ran] { ran = true; }));
  // The routine runs on the parent, which Clear leaves alive, so emptying the list must not cancel
  // it.
  EXPECT_EQ(&game::TransformEx::Clear(parent.transform()), &parent.transform());
  RunFrames(5);
  EXPECT_EQ(parent.transform().childCount(), 0u);
  // Not run after 5 frames but run after 7, so the 0.1 second delay ends in the sixth or seventh
  // frame.
  EXPECT_FALSE(ran);
  RunFrames(2);
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace loftwing::testing
