#pragma once

// Fakes of the root screen's collaborators for its tests: an onboarding manager whose state the test sets and
// whose advances it records, store fronts, the banner ads manager and the friends hints.

#include "features/ads/BannerAds.h"
#include "features/friends/PallosOnboarding.h"
#include "features/onboarding/IOnboardingManager.h"
#include "features/store/IStorefrontsManager.h"
#include "platform/engine/CallbackList.h"

#include <string>
#include <vector>

namespace ruvo::ui::testing {

class FakeOnboardingManager final : public IOnboardingManager {
public:
    CoreLoopOnboardingStep Core = CoreLoopOnboardingStep::NotStarted;
    TaskListIntroductionOnboardingStep Intro = TaskListIntroductionOnboardingStep::NotStarted;
    TaskListNewGameOnboardingStep NewGame = TaskListNewGameOnboardingStep::NotStarted;
    TaskListShowdownOnboardingStep Showdown = TaskListShowdownOnboardingStep::NotStarted;
    TaskListTournamentOnboardingStep Tournament = TaskListTournamentOnboardingStep::NotStarted;
    TaskListCollectionOnboardingStep Collection = TaskListCollectionOnboardingStep::NotStarted;
    DailyGiftingOnboardingStep DailyGifting = DailyGiftingOnboardingStep::NotStarted;
    PallosMessagesOnboardingStep PallosMessages = PallosMessagesOnboardingStep::NotStarted;
    GiftGrabGoldOnboardingStep GiftGrabGold = GiftGrabGoldOnboardingStep::NotStarted;
    int EventLobbyUnlock = 0;
    int Rewards = 0;
    int PallosFavourites = 0;
    bool Available = true;
    bool FullEnabled = false;
    bool Suppress = false;
    bool AnyInProgress = false;
    bool TimedOut = false;
    bool NeedsCoreLoop = false;
    bool ExistingUser = false;
    // "phase" for an advance by one step, "phase=step" for a fixed step, "start phase" for a start.
    std::vector<std::string> Calls;

    void Announce(const std::string& name) { _listeners.Invoke(name); }
    void AnnounceNextStep(OnboardingPhase phase)
    {
        for (const auto& [entry, name] : PropertyStartNextStepNames())
            if (entry == phase)
                Announce(name);
    }

    std::uint64_t SubscribePropertyChanged(PropertyChangedHandler handler) override
    {
        return _listeners.Subscribe(std::move(handler));
    }
    void UnsubscribePropertyChanged(std::uint64_t token) override { _listeners.Unsubscribe(token); }
    bool OnboardingIsInProgress(OnboardingPhase, bool) const override { return AnyInProgress; }
    bool TaskListIsInProgress(OnboardingPhase, bool) const override { return AnyInProgress; }
    bool HasCompletedOnboarding(OnboardingPhase phase) const override
    {
        return phase == OnboardingPhase::CoreLoop && Core == CoreLoopOnboardingStep::OnboardingCompleted;
    }
    bool HasCompletedTaskListOnboarding(OnboardingPhase, bool) const override
    {
        return Intro == TaskListIntroductionOnboardingStep::OnboardingCompleted;
    }
    bool NeedsOnboarding(OnboardingPhase phase) const override
    {
        return phase == OnboardingPhase::CoreLoop && NeedsCoreLoop;
    }
    void SetNeedsOnboarding(OnboardingPhase, bool needs) override { NeedsCoreLoop = needs; }
    void AdvanceToNextStep(OnboardingPhase phase, bool, bool, int fixedStep) override
    {
        Calls.push_back(std::to_string(static_cast<int>(phase))
            + (fixedStep < 0 ? std::string() : "=" + std::to_string(fixedStep)));
    }
    void StartOnboarding(OnboardingPhase phase) override
    {
        Calls.push_back("start " + std::to_string(static_cast<int>(phase)));
    }
    CoreLoopOnboardingStep CurrentCoreLoopOnboardingStep() const override { return Core; }
    void SetCurrentCoreLoopOnboardingStep(CoreLoopOnboardingStep step) override { Core = step; }
    int CurrentEventLobbyUnlockStep() const override { return EventLobbyUnlock; }
    int CurrentRewardsOnboardingStep() const override { return Rewards; }
    DailyGiftingOnboardingStep CurrentDailyGiftingOnboardingStep() const override { return DailyGifting; }
    TaskListIntroductionOnboardingStep CurrentTaskListIntroductionOnboardingStep() const override { return Intro; }
    TaskListNewGameOnboardingStep CurrentTaskListNewGameOnboardingStep() const override { return NewGame; }
    TaskListShowdownOnboardingStep CurrentTaskListShowdownOnboardingStep() const override { return Showdown; }
    TaskListTournamentOnboardingStep CurrentTaskListTournamentOnboardingStep() const override { return Tournament; }
    TaskListCollectionOnboardingStep CurrentTaskListCollectionOnboardingStep() const override { return Collection; }
    PallosMessagesOnboardingStep CurrentPallosMessagesOnboardingStep() const override { return PallosMessages; }
    int CurrentPallosFavouritesOnboardingStep() const override { return PallosFavourites; }
    GiftGrabGoldOnboardingStep CurrentGiftGrabGoldOnboardingStep() const override { return GiftGrabGold; }
    bool TaskListIsAvailable() const override { return Available; }
    bool IsTaskListFullEnabled() const override { return FullEnabled; }
    bool ShouldSuppressTaskListIntroOnboarding() const override { return Suppress; }
    bool TaskListOnboardingTimedOut() const override { return TimedOut; }
    bool HLV2NeedsExistingUserOnboarding() const override { return false; }
    bool IsHomeLobbyV2ExistingUser() const override { return ExistingUser; }
    void SetIsHomeLobbyV2ExistingUser(bool existingUser) override { ExistingUser = existingUser; }
    void AddCoreLoopOnboardingStepToSkip(CoreLoopOnboardingStep) override { }
    bool ShowOnboardingTurnsModulePrompt() const override { return false; }
    bool ShowOnboardingDailyGiftingPrompt() const override { return false; }
    bool ShowOnboardingPallieSocialNetworkIcons() const override { return false; }

private:
    engine::CallbackList<const std::string&> _listeners;
};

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
    std::vector<std::string> Calls;
    bool ShouldShowBannerAds() const override { return Allowed; }
    void ShowingSceneSupportingBanner(ViewModel&) override { Calls.push_back("showing"); }
    void HidingSceneSupportingBanner(ViewModel&) override { Calls.push_back("hiding"); }
    void TryShowBannerAd(bool) override { Calls.push_back("show"); }
    void TryHideBannerAd() override { Calls.push_back("hide"); }
    float BannerAdContainerHeight() const override { return Height; }
    bool AreBannerDebugValuesOn() const override { return DebugValues; }
};

class FakePallos final : public IPallosHints, public IPallosLobby {
public:
    bool Hide = false;
    bool Messages = false;
    bool Favourites = false;
    PallosLobbyContents Content = PallosLobbyContents::Messages;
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
};

} // namespace ruvo::ui::testing
