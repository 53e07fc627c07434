/*
 * Decides when to ask the player to opt in to push notifications, and remembers what it needs for
 * that in a cache file. Game events arrive at handlers that update counters and then raise a
 * trigger event; the trigger handler puts it through Decide() and, if that agrees, raises the
 * popup and records when it was shown. All of them work on one state object, loaded on first use
 * and saved after changes. Changes in the loud push status open or end the flow, and each time
 * clear the counters but keep the player's choice never to be asked again.
 */
#include "ui/shell/PushNotificationOptIn.h"

#include "core/common/CommonServiceFactory.h"
#include "core/games/GameType.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/manager/GameOverEvents.h"
#include "platform/engine/Console.h"
#include "services/account/AuthenticationManager.h"
#include "services/core/IOUtility.h"
#include "services/core/LocalStorage.h"
#include "services/core/PathExtensions.h"
#include "services/network/LoggedInUser.h"
#include "services/network/ServerDateTime.h"
#include "services/notifications/PushApprovalManager.h"
#include "services/settings/ConfigConstants.h"
#include "services/settings/ConfigManagerV2.h"
#include "ui/popups/PopupManager.h"
#include "ui/shell/MazeEvents.h"
#include "ui/shell/PushOptInPopup.h"
#include "ui/shell/ShowdownEvents.h"

#include <algorithm>

namespace ruvo::shell {

namespace {

namespace Push = ConfigConstants::PushReminderTriggers;

// Reads the setting anew at each call, so a changed configuration counts from the next decision
// on. Without a config manager the leaf's default applies.
int Setting(const ConfigConstants::Leaf<int>& leaf)
{
    auto* settings = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
    return settings ? settings->GetIntGameConfig(leaf.Key, leaf.Default) : leaf.Default;
}

// Stamps and deadlines here all come from this one clock, so they can be compared with each other.
DateTime Now()
{
    return ServerClock::ApproximateServerTime().UtcNow();
}

// An ad that is due takes precedence over the prompt. With no ad service registered none is due,
// and the prompt goes ahead.
bool InterstitialDue(InterstitialAdContext context, int turnNumber)
{
    const auto* ads = CommonServiceFactory::GetSeam<IPushOptInInterstitials>();
    return ads && ads->ShouldShowInterstitialAd(context, turnNumber);
}

// Registers a member function and returns the call that undoes it. The event type is deduced from
// the handler's parameter. The manager is captured by reference, so the returned call must be made
// before the manager is gone; OnDestroy() does that.
template<class Event, class Manager>
std::function<void()> Listen(Manager& manager, void (Manager::*handler)(const Event&))
{
    auto registration = DomainEvents::RegisterDomainEventHandler<Event>(
        [&manager, handler](const Event& event) { (manager.*handler)(event); });
    return [registration] { DomainEvents::UnregisterDomainEventHandler<Event>(*registration); };
}

} // namespace

std::string PushNotificationOptInManager::CacheFilePath()
{
    return PathExtensions::Combine({IOUtility::PersistentDataPath(), CacheFileName});
}

void PushNotificationOptInManager::Awake()
{
    // The shared pointer is built on an empty owner, so it points to this component without owning
    // it and never deletes it. The engine keeps the ownership, and the entry has to be removed in
    // OnDestroy() or it would dangle.
    CommonServiceFactory::Register<PushNotificationOptInManager>(
        std::shared_ptr<PushNotificationOptInManager>(std::shared_ptr<void>(), this));
    // The popup handles the back key itself.
    ui::PopupManager::RegisterPopupView<PushOptInPopupViewModel>(ui::PopupType::PushOptInPopup, false, true);
    _unsubscribe.push_back(Listen(*this, &PushNotificationOptInManager::OnLoudPushStatusUpdated));
    _unsubscribe.push_back(Listen(*this, &PushNotificationOptInManager::OnTrigger));
    _unsubscribe.push_back(Listen(*this, &PushNotificationOptInManager::OnPlayedTurn));
    _unsubscribe.push_back(Listen(*this, &PushNotificationOptInManager::OnGameOver));
    _unsubscribe.push_back(Listen(*this, &PushNotificationOptInManager::OnDmsGameOver));
    _unsubscribe.push_back(Listen(*this, &PushNotificationOptInManager::OnMazeTileExplored));
}

void PushNotificationOptInManager::Start()
{
    StartCoroutine(WaitForStart());
}

void PushNotificationOptInManager::OnDestroy()
{
    for (auto& unsubscribe : _unsubscribe)
        unsubscribe();
    _unsubscribe.clear();
    ui::PopupManager::UnregisterPopup(ui::PopupType::PushOptInPopup);
    // Removes the entry only if it still names this object, so a manager registered later in its
    // place is left alone.
    if (CommonServiceFactory::GetServiceIfExists<PushNotificationOptInManager>() == this)
        CommonServiceFactory::Unregister<PushNotificationOptInManager>();
}

// Loads the file on first use and keeps the result. When nothing is stored, a default state is
// used instead, so callers get a usable reference either way.
PushOptInCacheModel& PushNotificationOptInManager::State()
{
    if (!_state) {
        auto stored = LocalStorage::GetObject<std::shared_ptr<PushOptInCacheModel>>(CacheFilePath());
        _state = stored ? *stored : PushOptInCacheModel {};
    }
    return *_state;
}

void PushNotificationOptInManager::SaveCustomCacheInStorage(std::function<void()> completionHandler)
{
    // The save gets its own copy of the state, so changes made while it is still being written do
    // not reach it.
    LocalStorage::SaveObjectAsync(
        CacheFilePath(), std::make_shared<PushOptInCacheModel>(State()), std::move(completionHandler), true);
}

void PushNotificationOptInManager::DisablePushOptInPopup()
{
    State().IsPopupDisabled = true;
    SaveCustomCacheInStorage(nullptr);
}

// Clears counters, dates and the flow flag in memory, but carries the player's refusal over.
// Nothing is written here; callers save when they want it kept.
void PushNotificationOptInManager::Reset()
{
    const bool disabled = State().IsPopupDisabled;
    _state = PushOptInCacheModel {};
    _state->IsPopupDisabled = disabled;
}

// The completion handler is passed to the save if there is one, and is otherwise called at once.
// It may be empty.
void PushNotificationOptInManager::ResetPushNotificationOptInPopUpShownStatus(
    bool shouldSaveInCache, std::function<void()> completionHandler)
{
    Reset();
    if (shouldSaveInCache) {
        SaveCustomCacheInStorage(std::move(completionHandler));
        return;
    }
    if (completionHandler)
        completionHandler();
}

engine::Routine PushNotificationOptInManager::WaitForStart()
{
    // Waits for the approval manager first, then for a login that is ready to play and for loaded
    // settings, before it touches the state.
    co_await engine::WaitUntil([] { return CommonServiceFactory::GetServiceIfExists<PushApprovalManager>(); });
    co_await engine::WaitUntil([] {
        const auto* authentication = AuthenticationManager::Instance();
        const auto* settings = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
        return authentication && authentication->IsReadyToPlay() && settings && settings->HasSettings();
    });
    // Loud push counts as enabled: a flow in progress ends.
    if (State().IsFlowInProgress) {
        Reset();
        SaveCustomCacheInStorage(nullptr);
    }
}

void PushNotificationOptInManager::UpdateLoudPushStatusFromAppResume(
    std::function<void(bool)> handler, double maxWaitTime)
{
    if (!handler)
        return;
    // The flag is set before the routine starts; otherwise its first check could take the wait as
    // already answered. Overlapping waits share it, so one status event answers them all.
    _awaitingLoudPushUpdate = true;
    StartCoroutine(WaitForLoudPushStatus(std::move(handler), maxWaitTime));
}

// The handler is taken by value because the routine keeps it across the wait, after the caller has
// returned.
engine::Routine PushNotificationOptInManager::WaitForLoudPushStatus(
    std::function<void(bool)> handler, double maxWaitTime)
{
    const DateTime deadline = Now().AddSeconds(maxWaitTime);
    const auto answeredOrLate = [this, deadline] { return !_awaitingLoudPushUpdate || Now() > deadline; };
    co_await engine::WaitUntil(answeredOrLate);
    // Reached by an answer as well as by the deadline. The handler is told whether an approval
    // manager is registered.
    handler(CommonServiceFactory::GetServiceIfExists<PushApprovalManager>() != nullptr);
}

void PushNotificationOptInManager::OnLoudPushStatusUpdated(const LoudPushStatusUpdatedEvent& event)
{
    // Only a change acts: enabled during a flow ends it, disabled outside one begins it. The other
    // two combinations leave the state alone and save nothing.
    if (event.IsLoudPushEnabled && State().IsFlowInProgress) {
        Reset();
        SaveCustomCacheInStorage(nullptr);
    } else if (!event.IsLoudPushEnabled && !State().IsFlowInProgress) {
        Reset();
        // Set after Reset(), which would clear it again.
        State().IsFlowInProgress = true;
        SaveCustomCacheInStorage(nullptr);
    }
    // Cleared in all cases, since an unchanged status is an answer too for a routine that waits.
    _awaitingLoudPushUpdate = false;
}

void PushNotificationOptInManager::Trigger(PushOptInPromptType promptType, PushOptInExtraInfo extraInfo)
{
    DomainEvents::Raise(PushOptInTriggerEvent {promptType, std::move(extraInfo)});
}

void PushNotificationOptInManager::OnTrigger(const PushOptInTriggerEvent& event)
{
    // A player who chose never to see the popup again is not asked again.
    if (!IsTrackingPushOptIn() || State().IsPopupDisabled
        || !ShouldShowPushOptInPopup(event.PromptType, event.ExtraInfo))
        return;
    auto popup = std::make_shared<PushOptInPopupDto>();
    popup->PromptType = event.PromptType;
    DomainEvents::Raise(ui::PopupEvent {ui::PopupType::PushOptInPopup, popup});
    auto& state = State();
    const DateTime now = Now();
    // A type not seen before starts at 0 and becomes 1, which moves its next decision on to the
    // rules for later attempts.
    ++state.PopupShownDictionary[event.PromptType];
    // Keeps the first date when there is one already, because later attempts are spaced from it.
    // The date of the last popup below is overwritten each time.
    state.FirstTimeTriggeredDictionary.try_emplace(event.PromptType, now);
    state.LastPopupShownDateTime = now;
    SaveCustomCacheInStorage(nullptr);
}

void PushNotificationOptInManager::OnPlayedTurn(const PlayedTurnEvent& event)
{
    if (!IsTrackingPushOptIn())
        return;
    // A PvP turn can prompt on any turn below MaxTurns, and the opponent goes along for the
    // rivalry check. A wagering game prompts only on the one configured turn.
    if (event.GameType == GameType::PvP && event.TurnNumber < MaxTurns
        && !InterstitialDue(InterstitialAdContext::Pvp, event.TurnNumber)) {
        Trigger(PushOptInPromptType::Rivalries, {{RivalriesUserIdDictKey, std::to_string(event.OpponentUserId)}});
    } else if (event.GameType == GameType::PvPWagering
        && event.TurnNumber == Setting(Push::Triggers::HighRollers::TurnToShow)
        && !InterstitialDue(InterstitialAdContext::Wagering, event.TurnNumber)) {
        Trigger(PushOptInPromptType::PvpWagering);
    }
}

void PushNotificationOptInManager::OnGameOver(const GameOverEvent& event)
{
    if (!IsTrackingPushOptIn())
        return;
    // Stays empty for other games. The key is copied out because the routine runs on after the
    // event has gone.
    std::optional<std::string> key;
    if (event.GameDto && event.GameDto->IsTreeClimb())
        key = event.GameDto->TreeClimbKey;
    StartCoroutine(CountTreeClimbGame(std::move(key)));
}

engine::Routine PushNotificationOptInManager::CountTreeClimbGame(std::optional<std::string> treeClimbKey)
{
    co_await engine::WaitForSeconds {1};
    // Fetched after the wait, so it is the state as it stands one second later.
    auto& state = State();
    if (treeClimbKey) {
        // Counts games in a row within one climb: the keys A, A, B give 1, 2, 1.
        if (*treeClimbKey == state.LastPlayedTreeClimbId) {
            ++state.NumberOfCompletedTreeClimb;
        } else {
            state.NumberOfCompletedTreeClimb = 1;
            state.LastPlayedTreeClimbId = *treeClimbKey;
        }
        // Adds the season as not yet used for a prompt. A season already marked keeps its mark, so
        // playing it again does not make it count anew.
        state.DictionaryForPlayedTreeClimbSeasons.try_emplace(*treeClimbKey, false);
        Trigger(PushOptInPromptType::TreeClimb);
    }
    SaveCustomCacheInStorage(nullptr);
}

void PushNotificationOptInManager::OnDmsGameOver(const ui::DMSGameOverEvent& event)
{
    if (!IsTrackingPushOptIn() || !event.Tower || !event.Tower->Tower || !event.Tower->Tower->Id)
        return;
    const auto player = ILoggedInUser::Current();
    // Only the player's own win counts. The check for a missing player comes first, so that two
    // missing ids are not taken for a match.
    if (!player || event.WinningPlayerId != player)
        return;
    auto& towers = State().PlayedDmsTowers;
    // Each tower is listed once, so winning in it again does not raise the number, though it still
    // triggers.
    if (std::find(towers.begin(), towers.end(), *event.Tower->Tower->Id) == towers.end()) {
        towers.push_back(*event.Tower->Tower->Id);
        SaveCustomCacheInStorage(nullptr);
    }
    Trigger(PushOptInPromptType::Dms);
}

void PushNotificationOptInManager::OnMazeTileExplored(const ui::MazeTileExploredEvent& event)
{
    if (!IsTrackingPushOptIn() || !event.TileVM)
        return;
    // The first tile of a maze creates its record. The tile is counted before the trigger, so the
    // decision already includes it.
    ++State().MazeRecordDictionary[event.MazeId].NumberOfExploredTiles;
    SaveCustomCacheInStorage(nullptr);
    Trigger(PushOptInPromptType::Maze, {{MazeIdForTileDictKey, event.MazeId}});
}

bool PushNotificationOptInManager::ShouldShowPushOptInPopup(
    PushOptInPromptType promptType, const PushOptInExtraInfo& extraInfo)
{
    const bool show = Decide(promptType, extraInfo);
    // Saved whatever the answer, because Decide() may have changed the marks.
    SaveCustomCacheInStorage(nullptr);
    return show;
}

// Works in three stages: a pause since the last popup of any type, then a rule for the first
// prompt of this type, then rules for repeats. A yes can mark progress as used, so it is not a
// plain query.
bool PushNotificationOptInManager::Decide(PushOptInPromptType promptType, const PushOptInExtraInfo& extraInfo)
{
    using Type = PushOptInPromptType;
    auto& state = State();
    const DateTime now = Now();
    // The minimum date means that no popup was shown yet, so there is no pause. The end of the
    // pause is still refused: with 100 s, the answer is no at 100 s and can be yes at 101 s.
    if (state.LastPopupShownDateTime != DateTime::MinValue()
        && now <= state.LastPopupShownDateTime.AddSeconds(Setting(Push::DefaultConfigs::SecondsToSkip)))
        return false;

    const int tilesNeeded = Setting(Push::Triggers::Adventure::NumberOfTileToComplete);
    const auto shown = state.PopupShownDictionary.find(promptType);
    const int count = shown == state.PopupShownDictionary.end() ? 0 : shown->second;
    if (count == 0) {
        switch (promptType) {
        case Type::Rivalries: {
            const auto* rivalries = CommonServiceFactory::GetSeam<IPushOptInRivalries>();
            const auto rival = extraInfo.find(RivalriesUserIdDictKey);
            // Needs the service, enough rivalries overall and one against this very opponent. A
            // trigger without an opponent is refused.
            return rivalries
                && rivalries->NumberOfTotalRivalries()
                >= Setting(Push::Triggers::RivalryGames::GamesToCompleteFirstAttempt)
                && rival != extraInfo.end() && rivalries->HasRivalriesAgainstPlayer(rival->second);
        }
        case Type::PvpWagering:
            return true;
        case Type::Dms:
            // The cast keeps the comparison signed, so a negative setting would not turn into a
            // huge number.
            return static_cast<int>(state.PlayedDmsTowers.size()) >= Setting(Push::Triggers::Dms::NumberOfTowersPlayed);
        case Type::Tournament:
            return state.NumberOfCompletedTournaments >= Setting(Push::Triggers::Tournament::GamesToComplete);
        case Type::TreeClimb:
            if (state.NumberOfCompletedTreeClimb < Setting(Push::Triggers::TreeClimb::GamesToCompleteFirstAttempt))
                return false;
            // All seasons so far are used up by this prompt, so the repeat counts only those
            // played after it.
            for (auto& [key, counted] : state.DictionaryForPlayedTreeClimbSeasons)
                counted = true;
            return true;
        case Type::Maze: {
            const auto maze = extraInfo.find(MazeIdForTileDictKey);
            if (maze == extraInfo.end())
                return false;
            const auto record = state.MazeRecordDictionary.find(maze->second);
            if (record == state.MazeRecordDictionary.end() || record->second.NumberOfExploredTiles < tilesNeeded)
                return false;
            // Marks this maze alone. Others that also have enough tiles stay fresh and count
            // towards the second attempt.
            record->second.UsedForPushOptIn = true;
            return true;
        }
        default:
            engine::Console::LogWarning("Prompt type undefined");
            return false;
        }
    }
    if (count < 0)
        return false;

    if (promptType == Type::Maze) {
        const int seasons = Setting(Push::Triggers::Adventure::NumberOfSeasonsPlayedSecondAttempt);
        if (static_cast<int>(state.MazeRecordDictionary.size()) < seasons)
            return false;
        // Counts mazes that are unused and have enough tiles. With 2 seasons and 5 tiles required,
        // A used with 9, B with 5 and C with 4 give 1, which is too few; once C reaches 5 the
        // count is 2 and the prompt shows.
        const auto fresh = std::count_if(
            state.MazeRecordDictionary.begin(), state.MazeRecordDictionary.end(), [tilesNeeded](const auto& entry) {
                return !entry.second.UsedForPushOptIn && entry.second.NumberOfExploredTiles >= tilesNeeded;
            });
        if (fresh < seasons)
            return false;
        // Marks every maze, even one still short of tiles, so none of them counts again for a
        // later prompt.
        for (auto& [id, record] : state.MazeRecordDictionary)
            record.UsedForPushOptIn = true;
        return true;
    }
    // The same rule as for mazes, but without a tile count: a season is fresh as long as no prompt
    // has used it.
    if (promptType == Type::TreeClimb) {
        const int climbs = Setting(Push::Triggers::TreeClimb::GamesToCompleteSecondAttempt);
        auto& played = state.DictionaryForPlayedTreeClimbSeasons;
        if (static_cast<int>(played.size()) < climbs)
            return false;
        const auto fresh = std::count_if(played.begin(), played.end(), [](const auto& entry) { return !entry.second; });
        if (fresh < climbs)
            return false;
        for (auto& [key, counted] : played)
            counted = true;
        return true;
    }
    const auto first = state.FirstTimeTriggeredDictionary.find(promptType);
    if (first == state.FirstTimeTriggeredDictionary.end())
        return false;
    // The division drops part days: 200000 s gives 2 days. After 2 prompts the next one has to
    // wait until more than 4 days after the first, not after the latest.
    const int stepDays = Setting(Push::DefaultConfigs::SecondsToTrigger) / 86400;
    return now > first->second.AddDays(static_cast<double>(stepDays) * count);
}

} // namespace ruvo::shell
