/*
 * Adds each start-up view model to the registry only when a lookup by its C++ type finds nothing,
 * so a second call defines nothing twice. The simple classes are described here, name by name,
 * while two others bring a Register of their own. The quoted names are what bindings look up, so a
 * renamed C++ member needs no change to its string, but a changed string breaks the scenes that
 * use it.
 */
#include "ui/shell/ShellTypes.h"

#include "ui/shell/ConnectivityPrompts.h"
#include "ui/shell/LoadingSpinner.h"
#include "ui/shell/Preloader.h"
#include "ui/shell/PushOptInPopup.h"
#include "ui/shell/SplashScreens.h"
#include "ui/shell/StartSceneSelector.h"

#include <typeinfo>

namespace ruvo::shell {

namespace {

template<class T> bool Missing(const engine::TypeRegistry& registry)
{
    // The lookup goes by type, not by the quoted name, so a class registered earlier under another
    // name also counts as present.
    return registry.Find(typeid(T)) == nullptr;
}

} // namespace

void ShellTypes::Register(engine::TypeRegistry& registry)
{
    if (Missing<PreloaderViewModel>(registry)) {
        using P = PreloaderViewModel;
        registry.Define<P, ui::ViewModel>("PreloaderViewModel")
            .Property("ShowScreenHider", &P::ShowScreenHider)
            .Property("TipLabel", &P::TipLabel)
            .Property("ShowGDPR", &P::ShowGDPR)
            .Property("NormalizedScenesLoadedMaskFill", &P::NormalizedScenesLoadedMaskFill)
            .Property("MainScenesLoaded", &P::MainScenesLoaded)
            .Method("AcceptConsent", &P::AcceptConsent)
            .Method("ShowTermsOfServiceInGame", &P::ShowTermsOfServiceInGame)
            .Method("ShowPrivacyInBrowser", &P::ShowPrivacyInBrowser);
    }
    if (Missing<SplashScreenV2LoadingSpinnerViewModel>(registry))
        registry.Define<SplashScreenV2LoadingSpinnerViewModel, ui::ViewModel>("SplashScreenV2LoadingSpinnerViewModel");
    if (Missing<ConnectivityViewModel>(registry)) {
        using C = ConnectivityViewModel;
        registry.Define<C, ui::ViewModel>("ConnectivityViewModel")
            .Property("IsOnline", &C::IsOnline)
            .Property("ReconnectingStatusText", &C::ReconnectingStatusText);
    }
    if (Missing<SplashScreensViewModel>(registry)) {
        using S = SplashScreensViewModel;
        registry.Define<S, ui::ViewModel>("SplashScreensViewModel")
            .Property("LoadingBarHeaderText", &S::LoadingBarHeaderText)
            .Property("LoadingBarProgress", &S::LoadingBarProgress)
            .Property("LoadingProgressText", &S::LoadingProgressText)
            .Property("LoadingBarPercentageText", &S::LoadingBarPercentageText)
            .Property("IsVanityGameboardDownloading", &S::IsVanityGameboardDownloading);
    }
    // Names SplashScreensViewModel as its base, so this stays below the block that makes sure the
    // base is registered; the properties are listed there only.
    if (Missing<SplashScreensViewModelV2>(registry))
        registry.Define<SplashScreensViewModelV2, SplashScreensViewModel>("SplashScreensViewModelV2");
    if (Missing<PushOptInPopupViewModel>(registry))
        PushOptInPopupViewModel::Register(registry);
    if (Missing<StartSceneSelector>(registry))
        StartSceneSelector::Register(registry);
}

} // namespace ruvo::shell
