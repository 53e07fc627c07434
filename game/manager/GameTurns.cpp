// The games manager's actions that change a game on the server: submitting a head-to-head turn,
// declining an invitation, forfeiting (with its confirmation), nudging and buying a do-over. Each builds
// one request through the route catalogue and queues it; each reply that carries the game updates its
// summary. Nothing is retried here: the request queue retries lost connections with the same nonce.
#include "core/common/CommonServiceFactory.h"
#include "core/common/errors/Errors.h"
#include "core/games/GameGetResponse.h"
#include "core/games/PlayTurnResponse.h"
#include "game/gameboard/GameboardTexts.h"
#include "game/manager/GamesManager.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "game/model/Game.h"
#include "game/model/GameSummaryHelpers.h"
#include "game/model/PlayerDtoClientPlayerData.h"
#include "game/model/PvpGameData.h"
#include "services/core/DomainEvents.h"
#include "services/core/Entities.h"
#include "services/core/LocalStorage.h"
#include "services/economy/InventoryService.h"
#include "services/network/LoggedInUser.h"
#include "services/network/NetworkService.h"
#include "services/network/ServerDateTime.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

namespace ruvo {
namespace {

// Carries out the player's actions on a game: some effects are applied on the device at once, the
// rest when the reply arrives. A do-over is paid from the local inventory before its request
// leaves and refunded if the reply fails. A confirmed forfeit marks the game as resigned first,
// and for a local game no request follows. Turns, declines and forfeits pass the returned game to
// UpdateGameSummary, while do-overs drop the game's cached turns. Reply handlers may outlive the
// manager, so they test the weak _alive token before using it, but still call their caller back.
DuriRazorevAvireveDezuzev& Routes()
{
    return CommonServiceFactory::GetService<DuriRazorevAvireveDezuzev>();
}

// The achievements a game reply completed, for the awards (forced while the game goes on).
void HandOverAchievements(const GameGetResponse& reply, bool gameGoesOn)
{
    if (auto* awards = CommonServiceFactory::GetSeam<IAwardsManager>()) {
        // A reply without an achievement list hands over an empty one, so the community event
        // rewards still get through.
        awards->HandleNewCompletedAchievements(
            reply.CompletedAchievements.value_or(std::vector<AchievementWithProgress> {}),
            reply.CommunityEventsPvPRewards, gameGoesOn);
    }
}

// The price of a do-over, spent locally at once; an error when the inventory cannot pay it.
struct DoOverPrice {
    // What was really taken from the inventory. It stays 0 for a free or refused do-over, which
    // makes GiveBack do nothing, and it is also the price sent with the request.
    std::int32_t Amount = 0;
    std::string CommodityKey;
    // Null for both a paid and a free do-over; when set, no request may be sent.
    ErrorPtr Refusal;
};

DoOverPrice SpendDoOverLocally(const DoOverStatusModel* status)
{
    DoOverPrice price;
    // Any one of these makes the do-over free. With a Cost of 50 and one free do-over left nothing
    // is spent; with none left and no global free one, 50 is taken. A missing status also counts
    // as free.
    if (!status || status->FreeNumberAvailable > 0 || status->HasGlobalFreeDoOver || status->Cost == 0) {
        return price;
    }
    price.CommodityKey = status->CostCommodityKey.value_or("");
    // A do-over that has a price cannot go ahead without an inventory to charge, so this becomes a
    // refusal and not a free one.
    auto* inventory = CommonServiceFactory::GetServiceIfExists<InventoryService>();
    if (!inventory) {
        price.Refusal = Errors::General::InternalServerError();
        return price;
    }
    price.Refusal = inventory->AdjustInventoryLocally(price.CommodityKey, -status->Cost);
    // The amount is recorded only once the inventory accepted the change. A cost of 50 is booked
    // as -50 here and as +50 by GiveBack, so a refund never exceeds what was taken.
    if (!price.Refusal) {
        price.Amount = status->Cost;
    }
    return price;
}

// A refused or unanswered do-over gives its price back, so the balance shows what the player still owns.
void GiveBack(const DoOverPrice& price)
{
    if (price.Amount > 0) {
        if (auto* inventory = CommonServiceFactory::GetServiceIfExists<InventoryService>()) {
            inventory->AdjustInventoryLocally(price.CommodityKey, price.Amount);
        }
    }
}

// Without a presenter nothing is shown, and the alert's accept and dismiss callbacks are not run
// from here.
void ShowAlert(GameboardAlert alert)
{
    if (auto* presenter = CommonServiceFactory::GetSeam<IGameboardPresenter>()) {
        presenter->ShowAlert(alert);
    }
}

} // namespace

// ---- turns

void GamesManager::SubmitTurn(const DefaultGameData& gameData, bool declined, bool resigned, bool usedBonusRoll,
    bool disableRollValidation, TurnHandler handler)
{
    // Needs player data backed by a player record with a client state. If any part is missing, no
    // request is sent and the handler is not called.
    const auto device = std::dynamic_pointer_cast<PlayerDtoClientPlayerData>(gameData.DevicePlayer());
    if (!device || !device->GetPlayerDto() || !device->GameState() || !device->GameState()->ClientGameState()) {
        return;
    }
    // The body is serialized later, on the worker thread: it gets its own copy of the state.
    auto state = std::make_shared<ClientGameState>(*device->GameState()->ClientGameState());
    auto request = Routes().SubmitTurn(gameData.GameId(), std::move(state), device->GetPlayerDto()->StateVersion,
        gameData.IsAccepted(), declined, resigned, usedBonusRoll, disableRollValidation,
        [this, alive = std::weak_ptr<bool>(_alive), handler = std::move(handler)](
            const Response<GameGetResponse>& response) {
            if (!response.Error && response.Data && response.Data->Game) {
                if (!alive.expired()) {
                    GameInfoExtensions::UpdateClientFields(*response.Data->Game);
                    UpdateGameSummary(*response.Data->Game, response.Data->EndGameRewardContext);
                }
                if (handler) {
                    handler(nullptr, response.Data);
                }
                // Handed over after the summary update and the handler. An Unknown outcome means
                // that the game goes on.
                HandOverAchievements(*response.Data, response.Data->Game->Outcome == GameOutcome::Unknown);
            } else if (handler) {
                // A reply with neither an error nor a game is turned into a serialization error,
                // so the handler gets either data or an error.
                handler(response.Error ? response.Error : Errors::General::SerializationError(), nullptr);
            }
        });
    NetworkService::QueueNetworkRequest(request);
}

// The same submission for a Game object. Here a missing player state does not stop the turn but is
// sent as null, and the handler receives a new Game built from the reply, not the one passed in.
void GamesManager::SubmitTurn(const std::shared_ptr<Game>& game, bool declined, bool resigned, bool usedBonusRoll,
    bool disableRollValidation, GameCallback handler)
{
    const auto device = game ? game->DevicePlayer() : nullptr;
    if (!device) {
        return;
    }
    // Copied so that later moves on the board cannot change a body that is still waiting to be
    // serialized.
    auto state = device->State ? std::make_shared<ClientGameState>(*device->State) : nullptr;
    auto request = Routes().SubmitTurn(game->GameId, std::move(state), device->StateVersion, game->IsGameAccepted,
        declined, resigned, usedBonusRoll, disableRollValidation,
        [this, alive = std::weak_ptr<bool>(_alive), handler = std::move(handler)](
            const Response<GameGetResponse>& response) {
            if (!response.Error && response.Data && response.Data->Game) {
                GameInfoExtensions::UpdateClientFields(*response.Data->Game);
                auto updated = std::make_shared<Game>(*response.Data);
                // The entity change goes out before the summary update and the handler, and it
                // does not depend on the manager still being there.
                Entities::RaiseEntityChanged(updated);
                if (!alive.expired()) {
                    UpdateGameSummary(*updated);
                }
                if (handler) {
                    handler(nullptr, updated);
                }
                HandOverAchievements(*response.Data, !updated->IsGameOver());
            } else if (handler) {
                handler(response.Error ? response.Error : Errors::General::SerializationError(), nullptr);
            }
        });
    NetworkService::QueueNetworkRequest(request);
}

// A decline is a turn submission with no state and no version. The five flags are accepted,
// declined, resigned, bonus roll used and roll validation disabled, in that order, and only
// declined is true.
void GamesManager::DeclineGameRequest(const std::string& gameId, TurnHandler handler)
{
    auto request = Routes().SubmitTurn(std::optional<std::string>(gameId), nullptr, std::nullopt, false, true, false,
        false, false,
        [this, alive = std::weak_ptr<bool>(_alive), handler = std::move(handler)](
            const Response<GameGetResponse>& response) {
            // Past this check, a reply without an error is sure to have data, which the next
            // condition dereferences.
            if (!response.Error && !response.Data) {
                if (handler) {
                    handler(Errors::General::SerializationError(), nullptr);
                }
                return;
            }
            // A reply without a game skips only the summary update; the handler still receives it
            // as a success.
            if (!response.Error && response.Data->Game && !alive.expired()) {
                UpdateGameSummary(*response.Data->Game, response.Data->EndGameRewardContext);
            }
            if (handler) {
                handler(response.Error, response.Data);
            }
        });
    NetworkService::QueueNetworkRequest(request);
}

// ---- forfeits

void GamesManager::ForfeitGame(const std::string& gameId, TurnHandler handler)
{
    // Sends the forfeit without asking; the overload that takes a Game shows the confirmation
    // first.
    NetworkService::QueueNetworkRequest(Routes().ForfeitGame(gameId,
        [this, alive = std::weak_ptr<bool>(_alive), handler = std::move(handler)](
            const Response<GameGetResponse>& response) {
            if (!handler) {
                return;
            }
            if (!response.Error && response.Data && response.Data->Game && !alive.expired()) {
                GameInfoExtensions::UpdateClientFields(*response.Data->Game);
                UpdateGameSummary(*response.Data->Game, response.Data->EndGameRewardContext);
            }
            handler(response.Error, response.Data);
        }));
}

// Shows the confirmation and forfeits only when it is accepted. For a local game the callback gets
// the same object, changed in place. For a server game it gets a new Game built from the reply, or
// null when the server answers with an error.
void GamesManager::ForfeitGame(
    const std::shared_ptr<Game>& game, std::function<void(std::shared_ptr<Game>)> callback, Callback onDismiss)
{
    if (!game) {
        return;
    }
    auto alert = GameboardTexts::ForfeitConfirmation();
    const auto userId = ILoggedInUser::Current().value_or(0);
    const bool isGift = game->IsGiftingGame();
    alert.CustomType = isGift ? GameboardAlert::CustomAlertType::GiftForfeit : GameboardAlert::CustomAlertType::Default;
    alert.CustomData["IsGiftGameForfeit"] = isGift;
    // The device player counts as the recipient unless they are the first player; a missing first
    // player counts as recipient too.
    alert.CustomData["IsGiftGameRecipientPlayer"] = !game->Player1 || game->Player1->UserId != userId;
    alert.OnDismiss = std::move(onDismiss);
    // Runs when the player accepts, which may be much later, so it shares ownership of the game
    // and keeps the user id read when the alert was built.
    alert.OnAccept = [this, alive = std::weak_ptr<bool>(_alive), game, userId, callback = std::move(callback)] {
        if (alive.expired()) {
            return;
        }
        const auto now = ServerClock::ApproximateServerTime().UtcNow();
        if (game->IsLocalGame()) {
            // Nothing goes to the server: the player whose turn it is loses.
            game->GameOverDate = now;
            game->Status = GameStatus::Resigned;
            game->LastMoveDate = now;
            // The side that is not the logged-in user is written as -1. For user 7, a forfeit on
            // their own turn gives resigning 7 and winning -1; on the other side's turn it gives
            // resigning -1 and winning 7.
            if (game->CurrentPlayerId == userId) {
                game->ResigningPlayerId = userId;
                game->WinningPlayerId = -1;
            } else {
                game->ResigningPlayerId = -1;
                game->WinningPlayerId = userId;
            }
            UpdateCachedLocalGame(*game, true);
            if (callback) {
                callback(game);
            }
            UpdateGameSummary(*game);
            return;
        }
        // The shared game is marked before the request is queued, so whoever holds it sees the
        // resignation without waiting for the reply.
        game->ResigningPlayerId = userId;
        game->LastMoveDate = now;
        game->Status = GameStatus::Resigned;
        const bool devicePlayerIsFirst = game->Player1 && game->Player1->UserId == userId;
        // The other player wins: if the user is Player1 the winner is Player2, otherwise it is
        // Player1. A missing opponent leaves the winner unset.
        const auto winner = devicePlayerIsFirst ? game->Player2 : game->Player1;
        game->WinningPlayerId = winner ? std::optional<std::int32_t>(winner->UserId) : std::nullopt;
        // Noted now, because the reply handler works with the updated game and does not capture
        // this one.
        const bool wagering = game->PvPWageringTier != nullptr;
        NetworkService::QueueNetworkRequest(Routes().ForfeitGame(
            *game->GameId, [this, alive, wagering, callback](const Response<GameGetResponse>& response) {
                if (!response.Error && !response.Data) {
                    return;
                }
                if (response.Error) {
                    ShowAlert(GameboardTexts::ForfeitError(response.Error->ErrorCode));
                    if (callback) {
                        callback(nullptr);
                    }
                    return;
                }
                auto updated = std::make_shared<Game>(*response.Data);
                if (!alive.expired()) {
                    UpdateGameSummary(*updated);
                }
                if (callback) {
                    callback(updated);
                }
                const auto* stack = CommonServiceFactory::GetSeam<IGameboardViewStack>();
                // Only a wagering forfeit that is answered while the main menu is on top raises
                // the event; with no view stack it is not raised.
                if (wagering && stack && stack->IsMainMenuOnTop()) {
                    DomainEvents::Raise(ForfeitedPvpWageringGameEvent {updated->ToGameDto()});
                }
            }));
    };
    // Shown last, because the alert is moved away and must already carry its texts, data and
    // callbacks.
    ShowAlert(std::move(alert));
}

// ---- nudges

void GamesManager::NudgeUser(const std::string& gameId, std::function<void(const Response<>&)> callback)
{
    NetworkService::QueueNetworkRequest(Routes().NudgeUser(gameId, std::move(callback)));
    // Recorded whatever the server answers, so the lobby does not offer the nudge again at once; on the
    // server clock, which is the clock HasNudgeTimeElapsed measures with (a device clock that is off would
    // otherwise allow the next nudge at once, or block it for days).
    if (auto* status = GetGameNudgeStatus(gameId, true)) {
        status->LastNudgedTime = ServerClock::ApproximateServerTime().UtcNow();
    }
    SaveNudgeStatuses();
}

// Finds the nudge record of a game. With isNudging a missing record is created, so the result is
// never null; otherwise null means no nudge is recorded. The pointer leads into the map itself, so
// a write through it changes the stored record.
GameNudgeStatus* GamesManager::GetGameNudgeStatus(const std::string& gameId, bool isNudging)
{
    auto found = _gameNudgeStatuses.find(gameId);
    if (found != _gameNudgeStatuses.end()) {
        return &found->second;
    }
    if (!isNudging) {
        return nullptr;
    }
    GameNudgeStatus status;
    status.GameId = gameId;
    return &_gameNudgeStatuses.emplace(gameId, std::move(status)).first->second;
}

// Once a nudge is recorded, the time since it is measured against the fixed default interval and
// minutes is not used. Without one, the last move counts: with minutes at 60, a move 90 minutes
// ago gives true and one 30 minutes ago false. With no move date the answer is false.
bool GamesManager::HasNudgeTimeElapsed(const GameInfoDto& game, double minutes) const
{
    const auto now = ServerClock::ApproximateServerTime().UtcNow();
    if (game.GameId) {
        const auto found = _gameNudgeStatuses.find(*game.GameId);
        if (found != _gameNudgeStatuses.end()) {
            return (now - found->second.LastNudgedTime).TotalMinutes() >= DefaultNudgeTimeMinutesInterval;
        }
    }
    if (!game.LastMoveDate) {
        return false;
    }
    return (now - *game.LastMoveDate).TotalMinutes() >= minutes;
}

void GamesManager::SaveNudgeStatuses() const
{
    // Only the values are saved; the map keys can be left out because each record carries its own
    // GameId.
    std::vector<GameNudgeStatus> statuses;
    for (const auto& [id, status] : _gameNudgeStatuses) {
        statuses.push_back(status);
    }
    LocalStorage::SaveListAsync(PathOf(GameNudgeStatusesFileName), statuses, nullptr);
}

// ---- do-overs

void GamesManager::ActivatePvPTripleReplay(
    const std::string& gameId, const std::shared_ptr<ClientPlayerData>& devicePlayer, TripleReplayCallback callback)
{
    const auto status = devicePlayer ? devicePlayer->DoOverStatus() : nullptr;
    // The price is taken before the request is queued, so the balance drops at once. A refusal
    // ends the attempt here and reaches the callback as an error.
    const auto price = SpendDoOverLocally(status.get());
    if (price.Refusal) {
        if (callback) {
            callback(nullptr, price.Refusal);
        }
        return;
    }
    NetworkService::QueueNetworkRequest(Routes().ActivatePvPTripleReplay(gameId, price.Amount,
        [this, alive = std::weak_ptr<bool>(_alive), gameId, price, callback = std::move(callback)](
            const Response<GameGetResponse>& response) {
            if (response.Error || !response.Data) {
                // The price was captured by value, so the refund matches this request even if the
                // do-over status has changed since. It does not need the manager to be alive.
                GiveBack(price);
                DomainEvents::Raise(TripleReplayFailedEvent::Instance());
                if (!response.Error) {
                    return;
                }
            } else {
                // The order matters to listeners: those of the first event run before those of the
                // second, and both run before the cached turns are removed.
                DomainEvents::Raise(PreTripleReplayUsedEvent::Instance());
                DomainEvents::Raise(TripleReplayUsedEvent::Instance());
                if (!alive.expired()) {
                    RemoveCachedGameTurnDtos(gameId);
                }
            }
            if (callback) {
                callback(response.Data, response.Error);
            }
        }));
}

// Wraps the plain player record so that the do-over status is read the same way as for other
// player data.
void GamesManager::ActivatePvPTripleReplay(
    const std::string& gameId, const std::shared_ptr<PlayerDto>& devicePlayer, TripleReplayCallback callback)
{
    ActivatePvPTripleReplay(gameId, std::make_shared<PlayerDtoClientPlayerData>(devicePlayer), std::move(callback));
}

void GamesManager::ActivatePvPTripleReplay(const Game& game, TripleReplayCallback callback)
{
    ActivatePvPTripleReplay(game.GameId.value_or(""), game.DevicePlayer(), std::move(callback));
}

// The do-over for a tower game. It works like the head-to-head one but also holds a busy
// indicator, which has to be released on each way out: on a refusal here, or when the reply
// arrives.
void GamesManager::ActivateDMSTripleReplay(const std::string& towerId, const std::string& gameId,
    const std::shared_ptr<ClientPlayerData>& devicePlayer, DmsTripleReplayCallback callback)
{
    // With no presenter the release function stays empty, which is why it is tested before each
    // call.
    auto* presenter = CommonServiceFactory::GetSeam<IGameboardPresenter>();
    auto release = presenter ? presenter->ReserveBusyIndicator(GameboardTexts::Get("TripleReplayLoading", "Replay...",
                       "Shown while a triple replay of a tower game is being requested"))
                             : std::function<void()>();
    const auto status = devicePlayer ? devicePlayer->DoOverStatus() : nullptr;
    const auto price = SpendDoOverLocally(status.get());
    if (price.Refusal) {
        if (release) {
            release();
        }
        if (callback) {
            callback(nullptr, price.Refusal);
        }
        return;
    }
    NetworkService::QueueNetworkRequest(Routes().ActivateDMSTripleReplay(towerId, gameId, price.Amount,
        [this, alive = std::weak_ptr<bool>(_alive), gameId, price, release, callback = std::move(callback)](
            const Response<MutateGameResponse>& response) {
            // Released before the reply is examined, so the indicator goes away on success, on
            // failure and on an early return alike.
            if (release) {
                release();
            }
            if (response.Error || !response.Data) {
                GiveBack(price);
                DomainEvents::Raise(TripleReplayFailedEvent::Instance());
                if (!response.Error) {
                    return;
                }
            } else {
                // Here the cached turns are removed before the events are raised, so listeners of
                // these events run after the removal.
                if (!alive.expired()) {
                    RemoveCachedGameTurnDtos(gameId);
                }
                DomainEvents::Raise(PreTripleReplayUsedEvent::Instance());
                DomainEvents::Raise(TripleReplayUsedEvent::Instance());
            }
            if (callback) {
                callback(response.Data, response.Error);
            }
        }));
}

void GamesManager::ActivateDMSTripleReplay(
    const std::string& towerId, const Game& game, DmsTripleReplayCallback callback)
{
    ActivateDMSTripleReplay(towerId, game.GameId.value_or(""),
        std::make_shared<PlayerDtoClientPlayerData>(game.DevicePlayer()), std::move(callback));
}

} // namespace ruvo
