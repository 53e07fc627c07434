#pragma once

// VavoDidoduzoz: the game's one analytics service. A long-lived component of the singletons (no feature gate), in
// the service locator from Awake (also as the deep-link manager's IMessengerAppOpenTracker). It hears what the features
// announce on the domain-event bus and turns each announcement into a custom analytics event (snake_case names and
// parameter keys) or a property of the player's analytics profile, always through the platform bridge PellidorPlatform,
// which seals the personal profile values and holds events until the player has consented. Features never call the
// platform's analytics themselves.
//
// TrackEvent is the one entry of custom events: it pairs keys and values (a repeated key keeps its last value); a
// marketing event (IsLeanplumTrackingEnabled: the core-loop onboarding is complete) also stores each parameter as
// player user data "<event>_<parameter>" and triggers the in-app-message placement named after the event.
//
// Handlers live in three stages, each registered in a fixed order: those of Awake (login, connectivity, user name,
// preloader, navigation), those of the first step of Start (onboarding flows, consent, pushes, the Facebook profile)
// and, once the services are up and the player is ready to play, the rest of the catalogue; an event raised before
// its stage is not seen. The catalogues (VavoDidoduzozLogin.cpp, VavoDidoduzozGames.cpp, VavoDidoduzozEconomy.cpp)
// hold the handlers; the stages and their order are here.
//
// "app_active" goes out when the preloader has finished and after each resume that follows a pause of at least
// 90 s, measured on the engine's monotonic clock (a device-clock change cannot fake or hide an absence). The launch
// count "AppSuccessfulLaunches" is saved at once; onboarding-flow steps are sent once per installation (two integer
// preferences remember the last step and sub-step sent).
//
// Personal data (e-mail, names, birth date, network ids, opponents' ids) and the device token are handed only to
// the platform bridge; nothing of it, and no parameter value, reaches a log. Main thread.

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Seams.h"
#include "platform/engine/Value.h"
#include "services/core/DomainEventListeners.h"
#include "services/notifications/DeepLinkCollaborators.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
struct DeviceUserDto;
struct GameDto;
enum class GameStatus : std::int32_t;
enum class PvEGameStatus : std::int32_t;
} // namespace ruvo

namespace ruvo::ui {

enum class RootScreens;

class VavoDidoduzoz final : public engine::Component, public IMessengerAppOpenTracker {
public:
    using Parms = std::vector<engine::Value>;

    static constexpr const char* DefaultGameOverResult = "unknown";
    static constexpr const char* LastTriggeredOnboardingAnalyticsStepKey = "LastTriggeredOnboardingAnalyticsStepKey";
    static constexpr const char* LastTriggeredOnboardingAnalyticsSubStepKey
        = "LastTriggeredOnboardingAnalyticsSubStepKey";
    static constexpr const char* AppSuccessfulLaunchesKey = "AppSuccessfulLaunches";
    static constexpr std::chrono::seconds ResumeThreshold {90};
    static constexpr const char* PlacementNotInitializedWarning
        = "], but ClientInAppMessageService has not been initialized. Try calling it later.";

    // The services are up and the player is ready to play (logged in, login flow completed); by default it asks
    // AppConfig and the login flow's AuthenticationManager. Tests replace it.
    static inline engine::Hook<bool()> IsReadyToPlay {"VavoDidoduzoz::IsReadyToPlay", engine::OptionalHook {}};

    // The root tabs and the pushed screens (by registered class name) whose showing sends "lobby_shown".
    static const std::map<RootScreens, std::string>& RootScreensEventTable();
    static const std::map<std::string, std::string, std::less<>>& LobbyShownEventTable();

    // Kept in the preference store (integers, default 0).
    static int LastTriggeredOnboardingAnalyticsStepIndex();
    static void SetLastTriggeredOnboardingAnalyticsStepIndex(int value);
    static int LastTriggeredOnboardingAnalyticsSubStepIndex();
    static void SetLastTriggeredOnboardingAnalyticsSubStepIndex(int value);
    static int NumAppSuccessfulLaunches();
    // Writes the preference and saves the store at once: the onboarding counts sessions by it.
    static void SetNumAppSuccessfulLaunches(int value);

    // The marketing flag: the onboarding manager is registered and reports the core loop completed.
    static bool IsLeanplumTrackingEnabled();
    // Ticket balances for the profile, each 0 while its manager is not registered.
    static std::int32_t TournamentTicketBalance();
    static std::int32_t FeastTicketBalance();
    static std::int32_t DMSFreePassBalance();
    static std::int32_t SurvivorTicketBalance();
    static std::int32_t VictoryRushTicketBalance();

    // parms: keys (texts) at even positions, each followed by its value.
    void TrackEvent(const std::string& name, bool isMarketing, const Parms& parms = {});
    // isMarketing has no effect.
    void SetProfileProperty(const std::string& name, const engine::Value& val, bool isMarketing = false);
    void TrackAppActive();
    // The deep-link manager calls it for an open from the messenger extension.
    void TrackAppOpenFromImessage() override;
    // Passes the user's e-mail and name to the platform's profile, each only when set.
    static void SetPellidorPlatformEmailAndName(const DeviceUserDto* user);
    // The de-duplication test of onboarding-flow steps (subStepIndex -1: a step without sub-step).
    static bool ShouldTriggerOnboardingAnalytics(int stepIndex, int subStepIndex);

    // Result texts of game ends.
    static std::string GetGameOverResult(const GameDto* game);
    static std::string GetGameOverResult(GameStatus status, std::optional<std::int32_t> winningPlayerId,
        std::optional<std::int32_t> resigningPlayerId, std::optional<std::int32_t> decliningPlayerId);
    static std::string GetGameOverResult(PvEGameStatus status);

    bool IsApplicationActive() const { return _isApplicationActive; }
    // Every custom event as TrackEvent handed it on (name, marketing flag, the parameters in order), after the
    // platform got it: what the analytics sent, for diagnostics and tests.
    engine::CallbackList<const std::string&, bool, const Parms&> Tracked;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    engine::Routine StartRoutine();
    engine::Routine LogDeviceToken();
    engine::Routine SetPlayerXpLevel();
    void SetProfileIdentity();
    void OnPreloaderFinished();

    // Registers the catalogue's handler of T (VavoDidoduzozCatalogue.h).
    template<class T> void Listen();
    void RegisterWakeHandlers();
    void RegisterStartHandlers();
    void RegisterReadyHandlers();

    bool _isApplicationActive = false;
    // The engine clock's monotonic time of the last pause; none until the first pause.
    std::optional<std::chrono::nanoseconds> _whenAppClosed;
    DomainEventListeners _handlers;
};

} // namespace ruvo::ui
