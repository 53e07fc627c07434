/*
 * Connects a developer screen's buttons and flags to the ads SDK. The single-shot commands write a
 * console line and then call the SDK, the show commands through the shared Show, while Update
 * polls the SDK and pushes two availability flags to the screen's bindings. The SDK is looked up
 * again on each use and no pointer to it is kept, so registering or removing the service takes
 * effect at the next command or frame.
 */
#include "features/ads/AdsTestHarnessViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/ads/AdsManager.h"
#include "platform/engine/Console.h"
#include "services/ads/AdPlacement.h"
#include "ui/navigation/RootViewStack.h"

namespace ruvo::ui {

void AdsTestHarnessViewModel::Register(engine::TypeRegistry& registry)
{
    using V = AdsTestHarnessViewModel;
    registry.Define<V, ViewModel>("AdsTestHarnessViewModel")
        .Creatable()
        .Property(IsIncentivizedAvailableProperty, &V::IsIncentivizedAvailable)
        .Property(IsOfferwallAvailableProperty, &V::IsOfferwallAvailable)
        .Property("IsInterstitialLoaded", &V::IsInterstitialLoaded)
        .Method("ShowIncentivizedAd", &V::ShowIncentivizedAd)
        .Method("ShowInterstitialAd", &V::ShowInterstitialAd)
        .Method("LoadOfferwall", &V::LoadOfferwall)
        .Method("ShowOfferwall", &V::ShowOfferwall)
        .Method("ShowInterstitialAdsForever", &V::ShowInterstitialAdsForever)
        .Method("Dismiss", &V::Dismiss);
}

sdk::IAdsManager* AdsTestHarnessViewModel::Ads()
{
    return CommonServiceFactory::GetServiceIfExists<sdk::IAdsManager>();
}

void AdsTestHarnessViewModel::Show(sdk::AdType type)
{
    auto* ads = Ads();
    if (!ads)
        return;
    const auto placement = ads::AdPlacement::TestHarnessPlacement();
    switch (type) {
    case sdk::AdType::REWARDED: {
        // The game's rewarded-video ad unit, when the game's ads manager is there to say which one.
        const auto* manager = CommonServiceFactory::GetServiceIfExists<ads::AdsManager>();
        // A missing AdsManager does not stop the request; only the ad unit id is left empty.
        ads->ShowRewarded(placement, manager ? manager->IncentivizedAdUnitId() : std::string());
        break;
    }
    case sdk::AdType::INTERSTITIAL:
        ads->ShowInterstitial(placement);
        break;
    case sdk::AdType::OFFERWALL:
        ads->ShowOfferWall(placement);
        break;
    // Other ad types, NONE among them, are ignored.
    default:
        break;
    }
}

void AdsTestHarnessViewModel::SetIsIncentivizedAvailable(bool available)
{
    _isIncentivizedAvailable = available;
    RaisePropertyChanged(IsIncentivizedAvailableProperty, engine::Value(available));
}

void AdsTestHarnessViewModel::Update()
{
    auto* ads = Ads();
    // A missing SDK counts as nothing loaded, so both flags drop to false on the first frame after
    // the service goes.
    SetIsIncentivizedAvailable(ads && ads->IsAdLoaded(sdk::AdType::REWARDED));
    const bool offerwall = ads && ads->IsAdLoaded(sdk::AdType::OFFERWALL);
    // Going from false to true announces once; later frames with the same answer stay silent. The
    // field is stored before the announcement so that a listener calling the getter reads the new
    // value.
    if (offerwall != _isOfferwallAvailable) {
        _isOfferwallAvailable = offerwall;
        RaisePropertyChanged(IsOfferwallAvailableProperty, engine::Value(offerwall));
    }
}

void AdsTestHarnessViewModel::ShowIncentivizedAd()
{
    engine::Console::Log("Harness showing incentivized ad...");
    Show(sdk::AdType::REWARDED);
}

void AdsTestHarnessViewModel::ShowInterstitialAd()
{
    engine::Console::Log("Harness showing interstitial ad...");
    Show(sdk::AdType::INTERSTITIAL);
}

void AdsTestHarnessViewModel::LoadOfferwall()
{
    engine::Console::Log("Harness Loading offerwall...");
    if (auto* ads = Ads())
        ads->LoadOfferWall(ads::AdPlacement::TestHarnessPlacement());
}

void AdsTestHarnessViewModel::ShowOfferwall()
{
    engine::Console::Log("Harness Showing offerwall...");
    Show(sdk::AdType::OFFERWALL);
}

void AdsTestHarnessViewModel::ShowInterstitialAdsForever()
{
    // Running routines are neither tracked nor replaced: three calls give three interstitial
    // requests a second.
    StartCoroutine(InterstitialsForever());
}

engine::Routine AdsTestHarnessViewModel::InterstitialsForever()
{
    // Routines of this component stop when the screen's object goes.
    while (true) {
        // The wait comes first, so the first request follows a second after the start. It is also
        // the loop's only suspension point; without it the loop would never hand control back to
        // the engine.
        co_await engine::WaitForSeconds {1};
        Show(sdk::AdType::INTERSTITIAL);
    }
}

void AdsTestHarnessViewModel::Dismiss()
{
    // Does nothing when no RootViewStack is registered.
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        stack->Pop();
}

} // namespace ruvo::ui
