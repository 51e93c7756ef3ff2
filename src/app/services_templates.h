#pragma once
// The look of the outside services' own screens on the desktop: the consent form
// ("ConsentForm") and the local advert network's full-screen test advert ("LocalTestAdvert"),
// each an overlay canvas above the game's screens.

namespace loftwing::engine {
class Runtime;
}

namespace loftwing::app {

void RegisterServiceTemplates(engine::Runtime& runtime);

}  // namespace loftwing::app
