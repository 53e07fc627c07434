/*
 * Runs the prize calendar on the client: it waits for a user and the downloaded settings, then
 * loads the day's calendar from that user's cache file or over the network and requests today's
 * picture. Both routes meet in HandlePrizeCalendarResponse, which fills the event fields and
 * raises the update, and then in FinishLoad, which decides from those fields whether the popup is
 * due. The scheduler queue and the prompt and page events test ShouldShowPopup before showing it.
 * Late answers first check the shared _alive flag, and where needed the user or the picture
 * request number.
 */
#include "features/rewards/RewardCalendarManager.h"

#include "core/common/CommonServiceFactory.h"
#include "features/onboarding/IOnboardingManager.h"
#include "features/rewards/PrizeCalendarDays.h"
#include "features/rewards/RewardCalendarEvents.h"
#include "features/rewards/RewardCalendarPopupViewModel.h"
#include "features/rewards/RewardFlowEvents.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/World.h"
#include "services/account/UserEvents.h"
#include "services/account/UserService.h"
#include "services/core/IOUtility.h"
#include "services/core/LocalStorage.h"
#include "services/network/NetworkService.h"
#include "services/network/ServerDateTime.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"
#include "services/notifications/LocalNotificationManager.h"
#include "services/settings/ConfigManagerV2.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/shell/PostPreloadScheduler.h"
#include "ui/theming/ITextureManager.h"

#include <filesystem>
#include <system_error>

namespace ruvo::ui {

namespace {

std::filesystem::path DataFolder()
{
    return std::filesystem::path(IOUtility::PersistentDataPath());
}

} // namespace

// ---- lifecycle

void RewardCalendarManager::Awake()
{
    _interstitialToBeShown = false;
    _hasInitialised = false;
    _eventIsActive = false;
    // The component owns itself; the locator only points at it.
    CommonServiceFactory::Register<RewardCalendarManager>(
        std::shared_ptr<RewardCalendarManager>(std::shared_ptr<void>(), this));
}

void RewardCalendarManager::Start()
{
    StartCoroutine(RegisterDomainEventHandlers());
    StartCoroutine(Initialize());
    // Looked up once: a notification manager registered after this point gets no subscription, and
    // OnApplicationPrePause then schedules nothing.
    _notifications = CommonServiceFactory::GetServiceIfExists<LocalNotificationManager>();
    if (_notifications)
        _prePause = _notifications->ApplicationPrePauseCallback.Subscribe([this] { OnApplicationPrePause(); });
    else
        engine::Console::LogWarning("RewardCalendarManager: no local notification manager, no day-rollover reminder");
}

void RewardCalendarManager::OnDestroy()
{
    *_alive = false;
    if (_onRootViewChanged)
        DomainEvents::UnregisterDomainEventHandler<RootViewChangedEvent>(*_onRootViewChanged);
    if (_onPrompt)
        DomainEvents::UnregisterDomainEventHandler<RewardCalendarPromptEvent>(*_onPrompt);
    if (_onPageEntered)
        DomainEvents::UnregisterDomainEventHandler<RootViewPageEnteredEvent>(*_onPageEntered);
    if (_onLoggedIn)
        DomainEvents::UnregisterDomainEventHandler<UserLoggedInEvent>(*_onLoggedIn);
    // The stored pointer is used only while the locator still returns the same object, because the
    // notification manager may have gone first; calling through a stale pointer would be undefined
    // behaviour.
    if (_prePause && CommonServiceFactory::GetServiceIfExists<LocalNotificationManager>() == _notifications)
        _notifications->ApplicationPrePauseCallback.Unsubscribe(*_prePause);
    // A newer manager may have registered itself before this one is destroyed; the comparison
    // keeps its entry in the locator.
    if (CommonServiceFactory::GetServiceIfExists<RewardCalendarManager>() == this)
        CommonServiceFactory::Unregister<RewardCalendarManager>();
}

// The root-view and prompt handlers go in at once. The other two wait for settings, so a login
// raised before then is not heard here; Initialize covers the first login by polling instead.
engine::Routine RewardCalendarManager::RegisterDomainEventHandlers()
{
    _onRootViewChanged = DomainEvents::RegisterDomainEventHandler<RootViewChangedEvent>(
        [this](const RootViewChangedEvent& event) { OnRootViewChanged(event); });
    _onPrompt = DomainEvents::RegisterDomainEventHandler<RewardCalendarPromptEvent>(
        [this](const RewardCalendarPromptEvent&) { OnPromptOrPageEntered(); });
    ConfigManagerV2* settings = nullptr;
    while (!(settings = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>()) || !settings->HasSettings())
        co_await engine::WaitForNextFrame {};
    if (settings->GetBoolGameConfig(AppearAfterOnboardingSetting, true))
        _onPageEntered = DomainEvents::RegisterDomainEventHandler<RootViewPageEnteredEvent>(
            [this](const RootViewPageEnteredEvent&) { OnPromptOrPageEntered(); });
    _onLoggedIn = DomainEvents::RegisterDomainEventHandler<UserLoggedInEvent>(
        [this](const UserLoggedInEvent& event) { OnUserLoggedIn(event); });
}

engine::Routine RewardCalendarManager::Initialize()
{
    while (!UserService::Instance().IsLoggedIn())
        co_await engine::WaitForNextFrame {};
    // Queued before the calendar is loaded. PopupPreCondition stays false until FinishLoad has
    // run, so the action holds its place in the queue while the reply is on its way.
    QueuePopupAction();
    ConfigManagerV2* settings = nullptr;
    // The refresh time that separates calendar days comes from the settings, so the cached date is
    // not judged before their download is complete.
    while (!(settings = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>())
        || !settings->DownloadSettingsComplete())
        co_await engine::WaitForNextFrame {};
    LoadRewardCalendarData();
    DeleteExpiredOtherUserCachedData();
}

// Without a scheduler nothing is queued, and the popup can still come through
// OnPromptOrPageEntered. The condition passes true to ShouldShowPopup, so an action whose popup
// was already shown or cancelled no longer qualifies.
void RewardCalendarManager::QueuePopupAction()
{
    auto* scheduler = CommonServiceFactory::GetServiceIfExists<shell::PostPreloadScheduler>();
    if (!scheduler)
        return;
    shell::SchedulerAction action;
    action.ActionId = PopupActionId;
    action.Action = [this] { ShowRewardCalendarPopup(); };
    action.PreCondition = [this] { return PopupPreCondition(); };
    action.Condition = [this] { return ShouldShowPopup(true); };
    action.QueuePriority = 1;
    action.ExecuteMode = shell::ExecuteMode::FirstOnly;
    scheduler->AddActionToQueue(std::move(action));
}

void RewardCalendarManager::OnPromptOrPageEntered()
{
    if (ShouldShowPopup(true))
        ShowRewardCalendarPopup();
}

void RewardCalendarManager::OnUserLoggedIn(const UserLoggedInEvent& event)
{
    if (event.IsNewUser)
        return;
    // Comes before the load: it drops the former account's picture and outdates its pending
    // request. With the picture Unknown, PopupPreCondition is false while the old calendar still
    // counts as active, so the action queued below waits for the new account's reply.
    ForgetTodaysInterstitial();
    LoadRewardCalendarData();
    QueuePopupAction();
}

void RewardCalendarManager::OnRootViewChanged(const RootViewChangedEvent& event)
{
    // The cast yields null for another view and also when nothing was popped, so just the calendar
    // popup's departure reports its action as finished.
    if (dynamic_cast<RewardCalendarPopupViewModel*>(event.PoppedView))
        DomainEvents::Raise(shell::PreloadSchedulerActionFinishedEvent(PopupActionId));
}

// ---- queries

std::shared_ptr<PrizeCalendarDayDto> RewardCalendarManager::TodaysData() const
{
    // The tests run left to right, so the day number is read only once it is known to exist. Day 2
    // of 3 gives index 1; day 7 of 3, and the 0 left by ResetEventVariables, give null.
    if (!_eventData || !_dayNumber || *_dayNumber < 1 || *_dayNumber > static_cast<std::int32_t>(_eventData->size()))
        return nullptr;
    return (*_eventData)[static_cast<std::size_t>(*_dayNumber - 1)];
}

DateTime RewardCalendarManager::Now() const
{
    return ServerClock::ApproximateServerTime().UtcNow();
}

std::shared_ptr<const PrizeCalendarGameConfig> RewardCalendarManager::RefreshTimeConfig() const
{
    auto* settings = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
    if (!settings)
        return nullptr;
    return settings->GetObjectGameConfig<PrizeCalendarGameConfig>(
        RefreshTimeSetting, PrizeCalendarGameConfig::Default());
}

DateTime RewardCalendarManager::NextRefreshTime() const
{
    return PrizeCalendarDays::NextRefreshTime(Now(), RefreshTimeConfig().get());
}

TimeSpan RewardCalendarManager::TimeUntilNextRefresh() const
{
    // One reading of the clock serves both the lookup and the subtraction; two readings on either
    // side of a refresh would give a span about a day too long.
    const auto now = Now();
    return PrizeCalendarDays::NextRefreshTime(now, RefreshTimeConfig().get()) - now;
}

std::optional<std::string> RewardCalendarManager::CurrentUserId() const
{
    const auto& user = UserService::Instance().User();
    if (!user)
        return std::nullopt;
    return std::to_string(user->Id);
}

std::string RewardCalendarManager::DataFilePath(const std::string& userId)
{
    return (DataFolder() / PrizeCalendarDays::DataFileName(userId)).string();
}

std::string RewardCalendarManager::SeenDateFilePath(const std::string& userId)
{
    return (DataFolder() / PrizeCalendarDays::SeenDateFileName(userId)).string();
}

bool RewardCalendarManager::HasTodaysDataCached() const
{
    // The date is shared by the device's users, so true does not mean that the current user has a
    // file. LoadRewardCalendarData handles a missing file by downloading.
    const auto& preferences = GetWorld().GetPreferences();
    if (!preferences.HasKey(CachedDatePreference))
        return false;
    const auto cached = PrizeCalendarDays::ParseRfc1123(preferences.GetString(CachedDatePreference));
    if (!cached || *cached == DateTime::MinValue())
        return false;
    // With a refresh at six, a cache written on the 10th at 12:00 still counts on the 11th at
    // 05:59 and no longer at 06:00.
    return PrizeCalendarDays::IsSameCalendarDay(*cached, Now(), RefreshTimeConfig().get());
}

bool RewardCalendarManager::HasSeenInterstitialToday() const
{
    const auto user = CurrentUserId();
    if (!user)
        return false;
    const auto seen = LocalStorage::GetObject<DateTime>(SeenDateFilePath(*user));
    // MinValue stands for no recorded date, so the popup counts as not yet seen.
    if (seen == DateTime::MinValue())
        return false;
    return PrizeCalendarDays::IsSameCalendarDay(seen, Now(), RefreshTimeConfig().get());
}

bool RewardCalendarManager::IsRootScreenOnTop() const
{
    const auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
    return stack && dynamic_cast<const ApplicationRootViewModelVeo*>(stack->Current()) != nullptr;
}

bool RewardCalendarManager::ShouldShowPopup(bool checkInterstitialToBeShown) const
{
    // Callers that pass false skip this test and can show the popup again after it was seen today;
    // the conditions below still apply.
    if (checkInterstitialToBeShown && !_interstitialToBeShown)
        return false;
    if (!IsRootScreenOnTop() || !_eventIsActive || !_todaysInterstitial)
        return false;
    // Without an onboarding manager the player counts as past onboarding, as everywhere else meanwhile.
    const auto* onboarding = CommonServiceFactory::GetSeam<IOnboardingManager>();
    return !onboarding
        || (onboarding->HasCompletedOnboarding(OnboardingPhase::CoreLoop)
            && !onboarding->OnboardingIsInProgress(OnboardingPhase::All, true));
}

bool RewardCalendarManager::PopupPreCondition() const
{
    // Without an active calendar the picture does not matter: after a refused reply this holds,
    // ShouldShowPopup says no, and the queue can pass the action by.
    return _hasInitialised && (!_eventIsActive || _picture == Picture::Loaded || _picture == Picture::NotComing);
}

void RewardCalendarManager::TryShowPopup(bool checkInterstitialToBeShown)
{
    if (ShouldShowPopup(checkInterstitialToBeShown))
        ShowRewardCalendarPopup();
}

// ---- the popup

void RewardCalendarManager::ShowRewardCalendarPopup()
{
    // Cleared before the scene is requested, so a second prompt during loading fails
    // ShouldShowPopup(true) and does not request the popup twice.
    _interstitialToBeShown = false;
    CacheRewardCalendarDateSeen();
    auto* loader = CommonServiceFactory::GetServiceIfExists<IViewModelSceneLoader>();
    if (!loader) {
        engine::Console::LogWarning("RewardCalendarManager: no scene loader, the prize calendar popup is not shown");
        return;
    }
    const auto alive = _alive;
    loader->LoadSceneForViewModel<RewardCalendarPopupViewModel>(
        [this, alive](RewardCalendarPopupViewModel& popup) {
            if (!*alive)
                return;
            // Today's entry is read when the popup arrives, not when it was requested, and is set
            // before the push so that the popup already has its data when it comes on top.
            popup.SetData(engine::Value::Boxed(TodaysData()));
            if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
                stack->Push(&popup, true, true);
        },
        IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim);
}

void RewardCalendarManager::CacheRewardCalendarDateSeen()
{
    // The full server time is stored; whether it counts as today is worked out on reading, with
    // the refresh time then in force.
    if (const auto user = CurrentUserId())
        LocalStorage::SaveObjectAsync(SeenDateFilePath(*user), Now(), nullptr, true);
}

// ---- loading

void RewardCalendarManager::LoadRewardCalendarData()
{
    if (!HasTodaysDataCached()) {
        DownloadRewardCalendar();
        return;
    }
    const auto user = CurrentUserId();
    if (!user) {
        DownloadRewardCalendar();
        return;
    }
    const auto alive = _alive;
    LocalStorage::GetObjectAsync<std::shared_ptr<PrizeCalendarResponse>>(
        DataFilePath(*user), [this, alive, user](std::shared_ptr<PrizeCalendarResponse> cached) {
            // Another account logged in meanwhile: its own load follows its login.
            if (!*alive || CurrentUserId() != user)
                return;
            if (!cached) {
                DownloadRewardCalendar();
                return;
            }
            // This order matters: FinishLoad reads the active flag and the day status that the
            // response handler has just set.
            HandlePrizeCalendarResponse(*cached);
            FinishLoad();
        });
}

void RewardCalendarManager::DownloadRewardCalendar(std::function<void()> callback)
{
    auto* routes = CommonServiceFactory::GetServiceIfExists<DuriRazorevAvireveDezuzev>();
    if (!routes) {
        engine::Console::LogWarning("RewardCalendarManager: no route catalogue, the prize calendar is not fetched");
        // An empty reply is handled as a refused one, so the load still finishes,
        // PopupPreCondition can become true and the caller's callback runs.
        HandleDownload(Response<PrizeCalendarResponse> {}, callback);
        return;
    }
    const auto alive = _alive;
    NetworkService::QueueNetworkRequest(routes->GetRewardCalendar(
        [this, alive, callback = std::move(callback)](const Response<PrizeCalendarResponse>& reply) {
            if (*alive)
                HandleDownload(reply, callback);
        }));
}

void RewardCalendarManager::HandleDownload(
    const Response<PrizeCalendarResponse>& reply, const std::function<void()>& callback)
{
    // An accepted reply is cached and applied; a refused one leaves the cache file alone but
    // clears a running calendar. Both branches end in FinishLoad and then the callback, so the
    // callback sees the final state.
    if (PrizeCalendarDays::IsAcceptedReply(reply)) {
        if (const auto user = CurrentUserId())
            CacheRewardCalendarData(reply.Data, *user);
        HandlePrizeCalendarResponse(*reply.Data);
    } else {
        // Forgetting the seen date lets a calendar accepted later the same day show its popup
        // again.
        if (const auto user = CurrentUserId())
            LocalStorage::DeleteObject(SeenDateFilePath(*user));
        // The update is raised only when a running calendar ends; if none was active, listeners
        // have nothing to refresh.
        if (_eventIsActive) {
            ResetEventVariables();
            DomainEvents::Raise(RewardCalendarUpdated::Instance());
        }
    }
    FinishLoad();
    if (callback)
        callback();
}

void RewardCalendarManager::FinishLoad()
{
    // The seen-date test comes last because it reads a file on the main thread; without an active
    // calendar or a waiting prize that read is skipped.
    _interstitialToBeShown
        = _eventIsActive && _playerDayStatus == PrizeCalendarDayStatus::PrizeToClaim && !HasSeenInterstitialToday();
    _hasInitialised = true;
}

void RewardCalendarManager::HandlePrizeCalendarResponse(const PrizeCalendarResponse& data)
{
    // These fields are assigned before TodaysData is called, because it picks its entry from the
    // list and the day number.
    _eventData = data.CalendarDays;
    _playerDayStatus = data.PlayerDayStatus;
    _dayNumber = data.PlayerDayNumber;
    _calendarId = data.CalendarId;
    _lastClaim = data.IsLastClaim;
    const auto today = TodaysData();
    // Counted up even when no picture will be fetched, so that the late answer to an earlier
    // reply's request is dropped.
    const int request = ++_pictureRequest;
    auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>();
    if (!today || !today->InterstialImageUrl || today->InterstialImageUrl->empty() || !textures) {
        // No entry, no picture or no one to fetch it: the popup cannot come today.
        _picture = Picture::NotComing;
    } else {
        // Set before the request because the texture manager may answer inside the call; setting
        // it afterwards would overwrite Loaded with Loading and hold the queue.
        _picture = Picture::Loading;
        const auto alive = _alive;
        textures->GetSprite(
            *today->InterstialImageUrl, this, false, [this, alive, request](std::shared_ptr<uikit::Sprite> sprite) {
                if (!*alive || request != _pictureRequest)
                    return;
                _todaysInterstitial = std::move(sprite);
                _picture = _todaysInterstitial ? Picture::Loaded : Picture::NotComing;
            });
    }
    // Set before the event is raised, so that listeners who ask EventIsActive during it get true.
    _eventIsActive = true;
    DomainEvents::Raise(RewardCalendarUpdated::Instance());
}

void RewardCalendarManager::CacheRewardCalendarData(
    std::shared_ptr<PrizeCalendarResponse> data, const std::string& userId)
{
    if (!data)
        return;
    // The date is written with the data and stands for the last write by whichever user. A null
    // reply returns above and leaves the old date in place.
    GetWorld().GetPreferences().SetString(CachedDatePreference, PrizeCalendarDays::FormatRfc1123(Now()));
    LocalStorage::SaveObjectAsync(DataFilePath(userId), std::move(data), nullptr, true);
}

void RewardCalendarManager::ResetEventVariables()
{
    _eventData.reset();
    _playerDayStatus = PrizeCalendarDayStatus::Unknown;
    // The number is set to 0 rather than emptied, so CurrentDayNumber has a value after a reset.
    // TodaysData returns null for it as for a missing number.
    _dayNumber = 0;
    _calendarId.reset();
    _lastClaim = false;
    _eventIsActive = false;
}

void RewardCalendarManager::ForgetTodaysInterstitial()
{
    _todaysInterstitial.reset();
    _picture = Picture::Unknown;
    // A picture still on its way carries the old number and is ignored when it arrives, so it
    // cannot fill the field cleared above.
    ++_pictureRequest;
}

// ---- claiming and files

void RewardCalendarManager::RewardClaimed()
{
    // A claim counts only while a prize waits, so a repeated call, or one without a calendar,
    // changes nothing.
    if (_playerDayStatus != PrizeCalendarDayStatus::PrizeToClaim)
        return;
    // A claim made before the popup was shown uses up today's popup: the flag goes and the day is
    // recorded as seen.
    if (_interstitialToBeShown) {
        _interstitialToBeShown = false;
        CacheRewardCalendarDateSeen();
    }
    _playerDayStatus = PrizeCalendarDayStatus::PrizeAlreadyClaimed;
    if (const auto user = CurrentUserId()) {
        const auto alive = _alive;
        // The claim belongs to the account that made it, even when another one logs in before the read ends.
        LocalStorage::GetObjectAsync<std::shared_ptr<PrizeCalendarResponse>>(
            DataFilePath(*user), [this, alive, id = *user](std::shared_ptr<PrizeCalendarResponse> cached) {
                // Without a readable cache file there is nothing to amend; the claim then lives
                // only in the status set above.
                if (!*alive || !cached)
                    return;
                cached->PlayerDayStatus = PrizeCalendarDayStatus::PrizeAlreadyClaimed;
                CacheRewardCalendarData(std::move(cached), id);
            });
    }
    if (_lastClaim)
        DomainEvents::Raise(RewardCalendarUpdated::Instance());
}

void RewardCalendarManager::DeleteRewardCalendarDataCache()
{
    if (const auto user = CurrentUserId()) {
        LocalStorage::DeleteObject(DataFilePath(*user));
        LocalStorage::DeleteObject(SeenDateFilePath(*user));
    }
    // The preference goes even when nobody is logged in. As it is shared, the next load of
    // whichever user downloads; the calendar held in memory stays as it is.
    GetWorld().GetPreferences().DeleteKey(CachedDatePreference);
}

void RewardCalendarManager::DeleteExpiredOtherUserCachedData()
{
    const auto current = CurrentUserId();
    const auto now = Now();
    const auto config = RefreshTimeConfig();
    std::error_code error;
    // Ids are collected first and deleted after the loop, since removing files during a directory
    // iteration leaves it unspecified whether the iterator still meets them.
    std::vector<std::string> expired;
    for (std::filesystem::directory_iterator it(DataFolder(), error), end; !error && it != end; it.increment(error)) {
        // The id comes from the file's own name, digits only, and is compared whole: no other file is touched.
        const auto id = PrizeCalendarDays::UserIdOfSeenDateFile(it->path().filename().string());
        if (!id || id == current || !it->is_regular_file(error))
            continue;
        const auto seen = LocalStorage::GetObject<DateTime>(SeenDateFilePath(*id));
        // A seen date that reads as MinValue gives no day to compare, so those files stay. With a
        // refresh at six and now 12:00 on the 10th, 05:59 that morning is earlier and 06:00 is
        // not.
        if (seen != DateTime::MinValue() && PrizeCalendarDays::IsEarlierCalendarDay(seen, now, config.get()))
            expired.push_back(*id);
    }
    for (const auto& id : expired) {
        LocalStorage::DeleteObject(DataFilePath(id));
        LocalStorage::DeleteObject(SeenDateFilePath(id));
    }
}

void RewardCalendarManager::OnApplicationPrePause()
{
    if (!_eventIsActive || _lastClaim || !_notifications)
        return;
    const auto text = LocalizationManager::GetString(
        NotificationTextKey, NotificationTextDefault, "Reward Calendar day rollover local push notification");
    // Integer division drops the fraction: 90.7 seconds before the refresh schedules the reminder
    // in 90 seconds.
    const auto seconds = static_cast<int>(TimeUntilNextRefresh().Ticks() / TimeSpan::TicksPerSecond);
    _notifications->ScheduleLocalNotification(
        NotificationId, text.value_or(NotificationTextDefault), seconds, false, std::string());
}

} // namespace ruvo::ui
