#include "engine/ui/ui_event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace loftwing::engine {
namespace {

TEST(UiConnectionTest, AListenerEndsWithItsConnectionAndOutlivesNoEvent) {
  UiEvent<int> event;
  int heard = 0;
  {
    UiConnection scoped = event.Connect([&heard](int value) { heard += value; });
    event.Invoke(1);
    UiConnection moved = std::move(scoped);
    event.Invoke(2);
    EXPECT_EQ(event.listenerCount(), 1u);
  }
  event.Invoke(4);  // the moved-to connection ended with its scope
  EXPECT_EQ(heard, 3);
  EXPECT_EQ(event.listenerCount(), 0u);

  // Reassigning ends the old listener; resetting from inside the listener stops it from then on.
  UiConnection kept = event.Connect([&heard](int) { heard = -100; });
  kept = event.Connect([&heard, &kept](int value) {
    heard += value;
    kept.Reset();
  });
  event.Invoke(10);
  event.Invoke(10);
  EXPECT_EQ(heard, 13);
  EXPECT_FALSE(kept.connected());

  // An event that goes first leaves its connections harmless.
  auto shortLived = std::make_unique<UiEvent<>>();
  std::optional<UiConnection> orphan(shortLived->Connect([] {}));
  EXPECT_TRUE(orphan->connected());
  shortLived.reset();
  EXPECT_FALSE(orphan->connected());
  orphan.reset();
}

}  // namespace
}  // namespace loftwing::engine
