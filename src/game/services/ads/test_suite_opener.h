#pragma once
// A hidden debug gesture: pressing its button a few times in a row (3 to 6 the first time, then 3
// to 5) opens the advert service's test suite.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::engine {
class Button;
}

namespace loftwing::game {

class TestSuiteOpener : public engine::Component {
 public:
  engine::Ref<engine::Button> testSuiteBtn;

  void Awake() override;

  int maxClickCount() const { return maxClickCount_; }

 private:
  void OnPressed();

  int clickCount = 0;
  int maxClickCount_ = 0;
};

}  // namespace loftwing::game
