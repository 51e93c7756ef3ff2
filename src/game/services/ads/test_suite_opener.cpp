/*
 * Counts button presses and opens the test suite at a randomly drawn count, then starts over with
 * a new draw.
 */
#include "game/services/ads/test_suite_opener.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "game/framework/log/logger.h"
#include "game/services/ads/mediation_handler.h"

namespace loftwing::game {

void TestSuiteOpener::Awake() {
  testSuiteBtn = gameObject().GetComponent<engine::Button>();
  if (engine::Button* button = testSuiteBtn.get())
    button->onClick.AddListener([this] { OnPressed(); });
  maxClickCount_ = runtime().random().Range(3, 7);
}

void TestSuiteOpener::OnPressed() {
  if (++clickCount < maxClickCount_)
    return;
  clickCount = 0;
  // Range excludes its upper bound, so this draws 3, 4 or 5; with 3, the third press from here
  // opens the suite.
  maxClickCount_ = runtime().random().Range(3, 6);
  if (MediationHandler* handler = runtime().scenes().FindFirstObjectOfType<MediationHandler>())
    handler->LaunchTestSuite();
  Logger::Log("TestSuiteOpener", "test_suite_opened");
}

}  // namespace loftwing::game
