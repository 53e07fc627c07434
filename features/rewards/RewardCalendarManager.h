#pragma once

// RewardCalendarManager: the client's side of the prize calendar, a server-run promotion of numbered days with one
// prize each. It posts the calendar's claim (POST "me/prize-calendar/claim") when it starts and whenever an existing
// user logs in, unless the reply of the current calendar day is already cached; caches the reply per user (the file
// "RewardCalendar" + user id + ".dat", the device-wide preference "RewardCalendarCachedDate" holding when the cache
// was written); shows the prize calendar popup at most once per calendar day while a prize waits (the file
// "RewardCalendarSeenDate" + user id + ".dat" holds when it was last shown); announces every change with
// RewardCalendarUpdated; and schedules the day-rollover notification "RewardCalendarNotification" whenever the
// application goes to the background. The prize itself waits in the reward inbox, which calls RewardClaimed when the
// player collects it.
//
// Calendar days begin at the refresh time of the setting "prize-calendar" (PrizeCalendarDays); "now" is always the
// server clock. The popup is offered to the post-preload queue as the action "RewardCalendarPopup"; its precondition
// also holds once today's picture is known not to come (no entry for today, no picture address, a failed download),
// so the queue never waits behind a popup that cannot show.
//
// Created by start-up while the feature "RewardCalendar" is on; registered in the service locator while it lives.
// Main thread; the data file is read and written through local storage on the worker, the seen-date file is read
// on the main thread.

#include "core/content/PrizeCalendarGameConfig.h"
#include "core/live_events/LiveEventRoutes.h"
#include "core/wire/DateTime.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Texture.h"
#include "services/core/DomainEvents.h"
#include "services/core/PropertyNotifyingComponent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
class ConfigManagerV2;
class LocalNotificationManager;
struct UserLoggedInEvent;
} // namespace ruvo

namespace ruvo::ui {

struct RewardCalendarPromptEvent;
struct RootViewChangedEvent;
struct RootViewPageEnteredEvent;

class RewardCalendarManager : public PropertyNotifyingComponent {
public:
    using Days = std::vector<std::shared_ptr<PrizeCalendarDayDto>>;

    static constexpr const char* FeatureName = "RewardCalendar";
    static constexpr const char* PopupActionId = "RewardCalendarPopup";
    static constexpr const char* CachedDatePreference = "RewardCalendarCachedDate";
    static constexpr const char* NotificationId = "RewardCalendarNotification";
    static constexpr const char* NotificationTextKey = "RewardCalendarLoginPrompt";
    static constexpr const char* NotificationTextDefault = "Log in now to get today\u2019s free Prize Calendar reward!";
    static constexpr const char* AppearAfterOnboardingSetting = "reward-calendar-appear-after-onboarding";
    static constexpr const char* RefreshTimeSetting = "prize-calendar";

    // --- state
    bool HasInitialised() const { return _hasInitialised; }
    bool EventIsActive() const { return _eventIsActive; }
    const std::optional<Days>& EventData() const { return _eventData; }
    std::int32_t EventDuration() const { return _eventData ? static_cast<std::int32_t>(_eventData->size()) : 0; }
    PrizeCalendarDayStatus RewardClaimedStatus() const { return _playerDayStatus; }
    const std::optional<std::string>& CurrentCalendarId() const { return _calendarId; }
    std::optional<std::int32_t> CurrentDayNumber() const { return _dayNumber; }
    bool IsLastReward() const { return _lastClaim; }
    const std::shared_ptr<uikit::Sprite>& TodaysInterstitial() const { return _todaysInterstitial; }
    bool WaitingToShowInterstitial() const { return _interstitialToBeShown; }
    // The entry at day number minus 1 when the list exists and the day number lies in 1 to its size; else none.
    std::shared_ptr<PrizeCalendarDayDto> TodaysData() const;
    DateTime NextRefreshTime() const;
    TimeSpan TimeUntilNextRefresh() const;

    // --- the popup
    // With checkInterstitialToBeShown the popup must still be due today; then: nothing above the root pages, a
    // calendar running, today's picture loaded, the core-loop onboarding completed and no onboarding in progress.
    bool ShouldShowPopup(bool checkInterstitialToBeShown) const;
    void TryShowPopup(bool checkInterstitialToBeShown);
    // Shows the popup without testing anything (its callers test ShouldShowPopup first).
    void ShowRewardCalendarPopup();
    // The post-preload action's precondition: a load has finished and, while a calendar runs, today's picture has
    // either arrived or is known not to come.
    bool PopupPreCondition() const;

    // --- loading and claiming
    void RewardClaimed();
    void LoadRewardCalendarData();
    void DownloadRewardCalendar(std::function<void()> callback = {});
    void DeleteRewardCalendarDataCache();
    // Deletes the files of other users whose seen date lies on an earlier calendar day than now's.
    void DeleteExpiredOtherUserCachedData();
    // Called by the local notification manager just before the application goes to the background.
    void OnApplicationPrePause();

    // The refresh-time setting as read now (none without a settings manager).
    std::shared_ptr<const PrizeCalendarGameConfig> RefreshTimeConfig() const;
    // The logged-in user's id in decimal, none while nobody is logged in.
    std::optional<std::string> CurrentUserId() const;
    static std::string DataFilePath(const std::string& userId);
    static std::string SeenDateFilePath(const std::string& userId);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Nothing is open above the root pages: the root screen's view model is on top of the navigation stack.
    virtual bool IsRootScreenOnTop() const;

private:
    enum class Picture { Unknown, Loading, Loaded, NotComing };

    engine::Routine RegisterDomainEventHandlers();
    engine::Routine Initialize();
    void QueuePopupAction();
    void OnPromptOrPageEntered();
    void OnUserLoggedIn(const UserLoggedInEvent& event);
    void OnRootViewChanged(const RootViewChangedEvent& event);
    void HandleDownload(const Response<PrizeCalendarResponse>& reply, const std::function<void()>& callback);
    void HandlePrizeCalendarResponse(const PrizeCalendarResponse& data);
    void CacheRewardCalendarData(std::shared_ptr<PrizeCalendarResponse> data, const std::string& userId);
    void CacheRewardCalendarDateSeen();
    void ResetEventVariables();
    void ForgetTodaysInterstitial();
    void FinishLoad();
    bool HasTodaysDataCached() const;
    bool HasSeenInterstitialToday() const;
    DateTime Now() const;

    std::optional<Days> _eventData;
    PrizeCalendarDayStatus _playerDayStatus = PrizeCalendarDayStatus::Unknown;
    std::optional<std::int32_t> _dayNumber;
    std::optional<std::string> _calendarId;
    bool _lastClaim = false;
    std::shared_ptr<uikit::Sprite> _todaysInterstitial;
    Picture _picture = Picture::Unknown;
    // Counts picture requests, so that the answer of one that a later reply replaced is ignored.
    int _pictureRequest = 0;
    bool _interstitialToBeShown = false;
    bool _hasInitialised = false;
    bool _eventIsActive = false;

    std::shared_ptr<GenericHandler<RootViewChangedEvent>> _onRootViewChanged;
    std::shared_ptr<GenericHandler<RewardCalendarPromptEvent>> _onPrompt;
    std::shared_ptr<GenericHandler<RootViewPageEnteredEvent>> _onPageEntered;
    std::shared_ptr<GenericHandler<UserLoggedInEvent>> _onLoggedIn;
    LocalNotificationManager* _notifications = nullptr;
    std::optional<engine::CallbackList<>::Token> _prePause;
    // Shared with the answers of reads, downloads and picture requests that may arrive after the manager is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
