#pragma once
// The "services" scene: buttons that show each advert kind and the consent form, and the state of
// the services, for screenshots and for trying every advert and consent path by hand.

namespace loftwing::engine {
class Runtime;
}

namespace loftwing::app {

inline constexpr const char* kServicesSceneName = "services";

void RegisterServicesScene(engine::Runtime& runtime);

}  // namespace loftwing::app
