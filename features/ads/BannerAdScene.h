#pragma once

// The banner scene in code: a band across the top of the screen that holds the room of the ads SDK's banner, the
// game's logo while no banner is on screen ("IsShowingBannerLogo") and the close button ("CloseButton": shown while
// "IsButtonEnabled", placed at "ButtonPosition", its tap the "StorePopup" command), under a BannerAdViewModel.
// The scene loader brings it in for the first banner-carrying screen that asks for it. Main thread.

#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"

namespace ruvo::ui {
class BannerAdViewModel;
}

namespace ruvo::ui::scenes {

struct BannerAdScene {
    static constexpr const char* SceneName = "BannerAd";
    // The band's height in design units.
    static constexpr float BandHeight = 110;

    // Builds the content under root and returns its view model.
    static BannerAdViewModel& BuildContent(engine::World& world, engine::GameObject& root);
    static void RegisterTypes(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui::scenes
