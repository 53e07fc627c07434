#pragma once

// HeaderViewModelVeo: the main lobby's header. It keeps HeaderViewModel's counters, menu and sale properties, adds
// the inbox count with its sparkle, the onboarding task-list button and the header's own onboarding block, and
// drives the sale banner by a countdown announced once a second while a sale runs (the banner hides during the
// core-loop onboarding). Main thread.

#include "features/root/HeaderViewModel.h"

#include <cstdint>
#include <string>

namespace ruvo::ui {

class INewsFeedManager;
class IOnboardingManager;

class HeaderViewModelVeo : public HeaderViewModel {
public:
    // Loads the news-feed list's scene and pushes the list (not isolated, back allowed). Bound by the news feed's
    // owner.
    static inline engine::Hook<void()> PushNewsFeedList {"HeaderViewModelVeo::PushNewsFeedList"};

    static void Register(engine::TypeRegistry& registry);

    // The news feed's unread count once its manager is known, 0 before.
    std::int32_t NotificationCount() const;
    bool NewsFeedAvailable() const { return true; }
    std::string InboxNotificationCount() const;
    std::string InboxTitleCount() const;
    bool HasInboxNotifications() const { return NotificationCount() > 0; }
    bool InboxSparkles() const;
    bool ShowMailboxAnimation() const;
    bool ShouldBlockHeader() const;
    bool ShowOnboardingTaskListButton() const;
    bool HasOnboardingTaskListNotifications() const;
    std::string OnboardingTaskListNotCompletedCount() const;

    bool ShowSaleBanner() const override;
    void ShowStore() override;
    // Opens the news-feed list and reports the tap.
    void ShowInboxMessageList();
    void StartUpdateSaleTiming() override;
    engine::Routine UpdateSaleTiming() override;

    // The scene's content arrived (LoadSource broadcasts it).
    void OnLoaded();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RaiseHeaderButtonAnalytics(const std::string& cardType) const;
    engine::Routine RestartSaleTiming();
    engine::Routine WaitForMappingsThenRestart();
    engine::Routine WaitForNewsFeed();
    IOnboardingManager* Onboarding() const;

    INewsFeedManager* _newsFeedManager = nullptr;
    std::uint64_t _newsFeedSubscription = 0;
    IOnboardingManager* _onboardingManager = nullptr;
    std::uint64_t _onboardingSubscription = 0;
    std::uint64_t _onboardingLoadedSubscription = 0;
    bool _loaded = false;
};

} // namespace ruvo::ui
