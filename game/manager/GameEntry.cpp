// How games come into the registry and onto the screen: creating head-to-head games, opening games on
// the gameboard through the gameboard service, fetching a game before opening it, and the two outside
// entries: push notifications about games and the deep link that starts a random game.
#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/errors/Errors.h"
#include "core/games/GameExtensions.h"
#include "core/games/GameGetResponse.h"
#include "core/live_events/GameEventResponse.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/GameboardServiceCollaborators.h"
#include "game/gameboard/IGameboardService.h"
#include "game/manager/GameEntryCollaborators.h"
#include "game/manager/GameOverEvents.h"
#include "game/manager/GamesManager.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "game/model/Game.h"
#include "game/model/GameDataUpdateEvent.h"
#include "game/model/GameSummaryHelpers.h"
#include "game/model/PvpGameData.h"
#include "services/account/AuthenticationManager.h"
#include "services/core/DomainEvents.h"
#include "services/core/OrvantaServices.h"
#include "services/network/LoggedInUser.h"
#include "services/network/NetworkService.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"
#include "services/notifications/DeepLinkEvents.h"
#include "services/notifications/PushMessage.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace ruvo {
namespace {

// Looks the logger up on each call, so nothing here holds a logger from before logging was set up.
std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("GamesManager");
}

DuriRazorevAvireveDezuzev& Routes()
{
    return CommonServiceFactory::GetService<DuriRazorevAvireveDezuzev>();
}

// May be null: the presenter is an optional seam, and the helpers below each check for that before
// they use it.
IGameEntryPresenter* Presenter()
{
    return CommonServiceFactory::GetSeam<IGameEntryPresenter>();
}

// Null while no gameboard service is registered. Callers turn that into a refusal or skip the
// step.
IGameboardService* GameboardService()
{
    return CommonServiceFactory::GetServiceIfExists<IGameboardService>();
}

// Without a presenter there are no localization tables to ask, so the caller's English default is
// the answer.
std::string Text(const std::string& key, const std::string& defaultText)
{
    const auto* presenter = Presenter();
    return presenter ? presenter->GetString(key, defaultText) : defaultText;
}

// The search resumes behind the inserted value, so a marker inside the value is left alone: with
// "~" as marker and "a~b" as value, "~ has blocked" becomes "a~b has blocked" and the loop ends.
// The marker must not be empty, because an empty one is found at every position and the loop would
// not stop.
void ReplaceAll(std::string& text, const std::string& marker, const std::string& value)
{
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size())) {
        text.replace(at, marker.size(), value);
    }
}

// An alert; onDismiss (may be none) runs when the player dismisses it.
void ShowAlert(std::string title, std::string message, bool isError, std::function<void()> onDismiss = {})
{
    auto* presenter = Presenter();
    if (!presenter) {
        Log()->Warn("No presenter for the alert \"" + title + "\"");
        if (onDismiss) {
            onDismiss(); // nobody can dismiss it: the caller must not wait for ever
        }
        return;
    }
    GameEntryAlert alert;
    alert.Title = std::move(title);
    alert.Message = std::move(message);
    alert.IsError = isError;
    alert.OnDismiss = std::move(onDismiss);
    presenter->ShowAlert(std::move(alert));
}

// The "~" in the localized text is the place of the opponent's name. A translation without it
// still works, but shows no name.
std::string BlockedMessage(const std::string& opponentName)
{
    auto message = Text("CannotPlayBlockedMessage", "~ has blocked game requests from you.");
    ReplaceAll(message, "~", opponentName);
    return message;
}

// Takes no dismissal callback, so callers that use it answer their completion straight away rather
// than after the alert.
void ShowCreateGameError()
{
    ShowAlert(Text("CreateGameErrorTitle", "Sorry!"),
        Text("CreateGameErrorMessage",
            "We ran into an error while creating your game on our servers. Please try again in a moment."),
        true);
}

void ShowOpenGameError()
{
    // The texts come from the localization tables; these are the English fallbacks.
    ShowAlert(Text("OpenGameErrorTitle", "Unable to Open Game"),
        Text("OpenGameErrorMessage", "We ran into an error while opening your game. Please try again in a moment."),
        false);
}

// Compares codes, not pointers, because the error that arrives in a response is a different object
// from the catalogue's entry. A null on either side counts as no match.
bool HasCode(const ErrorPtr& error, const ErrorPtr& catalogued)
{
    return error && catalogued && error->ErrorCode == catalogued->ErrorCode;
}

// Must be paired with one EndBusy. The two CreateGame overloads start it before queueing the
// request and end it first thing in the callback, so success and error paths both release it.
void BeginBusy()
{
    if (auto* presenter = Presenter()) {
        presenter->BeginBusy();
    }
}

void EndBusy()
{
    if (auto* presenter = Presenter()) {
        presenter->EndBusy();
    }
}

// The block outlives the call: whoever sets it has to make sure that some later path clears it.
void BlockRootInput(bool block)
{
    if (auto* presenter = Presenter()) {
        presenter->BlockRootInput(block);
    }
}

// The two static hooks on GamesManager replace the real checks when they are set. Services are
// asked first, and while they are not initialized the authentication state is not looked at. A
// missing authentication manager counts as not ready.
bool IsPlayerReady()
{
    const bool services = GamesManager::AreServicesInitialized ? GamesManager::AreServicesInitialized()
                                                               : OrvantaServices::IsInitialized;
    if (!services) {
        return false;
    }
    if (GamesManager::IsReadyToPlay) {
        return GamesManager::IsReadyToPlay();
    }
    const auto* authentication = AuthenticationManager::Instance();
    return authentication && authentication->IsReadyToPlay();
}

// The host and path of a link "scheme://host/path?query#fragment".
std::pair<std::string, std::string> HostAndPath(const std::string& uri)
{
    const auto scheme = uri.find("://");
    const auto start = scheme == std::string::npos ? 0 : scheme + 3;
    const auto end = uri.find_first_of("?#", start);
    const auto authority = uri.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const auto slash = authority.find('/');
    if (slash == std::string::npos) {
        return {authority, "/"};
    }
    return {authority.substr(0, slash), authority.substr(slash)};
}

// The size check has to come first: std::equal is given no end for b and would read past a shorter
// one. The casts to unsigned char are needed because std::tolower is undefined for negative char
// values.
bool EqualsIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

// ---- creating games

void GamesManager::CreateGame(std::int32_t opponentUserId, ruvo::StartContext startContext,
    CreateGameCompletion completion, const std::string& opponentName)
{
    // Raised before the request is queued, so the spinner is up from the moment of the call until
    // the reply arrives.
    BeginBusy();
    // The callback can outlive the manager. The weak pointer to _alive tells whether it did, and
    // the manager's members are touched only while it has not expired. Spinner, alerts and
    // completion do not depend on the manager, so they are still served after it is gone.
    auto request = Routes().CreatePvpPalloGame(opponentUserId, startContext, false,
        [this, alive = std::weak_ptr<bool>(_alive), completion = std::move(completion), opponentName](
            const Response<GameGetResponse>& response) {
            EndBusy();
            if (response.Error) {
                if (HasCode(response.Error, Errors::Games::UserHasBlockedYou())) {
                    ShowAlert(Text("CannotPlayBlockedTitle", "Blocked Request"), BlockedMessage(opponentName), false);
                } else {
                    ShowCreateGameError();
                }
                // Runs without waiting for the alert to be dismissed and passes on the server's
                // own error. The overload that takes a user name differs on both points.
                if (completion) {
                    completion(response.Error, nullptr);
                }
                return;
            }
            // A reply without a game stores nothing, yet the completion still receives it as a
            // success, so callers must check the game themselves.
            if (!alive.expired() && response.Data && response.Data->Game) {
                UpdateGameSummary(*response.Data->Game, response.Data->EndGameRewardContext);
            }
            if (completion) {
                completion(nullptr, response.Data);
            }
        });
    NetworkService::QueueNetworkRequest(request);
}

// Creates a game with a player known by name. Failures here are mostly something the player can
// correct, so each known refusal has its own alert, and the completion waits until that alert is
// dismissed. The errors it hears come from the catalogue, not from the response.
void GamesManager::CreateGame(const std::string& userName, CreateGameCompletion completion)
{
    BeginBusy();
    auto request = Routes().CreatePvpPalloGame(userName, StartContext::Username, false,
        [this, alive = std::weak_ptr<bool>(_alive), completion = std::move(completion), userName](
            const Response<GameGetResponse>& response) {
            EndBusy();
            if (response.Error) {
                // The completion hears the catalogue's error once the player has read the alert.
                auto answer = [completion](const ErrorPtr& error) {
                    // Completion and error are captured by value because the alert may be
                    // dismissed long after this response callback has returned.
                    return [completion, error] {
                        if (completion) {
                            completion(error, nullptr);
                        }
                    };
                };
                if (HasCode(response.Error, Errors::Games::CannotPlaySelf())) {
                    ShowAlert(Text("CannotPlaySelfTitle", "Unable to Start Game"),
                        Text("CannotPlaySelfMessage", "You cannot start a game with yourself."), true,
                        answer(Errors::Games::CannotPlaySelf()));
                } else if (HasCode(response.Error, Errors::Games::UserHasBlockedYou())) {
                    ShowAlert(Text("CannotPlayBlockedTitle", "Blocked Request"), BlockedMessage(userName), false,
                        answer(Errors::Games::UserHasBlockedYou()));
                } else if (HasCode(response.Error, Errors::Games::AlreadyHaveAnActiveGameWithUser())) {
                    // The player exists and a game with them is open: saying the name was not found would
                    // send the player looking for a spelling mistake that is not there.
                    const auto& refusal = Errors::Games::AlreadyHaveAnActiveGameWithUser();
                    ShowAlert(
                        Text("CreateGameErrorTitle", "Sorry!"), refusal->Message.value_or(""), true, answer(refusal));
                } else {
                    // Codes not recognised above end here. A 404, for instance, shows "User Not
                    // Found" with the typed name in place of {0}, and the completion hears
                    // OpponentNameNotFound instead of 404.
                    auto message = Text("FindUsernameErrorMessage",
                        "We could not find a user named: {0}. Please check spelling and try again.");
                    ReplaceAll(message, "{0}", userName);
                    ShowAlert(Text("FindUsernameErrorTitle", "User Not Found"), std::move(message), true,
                        answer(Errors::Games::OpponentNameNotFound()));
                }
                return;
            }
            // Success without data is answered as DoesntHaveGame, at once and without an alert, so
            // the completion does not mistake it for a created game.
            if (!response.Data) {
                Log()->Warn("Got response with null data");
                if (completion) {
                    completion(Errors::Games::DoesntHaveGame(), nullptr);
                }
                return;
            }
            // The summary is stored before the completion runs, so a completion that looks the
            // game up in the registry finds the new state.
            if (!alive.expired() && response.Data->Game) {
                UpdateGameSummary(*response.Data->Game, response.Data->EndGameRewardContext);
            }
            if (completion) {
                completion(nullptr, response.Data);
            }
        });
    NetworkService::QueueNetworkRequest(request);
}

// Raises no busy spinner, and its callback therefore ends none. A caller that wants one has to
// bring it up itself.
void GamesManager::CreateMatchOfTheDayGame(std::int32_t opponentUserId, ruvo::StartContext startContext,
    CreateGameCompletion completion, const std::string& opponentName)
{
    auto request = Routes().CreateMatchOfTheDayGame({}, opponentUserId, startContext, false,
        [this, alive = std::weak_ptr<bool>(_alive), completion = std::move(completion), opponentName](
            const Response<GameGetResponse>& response) {
            if (response.Error) {
                if (HasCode(response.Error, Errors::Games::UserHasBlockedYou())) {
                    // For a blocked request the completion is handed to the alert and runs on
                    // dismissal. The early return keeps the general path below from showing a
                    // second alert and answering twice.
                    ShowAlert(Text("CannotPlayBlockedTitle", "Blocked Request"), BlockedMessage(opponentName), false,
                        [completion] {
                            if (completion) {
                                completion(Errors::Games::UserHasBlockedYou(), nullptr);
                            }
                        });
                    return;
                }
                // Other errors are answered at once with the server's error, while the alert is
                // still on screen.
                ShowCreateGameError();
                if (completion) {
                    completion(response.Error, nullptr);
                }
                return;
            }
            if (!alive.expired() && response.Data && response.Data->Game) {
                UpdateGameSummary(*response.Data->Game, response.Data->EndGameRewardContext);
            }
            if (completion) {
                completion(nullptr, response.Data);
            }
        });
    NetworkService::QueueNetworkRequest(request);
}

// The reply is handled by a member function, so once the manager is gone the whole reply is
// dropped, including the completion. This differs from CreateGame, where the completion still
// runs; do not hang cleanup on it that must happen after the manager's end.
void GamesManager::CreateRandomGame(
    ruvo::StartContext startContext, bool againstBot, bool isTutorial, CreateGameCompletion completion)
{
    auto request = Routes().CreateRandomGame(startContext, againstBot, isTutorial,
        [this, alive = std::weak_ptr<bool>(_alive), completion = std::move(completion)](
            const Response<GameGetResponse>& response) {
            if (!alive.expired()) {
                OnCreateRandomOrOnboardingBotGame(response, completion);
            }
        });
    NetworkService::QueueNetworkRequest(request);
}

// Shares its reply handling with CreateRandomGame, and so the same rule: no completion once the
// manager is gone.
void GamesManager::CreateOnboardingBotGame(ruvo::StartContext startContext, CreateGameCompletion completion)
{
    auto request = Routes().CreateOnboardingBotGame(startContext,
        [this, alive = std::weak_ptr<bool>(_alive), completion = std::move(completion)](
            const Response<GameGetResponse>& response) {
            if (!alive.expired()) {
                OnCreateRandomOrOnboardingBotGame(response, completion);
            }
        });
    NetworkService::QueueNetworkRequest(request);
}

void GamesManager::OnCreateRandomOrOnboardingBotGame(
    const Response<GameGetResponse>& response, CreateGameCompletion completion)
{
    // Missing data is treated like an error and shows the alert. In that case the completion gets
    // null for both error and reply, so a null error alone does not prove that a game was created.
    if (!response.Error && response.Data) {
        if (response.Data->Game) {
            // Builds a Game from the whole response instead of passing the bare game and reward
            // context as the other creation paths do.
            UpdateGameSummary(Game(*response.Data));
        }
    } else {
        ShowCreateGameError();
    }
    if (completion) {
        completion(response.Error, response.Data);
    }
}

// Creates a game and opens its board in one go. The finished callback runs after the attempt
// whether or not a game was created or opened, and also when the manager is gone, so callers can
// use it to end their own waiting state.
void GamesManager::CreateAndShowGame(std::int32_t opponentUserId, ruvo::StartContext startContext, Callback finished)
{
    CreateGame(opponentUserId, startContext,
        [this, alive = std::weak_ptr<bool>(_alive), finished = std::move(finished)](
            const ErrorPtr&, const std::shared_ptr<GameGetResponse>& reply) {
            // Errors need no handling here: CreateGame has already shown the alert and passes a
            // null reply, which fails this test.
            if (!alive.expired() && reply && reply->Game) {
                TryToOpenGame(reply, {}, false);
            }
            if (finished) {
                finished();
            }
        },
        {});
}

// On an error the inner completion runs when the alert is dismissed, with a null reply, and
// nothing is opened.
void GamesManager::CreateAndShowGame(const std::string& userName)
{
    CreateGame(userName,
        [this, alive = std::weak_ptr<bool>(_alive)](const ErrorPtr&, const std::shared_ptr<GameGetResponse>& reply) {
            if (!alive.expired() && reply && reply->Game) {
                TryToOpenGame(reply, {}, false);
            }
        });
}

// ---- opening games

bool GamesManager::TryToOpenGame(const std::shared_ptr<GameGetResponse>& response,
    engine::Handle<engine::GameObject> initiatedFrom, bool skipConfirmation)
{
    // False means that no board will appear, either because no service is registered or because
    // the service refused. ShowGameFromAppOpen relies on this to unblock the root screen's input.
    auto* service = GameboardService();
    return service && service->RequestGameboard(response, initiatedFrom, skipConfirmation);
}

void GamesManager::CheckGameOutcomeOnCurrentGameboard(const GameDownloadResult& result)
{
    // A download result without a response has nothing to compare with the open board and is
    // skipped.
    if (auto* service = GameboardService(); service && result.Response)
        service->CheckGameOutcomeOnCurrentGameboard(result.Response);
}

// Announces the end of an event game to whoever listens. The two false flags say that it was
// neither a forfeit nor ended from the end-game prompt.
void GamesManager::GameModeGameOver(const std::shared_ptr<GameDtoV2>& game,
    const std::shared_ptr<GameEventResponse>& response, const std::string& eventId, GameEventType eventType)
{
    DomainEvents::Raise(GameOverEvent(game, response, eventId, eventType, false, false));
}

bool GamesManager::TryToOpenGame(const std::string& localGameId)
{
    auto* service = GameboardService();
    if (!service) {
        return false;
    }
    // An empty or unknown id is not refused here. The record stays null, the service is asked all
    // the same, and its answer is returned.
    std::shared_ptr<LocalGameData> record;
    if (const auto found = _localGamesById.find(localGameId); !localGameId.empty() && found != _localGamesById.end()) {
        record = found->second;
    }
    return service->RequestGameboard(record);
}

// A null response is refused before the service is asked.
bool GamesManager::TryToOpenGame(const std::shared_ptr<GameEventResponse>& response)
{
    auto* service = GameboardService();
    return response && service && service->RequestGameboard(response);
}

// Same refusals as opening an event game, but it asks the service to prepare the board instead of
// requesting it.
bool GamesManager::TryToPrepareGame(const std::shared_ptr<GameEventResponse>& response)
{
    auto* service = GameboardService();
    return response && service && service->PrepareGameboard(response);
}

// Downloads a game and sorts the outcome into success or failure. The failure alert is shown here,
// so handlers must not show their own. Nothing of the manager is captured in the callback;
// handlers that use it have to check for themselves that it is still alive.
void GamesManager::RequestPVPGame(const std::string& gameId, DownloadHandler onSuccess, DownloadHandler onFailure)
{
    DownloadGame(gameId,
        [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](
            const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& reply) {
            // A reply without a game counts as failure even if no error was reported. The failure
            // handler must therefore expect a null error, and it runs before the alert goes up.
            if (error || !reply || !reply->Game) {
                if (onFailure) {
                    onFailure(error, reply);
                }
                if (!error) {
                    Log()->Warn("Null received for GetGame even though there was no error reported");
                }
                ShowOpenGameError();
                return;
            }
            if (onSuccess) {
                onSuccess(nullptr, reply);
            }
        });
}

void GamesManager::LoadPVPGame(const std::string& gameId)
{
    // No failure handler is passed, since RequestPVPGame already tells the player.
    RequestPVPGame(
        gameId,
        [this, alive = std::weak_ptr<bool>(_alive)](const ErrorPtr&, const std::shared_ptr<GameGetResponse>& reply) {
            if (!alive.expired()) {
                OpenGameboard(reply);
            }
        },
        nullptr);
}

void GamesManager::OpenGameboard(const std::shared_ptr<GameGetResponse>& response)
{
    // Modes other than the new gameboard open nothing and leave an error in the log.
    if (CurrentGameBoardMode() == GameboardMode::newGameboard) {
        TryToOpenGame(response, {}, false);
    } else {
        Log()->Error("Legacy gameboard is no longer supported");
    }
}

// The new state travels as an event, so the open board and other listeners take it up without the
// manager knowing them. The summary is not touched here.
void GamesManager::UpdateGameFromPush(const std::shared_ptr<GameDto>& game)
{
    DomainEvents::Raise(
        GameDataUpdateEvent(std::make_shared<PvpGameData>(game), GameDataUpdateContext::NewOpponentTurn));
}

// ---- push notifications, the tray and deep links

bool GamesManager::IsGamePushMessage(PushMessageType type)
{
    // This list decides which pushes reach the handler at all. Types outside it are dropped before
    // a download starts. MessageNew belongs to it although it leads to an unread count and not to
    // a download.
    switch (type) {
    case PushMessageType::Turn:
    case PushMessageType::Invite:
    case PushMessageType::Forfeit:
    case PushMessageType::Nudge:
    case PushMessageType::MessageNew:
    case PushMessageType::PvPWageringYourTurn:
    case PushMessageType::PvPWageringInvite:
    case PushMessageType::PvPWageringAccepted:
    case PushMessageType::PvPWageringGameOver:
        return true;
    default:
        return false;
    }
}

void GamesManager::RegisterEntryHandlers()
{
    // Both handlers capture the manager as a bare pointer, so the unregister step stored below has
    // to run before the manager is destroyed.
    auto push = DomainEvents::RegisterDomainEventHandler<PushMessageReceivedEvent>(
        [this](const PushMessageReceivedEvent& event) { HandlePushMessage(event); });
    auto link = DomainEvents::RegisterDomainEventHandler<DeepLinkRequestedEvent>(
        [this](const DeepLinkRequestedEvent& event) { HandleDeepLink(event); });
    // The tokens are copied into the closure because unregistering needs the same tokens that
    // registering returned.
    _unregisterHandlers.push_back([push, link] {
        DomainEvents::UnregisterDomainEventHandler<PushMessageReceivedEvent>(*push);
        DomainEvents::UnregisterDomainEventHandler<DeepLinkRequestedEvent>(*link);
    });
}

// Takes a push along one of three roads. A chat message changes a count in memory. A push opened
// from the tray downloads its game and shows it. One that arrives while the app is in use
// downloads the game and tells the open board, without changing screens.
void GamesManager::HandlePushMessage(const PushMessageReceivedEvent& push)
{
    const auto& message = push.Message;
    if (!IsPlayerReady() || !IsGamePushMessage(message.Type)) {
        return;
    }
    if (message.Type == PushMessageType::MessageNew) {
        const auto summary = message.GameId.empty() ? nullptr : FindSummary(message.GameId);
        // A message for a game that is not in the registry is ignored; the count has no summary to
        // live on.
        if (!summary) {
            return;
        }
        const auto* chat = CommonServiceFactory::GetSeam<IChatScreenState>();
        // The message counts as read if the open conversation is with this game's opponent. With a
        // chat open for opponent 7, a message in a game against 7 leaves the count alone, while
        // one in a game against 8 raises it by one.
        if (!chat || !chat->IsOpen() || chat->OpponentUserId() != summary->OpponentUserId) {
            ++summary->UnreadMessageCount;
        }
        return;
    }
    const bool fromTray = push.IsFromAppOpen;
    if (fromTray) {
        // Set before the download starts, so the popup is already held back while the game is on
        // its way. A failed download clears it again; after a successful one it stays set.
        DelayWeeklyGoalPopup = true;
    }
    DownloadGame(message.GameId,
        [this, alive = std::weak_ptr<bool>(_alive), fromTray](
            const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& reply) {
            if (alive.expired()) {
                return;
            }
            if (error || !reply || !reply->Game) {
                Log()->Error(error ? "Error when downloading game: " + error->ToString()
                                   : std::string("Null Game in response when trying to download game"));
                // Cleared for pushes from outside the tray too, so a failed download of either
                // kind ends a delay set earlier.
                DelayWeeklyGoalPopup = false;
                return;
            }
            // A finished game updates its summary with the reward context, and then the inbox is
            // refreshed. Games still in play skip both steps.
            if (GameExtensions::IsGameOver(*reply->Game)) {
                UpdateGameSummary(*reply->Game, reply->EndGameRewardContext);
                if (auto* inbox = CommonServiceFactory::GetSeam<IRewardInbox>()) {
                    inbox->UpdateRewards(nullptr);
                }
            }
            // Done for both kinds of push before they part ways, so the main menu is in the stack
            // whether a board is opened or just updated.
            if (auto* navigation = CommonServiceFactory::GetSeam<IGameboardNavigation>();
                navigation && !navigation->IsMainMenuInStack()) {
                navigation->PushMainMenuWithoutTransition();
            }
            if (fromTray) {
                const auto* gate = CommonServiceFactory::GetSeam<IOnboardingPushGate>();
                // A missing gate counts as permission. If the gate blocks, the game has been
                // downloaded but is not shown, and the return below keeps it from being treated as
                // an in-app push.
                if (!gate || !gate->ShouldBlockRemotePushAction()) {
                    ShowGameFromAppOpen(reply);
                }
                return;
            }
            if (CurrentGameBoardMode() == GameboardMode::newGameboard) {
                // The board hears the new state first and is asked about the outcome afterwards.
                // ShowGameFromAppOpen keeps the same order.
                UpdateGameFromPush(reply->Game);
                if (auto* service = GameboardService()) {
                    service->CheckGameOutcomeOnCurrentGameboard(reply);
                }
            }
        });
}

// Chooses how a game from the tray reaches the screen: not at all during a scratcher redemption,
// after closing an idle scratcher lobby, by updating a board already on top against the same
// opponent, or otherwise by going back to the root screen and opening it there.
void GamesManager::ShowGameFromAppOpen(const std::shared_ptr<GameGetResponse>& response)
{
    if (!response || !response->Game) {
        return;
    }
    // The same road as opening from the list; a board that cannot be opened must not leave the root
    // screen's input blocked.
    Callback show = [this, alive = std::weak_ptr<bool>(_alive), response] {
        // Runs at the end of RunActionInRootView, which has blocked the root screen's input by
        // then. Paths that show no board must lift that block themselves.
        if (alive.expired()) {
            return;
        }
        const auto userId = ILoggedInUser::Current();
        // A challenge the user has yet to answer gets the accept-or-decline dialog in place of the
        // board. The input is released even if no wagering manager is registered.
        if (GameExtensions::CanShowAcceptPvpWageringGamePopUp(*response->Game, userId)) {
            if (auto* wagering = CommonServiceFactory::GetSeam<IPVPWageringManager>()) {
                wagering->ShowAcceptOrDeclineChallengeDialog(std::make_shared<Game>(*response));
            }
            BlockRootInput(false);
            return;
        }
        // Released on refusal alone: when a board does open, showing it lifts the block.
        if (!TryToOpenGame(response, {}, false)) {
            BlockRootInput(false);
        }
    };
    auto* navigation = CommonServiceFactory::GetSeam<IGameboardNavigation>();
    if (navigation && navigation->IsScratcherLobbyInStack()) {
        // Leaves before input is blocked or the stack is touched, so a redemption in progress is
        // not disturbed and there is nothing to undo.
        if (navigation->IsRedeemingScratcher()) {
            return;
        }
        // The rest waits for the lobby to be gone. The action is copied into the callback because
        // this function returns before the dismissal completes.
        navigation->DismissScratcherLobby([this, alive = std::weak_ptr<bool>(_alive), show] {
            if (!alive.expired()) {
                StartCoroutine(RunActionInRootView(show));
            }
        });
        return;
    }
    auto* service = GameboardService();
    const auto board = service ? service->CurrentGameboard() : nullptr;
    const auto* screen = service ? service->GameboardViewModel() : nullptr;
    // The board must be alive and its screen on top; a board hidden beneath another screen does
    // not count and the game is opened by the usual road.
    if (board && !board->IsDisposed() && navigation && screen && navigation->IsOnTop(screen)) {
        const auto opponent = GameExtensions::GetOpponentPlayer(response->Game.get(), ILoggedInUser::Current());
        // The match is by opponent, not by game id: if the open board is against player 7 and the
        // pushed game is too, the board is updated in place and no screen changes.
        if (opponent && opponent->UserId == board->OpponentPlayerId()) {
            UpdateGameFromPush(response->Game);
            service->CheckGameOutcomeOnCurrentGameboard(response);
            return;
        }
    }
    StartCoroutine(RunActionInRootView(std::move(show)));
}

// Runs an action once the root screen is showing and ready. The steps are: wait for the preloader,
// block input, pop to the root, wait until it is ready, act. The action is taken by value so that
// it lives in the coroutine's frame across the waits; a reference could dangle after the first
// suspension.
engine::Routine GamesManager::RunActionInRootView(Callback action)
{
    const auto* navigation = CommonServiceFactory::GetSeam<IGameboardNavigation>();
    if (navigation && navigation->IsPreloaderShown()) {
        engine::WaitUntil untilGone(
            [] {
                // The navigation is looked up again at each poll, because a pointer kept across
                // frames could outlive its registration. If it has disappeared, there is no
                // preloader left to wait for.
                const auto* current = CommonServiceFactory::GetSeam<IGameboardNavigation>();
                return !current || !current->IsPreloaderShown();
            },
            RootViewWaitTimeoutSeconds);
        const bool gone = co_await untilGone;
        // A false result means the wait timed out. Input has not been blocked yet, so there is
        // nothing to release.
        if (!gone) {
            Log()->Warn("Gave up opening a game from a notification: the preloader stayed up");
            co_return;
        }
    }
    // Blocked from here on so that taps cannot open something else while the stack is being
    // popped. The time-out below releases it; if the action runs, the release becomes the action's
    // duty.
    BlockRootInput(true);
    if (auto* current = CommonServiceFactory::GetSeam<IGameboardNavigation>()) {
        current->PopToRoot();
    }
    engine::WaitUntil untilReady(
        [] {
            const auto* current = CommonServiceFactory::GetSeam<IGameboardNavigation>();
            return !current || current->IsRootReady();
        },
        RootViewWaitTimeoutSeconds);
    const bool ready = co_await untilReady;
    // Without the release here the player would be left on a root screen that takes no input.
    if (!ready) {
        Log()->Warn("Gave up opening a game from a notification: the root screen did not become ready");
        BlockRootInput(false);
        co_return;
    }
    if (action) {
        action();
    }
}

void GamesManager::HandleDeepLink(const DeepLinkRequestedEvent& link)
{
    // A link that arrives before the player is ready is dropped and not kept for later, and no
    // answer event is raised for it.
    if (!IsPlayerReady()) {
        return;
    }
    const auto [host, path] = HostAndPath(link.Uri);
    if (host != "game" || !EqualsIgnoringCase(path, "/random/start")) {
        return;
    }
    CreateGame(-1, StartContext::Random,
        [this, alive = std::weak_ptr<bool>(_alive), link](
            const ErrorPtr&, const std::shared_ptr<GameGetResponse>& reply) {
            if (!alive.expired() && reply && reply->Game) {
                if (CurrentGameBoardMode() != GameboardMode::legacyGameboard) {
                    TryToOpenGame(reply, {}, false);
                } else {
                    Log()->Error("Legacy gameboard is no longer supported");
                }
            }
            // Raised after failures as well, and even if the manager is gone, so whoever sent the
            // link gets an answer once the request is over. The event carries the original link,
            // which is why the link is captured by value.
            DomainEvents::Raise(DeepLinkAnsweredEvent {link, true});
        },
        {});
}

} // namespace ruvo
