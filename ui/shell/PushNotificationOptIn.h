#pragma once

// The push opt-in. For a player whose loud push is reported off, PushNotificationOptInManager watches the play
// at moments where a notification would clearly help (a rivalry game, a wagered game, a won showdown tower, a
// finished prize climb, a maze being explored) and raises the opt-in popup (PopupType PushOptInPopup with a
// PushOptInPopupDto) when its rules say so: never within "push_default_seconds_to_skip" of the last popup, a
// first attempt per prompt once the play reaches its setting, later attempts after the re-prompt step (the whole
// days of "push_default_seconds_to_trigger", times the times shown) or, for mazes and prize climbs, once enough
// new ones were played. The player can turn the popup off for good (IsPopupDisabled survives every reset).
//
// Tracking starts only with a LoudPushStatusUpdatedEvent that reports push off and ends when one reports it on
// (and at start, once the player is ready to play and the settings have arrived, since loud push counts as on).
// The state is read from "PathToPushOptInCache.dat" the first time it is needed (missing or unreadable: a fresh
// state) and every change is written back asynchronously.
//
// What the rules need of the rivalries and the advertising is asked of IPushOptInRivalries and
// IPushOptInInterstitials in the service locator; without them the player has no rivalry and no interstitial is
// due. One instance, a long-lived component of the singletons, in the locator from Awake. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "services/ads/AdContexts.h"
#include "services/core/DomainEvents.h"
#include "services/notifications/PushMessage.h"
#include "services/notifications/PushOptInRecords.h"
#include "ui/framework/popups/PopupEvents.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {
class GameOverEvent;
struct PlayedTurnEvent;
namespace ui {
struct DMSGameOverEvent;
struct MazeTileExploredEvent;
} // namespace ui
} // namespace ruvo

namespace ruvo::shell {

using PushOptInExtraInfo = std::map<std::string, std::string>;

struct PushOptInTriggerEvent {
    PushOptInPromptType PromptType = PushOptInPromptType::Rivalries;
    PushOptInExtraInfo ExtraInfo;
};

// The opt-in popup closed: whether the player chose the device settings, and the prompt type's name.
struct PushPermissionRequestEvent {
    bool OpenedPushSettings = false;
    std::string Context;
};

// Heard by the analytics; the client does not raise it.
struct UserPromisedToApprovePushEvent {
    std::string Context;
    bool DidAccept = false;
};

struct PushOptInPopupDto : ui::PopupDtoBase {
    PushOptInPromptType PromptType = PushOptInPromptType::Rivalries;
};

// The player's rivalries as the opt-in rules read them.
class IPushOptInRivalries {
public:
    virtual ~IPushOptInRivalries() = default;
    // The sum of the positive levels of the player's rivalries.
    virtual int NumberOfTotalRivalries() const = 0;
    // The rivalry against that user (id as text) has a level above 0.
    virtual bool HasRivalriesAgainstPlayer(const std::string& userId) const = 0;
};

using InterstitialAdContext = ads::InterstitialAdContext;

// Whether an interstitial advert follows a turn.
class IPushOptInInterstitials {
public:
    virtual ~IPushOptInInterstitials() = default;
    virtual bool ShouldShowInterstitialAd(InterstitialAdContext context, int turnNumber) const = 0;
};

class PushNotificationOptInManager final : public engine::Component {
public:
    static constexpr const char* CacheFileName = "PathToPushOptInCache.dat";
    // Turns of a head-to-head game.
    static constexpr int MaxTurns = 13;
    static constexpr const char* RivalriesUserIdDictKey = "RivalriesUserIdDictKey";
    static constexpr const char* MazeIdForTileDictKey = "MazeIdForTileDictKey";

    bool IsTrackingPushOptIn() { return State().IsFlowInProgress; }
    bool IsPushOptInPopupEnabled() { return !State().IsPopupDisabled; }
    void DisablePushOptInPopup();

    // The decision for a prompt (counters it uses up are marked); the state is saved whatever the answer.
    bool ShouldShowPushOptInPopup(PushOptInPromptType promptType, const PushOptInExtraInfo& extraInfo);

    // A fresh state that keeps only IsPopupDisabled; with shouldSaveInCache the handler runs once it is written.
    void ResetPushNotificationOptInPopUpShownStatus(bool shouldSaveInCache, std::function<void()> completionHandler);

    // With a handler: waits until a LoudPushStatusUpdatedEvent arrives or the server clock passes now +
    // maxWaitTime seconds, then calls it with whether the push approval manager is registered. Without one nothing
    // happens.
    void UpdateLoudPushStatusFromAppResume(std::function<void(bool)> handler, double maxWaitTime);
    void TryToOpenNativeAppSettingsWithAppResumeHandler(std::function<void(bool)> handler, double maxWaitTime)
    {
        UpdateLoudPushStatusFromAppResume(std::move(handler), maxWaitTime);
    }
    // Opening the device's settings is the platform side's business.
    void TryToOpenNativeAppSettings() { }

    void SaveCustomCacheInStorage(std::function<void()> completionHandler);

    // Read from the file on first use.
    const PushOptInCacheModel& Cache() { return State(); }
    static std::string CacheFilePath();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    PushOptInCacheModel& State();
    bool Decide(PushOptInPromptType promptType, const PushOptInExtraInfo& extraInfo);
    void Reset();
    void Trigger(PushOptInPromptType promptType, PushOptInExtraInfo extraInfo = {});
    engine::Routine WaitForStart();
    engine::Routine WaitForLoudPushStatus(std::function<void(bool)> handler, double maxWaitTime);
    engine::Routine CountTreeClimbGame(std::optional<std::string> treeClimbKey);

    void OnLoudPushStatusUpdated(const LoudPushStatusUpdatedEvent& event);
    void OnTrigger(const PushOptInTriggerEvent& event);
    void OnPlayedTurn(const PlayedTurnEvent& event);
    void OnGameOver(const GameOverEvent& event);
    void OnDmsGameOver(const ui::DMSGameOverEvent& event);
    void OnMazeTileExplored(const ui::MazeTileExploredEvent& event);

    std::optional<PushOptInCacheModel> _state;
    bool _awaitingLoudPushUpdate = false;
    std::vector<std::function<void()>> _unsubscribe;
};

} // namespace ruvo::shell
