/*
 * Tests set the public fields that the queries answer from, call the code under test, and then
 * read back the counters and lists that the commands filled in. Commands only record, so asking
 * for listings does not make Updating true; the exception is SetHideFTUEPallos, which also changes
 * what its getter returns.
 */
#pragma once

// Fakes of the root screen's collaborators for its tests: store fronts, the banner ads manager and the friends hints
// (the onboarding manager's fake is onboarding's own).

#include "features/ads/BannerAds.h"
#include "features/friends/PallosOnboarding.h"
#include "features/onboarding/FakeOnboardingManager.h"
#include "features/store/IStorefrontsManager.h"
#include "platform/engine/CallbackList.h"

#include <string>
#include <vector>

namespace ruvo::ui::testing {

// Storefronts start out ready and idle. Shown keeps the names in call order, repeats included.
class FakeStorefronts final : public IStorefrontsManager {
public:
    bool Ready = true;
    bool Updating = false;
    int ListingRequests = 0;
    std::vector<std::string> Shown;
    void RequestUpdateStoreListingsListings() override { ++ListingRequests; }
    bool AreStorefrontMappingsReady() const override { return Ready; }
    bool IsUpdatingStoreListings() const override { return Updating; }
    void ShowMainStorefront(const std::string& name) override { Shown.push_back(name); }
};

class FakeBannerAds final : public IBannerAdsManager {
public:
    bool Allowed = false;
    bool DebugValues = false;
    float Height = 100;
    // One list serves all four commands, so a test can check their order relative to each other.
    // The view model and the flag passed in are not recorded.
    std::vector<std::string> Calls;
    bool ShouldShowBannerAds() const override { return Allowed; }
    void ShowingSceneSupportingBanner(ViewModel&) override { Calls.push_back("showing"); }
    void HidingSceneSupportingBanner(ViewModel&) override { Calls.push_back("hiding"); }
    void TryShowBannerAd(bool) override { Calls.push_back("show"); }
    void TryHideBannerAd() override { Calls.push_back("hide"); }
    float BannerAdContainerHeight() const override { return Height; }
    bool AreBannerDebugValuesOn() const override { return DebugValues; }
};

// One object plays both interfaces, so hints and lobby share the same state.
class FakePallos final : public IPallosHints, public IPallosLobby {
public:
    bool Hide = false;
    bool Messages = false;
    bool Favourites = false;
    PallosLobbyContents Content = PallosLobbyContents::Messages;
    // Each write is kept, even one that repeats the current value, so a test can tell no write
    // from a redundant one.
    std::vector<bool> HideWrites;
    bool HideFTUEPallos() const override { return Hide; }
    void SetHideFTUEPallos(bool hide) override
    {
        Hide = hide;
        HideWrites.push_back(hide);
    }
    bool HasMessages() const override { return Messages; }
    bool HasFavourites() const override { return Favourites; }
    PallosLobbyContents ActiveContent() const override { return Content; }
    int ListsOpened = 0;
    void OpenPalloList() override { ++ListsOpened; }
};

} // namespace ruvo::ui::testing
