#pragma once

// BannerAdViewModel: the view model of the banner scene, the room reserved at the top of the root screen in which the
// ads SDK draws its banner. While no banner is on screen the room shows the game's logo (IsShowingBannerLogo); beside
// the banner sits a close button (StorePopup) that opens the remove-ads store popup. The button shows only when the
// setting "banner-ads-x-button-enabled" (default true) allows it, it fits beside the banner and no forbidden period
// runs; once the settings download has completed and the screen's resolution is set it is placed at the banner's
// right edge (in world units), the banner first moving left by half the button when the two would cross the screen's
// middle. Loaded through the scene loader by the screens that carry the banner (ViewModelBannerSupport). Main thread.

#include "platform/engine/Routine.h"
#include "platform/ui/Geometry.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <functional>
#include <memory>
#include <vector>

namespace ruvo {
class ConfigManagerV2;
}
namespace ruvo::uikit {
class RectTransform;
}
namespace ruvo::ads {
class AdsManager;
}

namespace ruvo::ui {

class BannerAdViewModel final : public ViewModel {
public:
    static constexpr const char* XButtonEnabledKey = "banner-ads-x-button-enabled";
    static constexpr const char* StoreContext = "BannerAdsPopUpStore";

    static void Register(engine::TypeRegistry& registry);

    // The close button, set by the scene.
    engine::Handle<uikit::RectTransform> _buttonRect;

    bool XButtonEnabled() const;
    bool IsButtonEnabled() const;
    bool DoesButtonFitOnScreen() const { return _doesButtonFitOnScreen; }
    // World units; the y stays where the button is.
    uikit::Vector3 ButtonPosition() const { return _buttonPosition; }
    void SetButtonPositionX(float x);
    bool IsShowingBannerLogo() const;

    // Places the close button from the screen's world width, the button's width and the manager's banner.
    void DetermineButtonPositionAndState();
    // The same with the widths given (world units); the banner's right edge is read after any shift.
    void DetermineButtonPositionAndState(float screenWorldWidth, float buttonWidth);
    // The close button's command: the remove-ads store popup.
    void StorePopup();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Initialize();

    ads::AdsManager* _adsManager = nullptr;
    bool _doesButtonFitOnScreen = false;
    uikit::Vector3 _buttonPosition {460, 0, 0};
    std::vector<std::function<void()>> _unsubscribe;
};

} // namespace ruvo::ui
