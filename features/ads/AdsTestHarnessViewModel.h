#pragma once

// The developer screen for trying the advertising paths by hand: it shows a rewarded video, an interstitial and
// the offer wall on demand, loads the offer wall, can show an interstitial every second without end (until the
// screen goes), and displays whether a rewarded video and the offer wall are loaded. Every call uses the test
// placement "ads_test_harness" and goes to the ads SDK's IAdsManager in the service locator (the one the platform
// facade hands out); without one the commands only log. Developer builds reach it from its own scene only.
// Main thread.

#include "platform/engine/Routine.h"
#include "platform/sdk/Ads.h"
#include "ui/framework/viewmodel/ViewModel.h"

namespace ruvo::ui {

class AdsTestHarnessViewModel final : public ViewModel {
public:
    static constexpr const char* IsIncentivizedAvailableProperty = "IsIncentivizedAvailable";
    static constexpr const char* IsOfferwallAvailableProperty = "IsOfferwallAvailable";

    static void Register(engine::TypeRegistry& registry);

    // Refreshed every frame; every set announces the property, changed or not.
    bool IsIncentivizedAvailable() const { return _isIncentivizedAvailable; }
    void SetIsIncentivizedAvailable(bool available);
    // Refreshed every frame; announced when it changes, so that the screen follows it.
    bool IsOfferwallAvailable() const { return _isOfferwallAvailable; }
    // Always true: the harness never checks for a loaded interstitial before showing one.
    bool IsInterstitialLoaded() const { return true; }

    void ShowIncentivizedAd();
    void ShowInterstitialAd();
    void LoadOfferwall();
    void ShowOfferwall();
    // Starts one more routine that shows an interstitial every second for as long as the screen lives.
    void ShowInterstitialAdsForever();
    // Pops the top view of the navigation stack.
    void Dismiss();

protected:
    void Update() override;

private:
    static sdk::IAdsManager* Ads();
    static void Show(sdk::AdType type);
    engine::Routine InterstitialsForever();

    bool _isIncentivizedAvailable = false;
    bool _isOfferwallAvailable = false;
};

} // namespace ruvo::ui
