/*
 * Runs the state of one dice game board: the turn being played, the selected scoreboard cell and
 * the score waiting to be submitted. Input arrives as domain events or direct calls, changes the
 * turn data through the roll and rules services, and leaves again as raised events and as a cached
 * copy of the turn. Submitting goes through the turn submitter, and new game data comes back as an
 * update event that reloads the turn. Asynchronous callbacks hold a copy of the shared alive flag
 * and test it before touching the board. Queries fall back to neutral values when the game data is
 * gone, so they can still be called after Dispose.
 */
#include "game/gameboard/Gameboard.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/economy/EquippedVanityItems.h"
#include "game/gameboard/GameboardTexts.h"
#include "game/model/DefaultReusableGameModesGameState.h"
#include "game/rules/AbstractRollService.h"
#include "services/network/LoggedInUser.h"

#include <algorithm>
#include <cmath>

namespace ruvo {
namespace {

// The lookup is repeated at each use instead of being kept in a field, and callers must handle
// null, because a service may not be registered.
template<class T> T* Service()
{
    return CommonServiceFactory::GetServiceIfExists<T>();
}

std::shared_ptr<ILogger> Logger()
{
    return LogManager::Instance().GetLogger("Gameboard");
}

} // namespace

// The turn starts empty, so the board is usable before the cached turn arrives. Unless
// skipGetGameTurnDto is set, the games manager is asked for that turn, and LoadCachedTurnData then
// also hands the issued dice to the roll service. With the flag set, neither happens here and the
// roll service keeps the state it was passed in with.
Gameboard::Gameboard(std::shared_ptr<ruvo::GameData> gameData, std::shared_ptr<IRulesService> rulesService,
    std::shared_ptr<ITurnSubmitter> turnSubmitter, std::shared_ptr<IRollService> rollService, bool skipGetGameTurnDto,
    std::shared_ptr<ruvo::GameEventData> gameEventData)
    : _gameData(std::move(gameData))
    , _gameEventData(std::move(gameEventData))
    , _turnData(std::make_shared<ruvo::TurnData>())
    , _rulesService(std::move(rulesService))
    , _rollService(std::move(rollService))
    , _turnSubmitter(std::move(turnSubmitter))
{
    if (!skipGetGameTurnDto) {
        if (auto* games = Service<IGameboardGamesManager>()) {
            // The lambda copies the shared flag, not just the board pointer. If the reply comes
            // after the board is gone, the flag can still be read and the pointer is left alone.
            games->GetGameTurnDto(GameId(), [this, alive = _alive](std::shared_ptr<GameTurnDto> turn) {
                if (*alive) {
                    LoadCachedTurnData(turn, false);
                }
            });
        }
    }
    RegisterEventHandlers();
}

// The flag is cleared before anything else so that callbacks still in flight turn into no-ops.
// After an earlier Dispose both steps find nothing left to do.
Gameboard::~Gameboard()
{
    *_alive = false;
    UnregisterEventHandlers();
}

// Ends the board's work while others may still hold a pointer to it. Handlers go first, so no
// event reaches a half-released board, and then the members are dropped one by one. Since an event
// handler can trigger this in the middle of another method, code that raises events has to check
// its members again afterwards, as Roll does.
void Gameboard::Dispose()
{
    _isDisposed = true;
    *_alive = false;
    UnregisterEventHandlers();
    _rollService.reset();
    _gameData.reset();
    _gameEventData.reset();
    _turnData.reset();
    _rulesService.reset();
    if (_turnSubmitter) {
        _turnSubmitter->Dispose();
        _turnSubmitter.reset();
    }
}

// Connects the board to the events it reacts to. Each registration also stores its own undo step
// in _unregister, so a handler added through the local helper is removed without further
// bookkeeping.
void Gameboard::RegisterEventHandlers()
{
    // T is deduced from the std::function argument, which is why each call below spells out that
    // type. A bare lambda would not let the compiler find T.
    auto add = [this]<class T>(std::function<void(const T&)> action) {
        auto handler = DomainEvents::RegisterDomainEventHandler<T>(std::move(action));
        _unregister.push_back([handler] { DomainEvents::UnregisterDomainEventHandler<T>(*handler); });
    };
    add(std::function<void(const GameDataUpdateEvent&)>([this](const auto& evt) { UpdateGameData(evt); }));
    add(std::function<void(const QuintaraDieRollEndedEvent&)>([this](const auto& evt) {
        // Tutorial dice do not belong to the real turn, so they must not change which dice are
        // held.
        if (!evt.IsTutorial) {
            ToggleDieHeld(evt.index);
        }
    }));
    add(std::function<void(const GameboardBackNavigationEvent&)>(
        [this](const auto&) { DisplayQueuedWeeklyChallengePopup(); }));
    add(std::function<void(const WeeklyChallengeGoalEarnedEvent&)>([this](const WeeklyChallengeGoalEarnedEvent& evt) {
        ShowOrHoldWeeklyChallengeOverlay([evt] { DomainEvents::Raise(ShowWeeklyChallengeGoalEarnedEvent {evt}); });
    }));
    add(std::function<void(const WeeklyChallengeRewardReceivedEvent&)>(
        [this](const WeeklyChallengeRewardReceivedEvent& evt) {
            ShowOrHoldWeeklyChallengeOverlay(
                [evt] { DomainEvents::Raise(ShowWeeklyChallengeRewardReceivedEvent {evt}); });
        }));
    add(std::function<void(const TurnSubmitEndEvent&)>([this](const auto&) { ClearSelectedRollCategory(); }));
    // Once a die moves to the scoreboard the selection has served its purpose. Clearing it also
    // tells listeners, through SelectCellId, that no cell is chosen.
    add(std::function<void(const PlayerDieMovedtoScoreboardEvent&)>([this](const auto& evt) {
        if (!evt.IsTutorial) {
            SelectCellId(std::nullopt);
            _pendingScore = DefaultPendingScoreValue;
        }
    }));
    // A second handler for the same event, kept apart because it also runs for tutorial dice. The
    // count-up sound is asked for once per move, at the first die, and from 40 points up: 39 stays
    // silent.
    add(std::function<void(const PlayerDieMovedtoScoreboardEvent&)>([this](const auto& evt) {
        if (evt.IsFirstDie() && DevicePlayerLastRollPoints() > 39) {
            DomainEvents::Raise(ScoreboardCountupAudioEvent::Instance());
        }
    }));
    add(std::function<void(const GameboardRefreshEvent&)>([this](const auto&) { ResetBonusRollAnimationFlags(); }));
    add(std::function<void(const TurnSubmitStartEvent&)>(
        [this](const auto&) { _isSubmissionAnimationInProgress = true; }));
    add(std::function<void(const AllDazuEnabledEvent&)>([this](const auto&) { RaiseHeldDice(); }));
    // Stores the turn number rather than a flag, so the mark goes out of date by itself when the
    // turn count moves on.
    add(std::function<void(const PopupShownDuringTurnEvent&)>(
        [this](const auto&) { _levelUpOverlayShownOnTurn = TurnCount(); }));
}

// Shows the overlay at once when no roll has been made, otherwise keeps it for
// DisplayQueuedWeeklyChallengePopup. There is a single slot: a second overlay arriving in the same
// turn replaces the first.
void Gameboard::ShowOrHoldWeeklyChallengeOverlay(std::function<void()> show)
{
    if (!HasRolled()) {
        show();
    } else {
        // During a turn the overlay waits for the hand-over or for the player leaving the board.
        _queuedDisplayWeeklyChallengeOverlay = std::move(show);
    }
}

// The slot is emptied before the overlay is shown, so a handler that comes back here while it runs
// does not show it twice. The explicit nullptr is needed because a moved-from std::function is not
// guaranteed to be empty.
void Gameboard::DisplayQueuedWeeklyChallengePopup()
{
    auto show = std::move(_queuedDisplayWeeklyChallengeOverlay);
    _queuedDisplayWeeklyChallengeOverlay = nullptr;
    if (show) {
        show();
    }
}

// The steps are moved to a local list first, so a repeated call, such as the destructor after
// Dispose, finds an empty list and unregisters nothing twice.
void Gameboard::UnregisterEventHandlers()
{
    auto steps = std::move(_unregister);
    _unregister.clear();
    for (auto& step : steps) {
        step();
    }
}

// Reports the held dice of the current roll again, for example after a restored turn. Unheld dice
// raise nothing. The last event argument is true here and false in ToggleDieHeld, which lets
// listeners tell a replayed state from a fresh tap.
void Gameboard::RaiseHeldDice() const
{
    // The dice view asks once all dice are enabled; a board without a roll yet has nothing held.
    auto roll = CurrentRoll();
    if (!roll) {
        return;
    }
    for (int index = 0; index < 5 && index < static_cast<int>(roll->Ruvo.size()); ++index) {
        if (roll->Ruvo[index] && roll->Ruvo[index]->isHeld) {
            DomainEvents::Raise(DazuStateChangedEvent(index, true, true));
        }
    }
}

// Takes over new data for the game on this board and ignores updates for other games. The refresh
// event is raised from inside the turn callback, after LoadCachedTurnData, so that listeners
// redraw from the reloaded turn and not from the old one.
void Gameboard::UpdateGameData(const GameDataUpdateEvent& evt)
{
    if (!_gameData || !evt.GameData || evt.GameData->GameId() != _gameData->GameId()) {
        return;
    }
    _gameData = evt.GameData;
    _gameEventData = evt.GameEventData;
    // Once the turn has been sent ahead, neither the recorded rolls nor the cached turn may be
    // restored, or the player would see the dice already played.
    bool isPreturnSubmitted = evt.UpdateContext == GameDataUpdateContext::PreTurnSubmitted;
    auto context = evt.UpdateContext;
    auto finish = [this, isPreturnSubmitted, context](const std::shared_ptr<GameTurnDto>& turn) {
        LoadCachedTurnData(turn, isPreturnSubmitted);
        DomainEvents::Raise(GameboardRefreshEvent {GameId(), context, false});
    };
    if (auto* games = Service<IGameboardGamesManager>()) {
        games->GetGameTurnDto(GameId(), [finish, alive = _alive](std::shared_ptr<GameTurnDto> turn) {
            if (*alive) {
                finish(turn);
            }
        });
    } else {
        // Without a games manager there is no cached turn to wait for, but the refresh must still
        // go out.
        finish(nullptr);
    }
}

// Rebuilds the turn in progress and tells the roll service which issued dice are still to come. In
// tracked games the roll positions recorded in the player's state are used; otherwise the locally
// cached turn is. If neither applies, the turn starts empty with the whole queue ahead. When the
// game, the player, the issued dice or the roll service is missing, the current turn is left as it
// is.
void Gameboard::LoadCachedTurnData(const std::shared_ptr<GameTurnDto>& gameTurnDto, bool isPreturnSubmitted)
{
    auto player = DevicePlayer();
    auto issued = player ? player->RolledDazu() : std::nullopt;
    if (!_gameData || !player || !issued || !_rollService) {
        return;
    }
    const std::vector<std::int32_t>& queue = *issued;
    auto state = player->GetGameStateBase();
    auto indicesList = state ? state->RollIndicesList() : std::nullopt;
    // Server records take precedence over the cache, but an empty list means no roll has been
    // recorded yet, and the code then falls through to the cached turn below.
    if (_gameData->IsTrackingEnabled() && state && indicesList && !indicesList->empty() && !isPreturnSubmitted) {
        bool hasUsedBonusRoll = state->HasUsedBonusRollIfAvailable().value_or(false);
        std::vector<std::shared_ptr<RollIndicesDto>> list;
        int largest = 0;
        for (const auto& entry : *indicesList) {
            list.push_back(std::make_shared<RollIndicesDto>(entry));
            // Finds the furthest queue position used so far. It is searched across all rolls,
            // because the latest roll can repeat lower positions for dice that were kept.
            for (auto index : entry.Indices.value_or(std::vector<std::int32_t> {})) {
                largest = std::max(largest, index);
            }
        }
        try {
            _turnData = std::make_shared<ruvo::TurnData>(_rollService->RestoredTurnData(queue, list, hasUsedBonusRoll));
            // The restored turn is checked in its transfer form, the same test the cached turn has
            // to pass below. One that fails is replaced by an empty turn.
            if (!ruvo::TurnData::ValidTurnDataDto(_turnData->ToTurnDataDto())) {
                _turnData = std::make_shared<ruvo::TurnData>();
            }
        } catch (const std::out_of_range&) {
            // A position that no queue can hold (negative): the server's record is unusable.
            Logger()->Warn("Recorded roll positions cannot be restored; the turn starts empty");
            _turnData = std::make_shared<ruvo::TurnData>();
        }
        std::vector<std::int32_t> left;
        // The dice after the furthest used position are still to come. With a queue of 10 and
        // positions 0 to 6 used, the rest starts at 7 and holds 3 values. With position 9 used, 10
        // is not below 10 and the rest stays empty, which also keeps the iterator inside the
        // queue.
        if (static_cast<std::size_t>(largest) + 1 < queue.size()) {
            left.assign(queue.begin() + largest + 1, queue.end());
        }
        auto lastIndices = indicesList->back().Indices.value_or(std::vector<std::int32_t> {});
        _rollService->SetRolledDazuWithTracking(left, queue, lastIndices, _turnData.get());
        return;
    }
    std::vector<std::int32_t> left = queue;
    // A cached turn counts only if it belongs to this game and passes validation. Its remaining
    // dice are taken together with it: pairing a cached turn with the full queue would deal the
    // same values again.
    if (gameTurnDto && gameTurnDto->gameId == _gameData->GameId() && !isPreturnSubmitted && gameTurnDto->turnDataDto
        && ruvo::TurnData::ValidTurnDataDto(*gameTurnDto->turnDataDto)) {
        _turnData = std::make_shared<ruvo::TurnData>(ruvo::TurnData::FromTurnDataDto(*gameTurnDto->turnDataDto));
        left = gameTurnDto->rolledDazuLeft;
    } else {
        _turnData = std::make_shared<ruvo::TurnData>();
    }
    _rollService->SetRolledDazu(left, queue, _turnData.get());
}

// Caches the turn together with the dice not yet dealt, the pair LoadCachedTurnData reads back. It
// has to run after each change to the turn, as Roll and ToggleDieHeld do, or a reload would bring
// back an older state.
void Gameboard::SaveTurn() const
{
    auto* games = Service<IGameboardGamesManager>();
    if (!games || !_turnData || !_rollService) {
        return;
    }
    auto turn = std::make_shared<GameTurnDto>();
    turn->gameId = GameId();
    turn->turnDataDto = std::make_shared<TurnDataDto>(_turnData->ToTurnDataDto());
    turn->rolledDazuLeft = _rollService->GetRolledDazuLeft();
    games->UpdateCachedGameTurnDtos(std::move(turn));
}

// Deals the next roll, adds it to the turn, announces it and saves the result. The turn is changed
// before the first event, so handlers see the new dice. Events can lead to Dispose, which is why
// members are tested again further down.
void Gameboard::Roll()
{
    if (!_turnData || !_rollService || !_rulesService) {
        return;
    }
    std::shared_ptr<RollData> next;
    try {
        next = _rollService->GetNextRoll(_turnData->CurrentRoll().get());
    } catch (const DazuQueueEmptyError&) {
        // The issued queue is used up: there is nothing to roll, and the turn stays as it was.
        Logger()->Warn("The dice queue has no values left for another roll");
        return;
    }
    _turnData->AddRollData(next);
    // Evaluated after the roll was added, so the sequence already counts it. With a maximum of 3,
    // the third roll leaves this false and the fourth sets it.
    _turnData->UsedBonusRoll = _turnData->CurrentRollSequence() > _rulesService->MaximumNumberOfRolls();
    // Worked out before the events, because both pre-roll events tell listeners whether a special
    // animation will follow.
    auto anim = CheckForQuintara();
    bool tripleReplay = IsTripleReplayAvailable();
    bool willPlayQuintaraAnim = anim != QuintaraAnimType::NoAnim;
    DomainEvents::Raise(PreDevicePlayerRollEvent(*_turnData, tripleReplay, willPlayQuintaraAnim));
    DomainEvents::Raise(PostPreDevicePlayerRollEvent {*_turnData, tripleReplay, willPlayQuintaraAnim});
    // A selection made for the previous dice carries a score that no longer fits, so it is dropped
    // before the new roll is announced.
    SelectCellId(std::nullopt);
    _pendingScore = DefaultPendingScoreValue;
    if (!_turnData) {
        return; // a handler disposed the board
    }
    DomainEvents::Raise(NewDevicePlayerRollEvent(*_turnData, tripleReplay));

    // Counts the dice that stayed put, since the sound depends on how many are actually thrown.
    int held = 0;
    for (const auto& die : next->Ruvo) {
        held += die && die->isHeld ? 1 : 0;
    }
    // The order of these tests decides the sound. A bonus roll with four held dice gets the bonus
    // sound, a normal roll with four or more held gets the one for few dice, and the first roll of
    // a turn is told apart only after that.
    if (_turnData->UsedBonusRoll) {
        DomainEvents::Raise(BonusRollAudioEvent::Instance());
    } else if (held >= 4) {
        DomainEvents::Raise(DazuRollFewEvent::Instance());
    } else if (_turnData->CurrentRollSequence() == 1) {
        DomainEvents::Raise(DazuRollFirstEvent::Instance());
    } else {
        DomainEvents::Raise(DazuRollManyEvent::Instance());
    }
    if (anim == QuintaraAnimType::ExtraQuintara) {
        DomainEvents::Raise(ExtraQuintaraRolledEvent {false});
    } else if (anim == QuintaraAnimType::FirstQuintara) {
        DomainEvents::Raise(FirstQuintaraRolledEvent {false});
    }
    // Members are tested again because the events above may have disposed the board. The tracking
    // event carries the queue positions of both this roll and the previous one.
    if (_gameData && _gameData->IsTrackingEnabled() && _rollService && _turnData) {
        DomainEvents::Raise(TrackDevicePlayerRollEvent {EventId(), *_turnData, TurnCount(),
            _rollService->RollIndices(_turnData->CurrentRoll().get()),
            _rollService->RollIndices(_turnData->PreviousRoll().get()), GameType(), EventType()});
    }
    SaveTurn();
}

// Flips the hold state of one die, then reports the state read back from the roll. The event is
// raised only for an index that exists in the current roll. The turn is saved so that held dice
// survive a reload.
void Gameboard::ToggleDieHeld(int index)
{
    if (!_turnData || !_rollService) {
        return;
    }
    _turnData->ToggleDieHeld(index);
    auto roll = _turnData->CurrentRoll();
    if (roll && index >= 0 && index < static_cast<int>(roll->Ruvo.size()) && roll->Ruvo[index]) {
        DomainEvents::Raise(DazuStateChangedEvent(index, roll->Ruvo[index]->isHeld, false));
    }
    SaveTurn();
}

// Sets the selected cell, its category and the pending score together, since TrySubmitTurn relies
// on the three matching. Passing nullopt clears all of them. Listeners are told even when the
// value did not change, as long as there is game data.
void Gameboard::SelectCellId(std::optional<int> cellId)
{
    _selectedCellId = cellId;
    if (cellId) {
        if (!_gameData) {
            return;
        }
        // A cell without a category in the layout still becomes the selected cell, but gets no
        // pending score and so cannot be submitted.
        auto category = GetRollCategoryByCellId(*cellId);
        _selectedRollCategory = category;
        // Before the first roll there is nothing to score: no pending score, so no turn can be submitted.
        SetPendingScore(category && CurrentRoll() ? ScoreCurrentRollForCategory(*category) : DefaultPendingScoreValue);
    } else {
        _selectedRollCategory.reset();
        _pendingScore = DefaultPendingScoreValue;
    }
    if (_gameData) {
        RaiseSelectedCellChanged(false);
    }
}

void Gameboard::RaiseSelectedCellChanged(bool isFakeTurn) const
{
    DomainEvents::Raise(SelectedGameboardCellChangedEvent {
        GameId(), _selectedCellId, _selectedRollCategory, _pendingScore, false, isFakeTurn});
}

void Gameboard::ClearSelectedRollCategory()
{
    SelectCellId(std::nullopt);
    _pendingScore = DefaultPendingScoreValue;
}

// Tries to send the turn with the selected cell and pending score. The return value does not say
// whether it was sent: it is true only when the player was told that a score is missing. Whether a
// submission started is reported by TurnSubmitResultEvent.
bool Gameboard::TrySubmitTurn(bool skipContextualPromptsCheck, GameAutoplayMode autoplayMode, bool playingFakeTurn)
{
    bool success = false;
    bool result = false;
    if (IsSubmittingTurn()) {
        // a submission is under way
    } else if (!_selectedCellId || _pendingScore == DefaultPendingScoreValue || !_rulesService || !_turnData) {
        // This branch is also reached when the rules or turn data are gone, as after Dispose, and
        // not just when no cell was chosen.
        if (auto* presenter = Service<IGameboardPresenter>()) {
            presenter->ShowAlert("",
                GameboardTexts::Get("TurnWithNoScore",
                    "Tap on a score combination on the scoreboard before playing your dice",
                    "This message is called when a user tries to submit their turn without playing any die."));
        }
        result = true;
    } else {
        int cellId = *_selectedCellId;
        // The bonus is passed beside the pending score rather than added to it, so the submitter
        // receives both amounts separately.
        int bonus = HasDevicePlayerPendingQuintaraBonus(cellId) ? _rulesService->FiveOfAKindBonusValue() : 0;
        auto* guidance = Service<IGameboardGuidance>();
        // If the guidance service has a prompt to show, the turn is held back and the result event
        // reports false. Passing skipContextualPromptsCheck avoids even asking, so a call made
        // after the prompt can go through.
        if (skipContextualPromptsCheck || !guidance || !guidance->CheckForSubmitTurnContextualPrompts()) {
            if (auto* sequencer = Service<IGameboardActionSequencer>()) {
                sequencer->QueueAction("ClearEventsOnSubmit", [sequencer] { sequencer->ClearEvents(); });
            }
            if (_turnSubmitter) {
                if (autoplayMode != GameAutoplayMode::None) {
                    _turnSubmitter->DebugSubmitTurn(*_turnData, cellId, _pendingScore, bonus, autoplayMode);
                } else {
                    _turnSubmitter->SubmitTurn(*_turnData, cellId, _pendingScore, bonus, SubmittedIndices());
                }
                // The submitter is tested again because the submission may have caused the board
                // to be disposed.
                if (playingFakeTurn && _turnSubmitter) {
                    _turnSubmitter->SetIsPlayingFakeTurn(true);
                }
                success = true;
            }
            // The turn is being handed over, so an overlay held back since the first roll can now
            // appear.
            DisplayQueuedWeeklyChallengePopup();
            if (StartContext() == StartContext::FTUEForcedBotPlayGame) {
                PollFTUEForcedBotPlayGame();
            }
        }
    }
    // Raised on every path, including the refused ones, so a listener waiting for the outcome gets
    // an answer to each attempt.
    DomainEvents::Raise(TurnSubmitResultEvent {success, GameId()});
    return result;
}

// Does nothing once the game has an outcome. The event goes out before the submitter is called, so
// listeners hear of the forfeit before the request is made.
void Gameboard::ForfeitGame()
{
    if (IsGameOver()) {
        return;
    }
    DomainEvents::Raise(ForfeitGameEvent::Instance());
    if (_turnSubmitter) {
        _turnSubmitter->SubmitForfeit();
    }
}

void Gameboard::PollFTUEForcedBotPlayGame()
{
    PollBot(0);
}

// Downloads the game until the bot's move shows up in it, waiting longer after each miss. The
// start context is checked on every attempt, so the polling ends by itself when the board no
// longer shows such a game.
void Gameboard::PollBot(int attempt)
{
    auto* games = Service<IGameboardGamesManager>();
    if (!games || !_gameData || StartContext() != StartContext::FTUEForcedBotPlayGame) {
        return;
    }
    auto retry = [this, attempt] {
        // Attempts count from 0, so the limit is the number of downloads: with a limit of 5,
        // attempts 0 to 4 download and the miss of attempt 4 ends the polling.
        if (attempt + 1 >= MaxBotPollAttempts) {
            Logger()->Warn("Stopped waiting for the bot's turn after {0} downloads", MaxBotPollAttempts);
            return;
        }
        auto* scheduler = Service<IGameboardScheduler>();
        if (!scheduler) {
            return;
        }
        // The delay doubles with each attempt: the first delay, then 2 and 4 times as long, up to
        // the maximum.
        double delay = std::min(MaxBotPollDelaySeconds, FirstBotPollDelaySeconds * std::pow(2.0, attempt));
        scheduler->ScheduleAfter(delay, [this, attempt, alive = _alive] {
            if (*alive) {
                PollBot(attempt + 1);
            }
        });
    };
    games->DownloadGame(GameId(), [this, retry, alive = _alive](const GameDownloadResult& result) {
        // This test must stay first, because everything after it, including retry, uses the board
        // pointer.
        if (!*alive) {
            return;
        }
        if (result.Error) {
            Logger()->Error("Error when downloading game: " + *result.Error);
            retry();
            return;
        }
        if (!result.GameData) {
            Logger()->Error("Null Game in response when trying to download game");
            retry();
            return;
        }
        auto downloadedPlayer = result.GameData->DevicePlayer();
        auto downloadedState = downloadedPlayer ? downloadedPlayer->GetGameStateBase() : nullptr;
        auto boardPlayer = DevicePlayer();
        auto boardState = boardPlayer ? boardPlayer->GetGameStateBase() : nullptr;
        auto user = ILoggedInUser::Current();
        // The download is accepted when it is the logged-in user's turn again and the device
        // player's turn count equals the board's. The second condition rejects a copy from a
        // different point in the player's own progress, which would otherwise overwrite the board.
        if (user && result.GameData->CurrentPlayerId() == *user && downloadedState && boardState
            && downloadedState->TurnCount() == boardState->TurnCount()) {
            // Looked up anew, since the reply may come long after the request and the service may
            // be gone by then.
            auto* games = Service<IGameboardGamesManager>();
            if (result.IsGameOver && games) {
                games->UpdateGameSummary(result);
            }
            // The board does not apply the data directly: this event comes back through its own
            // UpdateGameData handler, along with any other listeners. The outcome check follows it
            // so that it runs after the update was announced.
            DomainEvents::Raise(GameDataUpdateEvent(result.GameData, GameDataUpdateContext::NewOpponentTurn));
            if (games) {
                games->CheckGameOutcomeOnCurrentGameboard(result);
            }
            return;
        }
        retry();
    });
}

// A single download without retries. Unlike PollBot it applies whatever game comes back without
// comparing turn counts, and a failed download is dropped silently.
void Gameboard::ForceDownloadGame()
{
    auto* games = Service<IGameboardGamesManager>();
    if (!games || !_gameData) {
        return;
    }
    games->DownloadGame(GameId(), [alive = _alive](const GameDownloadResult& result) {
        if (!*alive || result.Error || !result.GameData) {
            return;
        }
        DomainEvents::Raise(GameDataUpdateEvent(result.GameData, GameDataUpdateContext::NewOpponentTurn));
        if (auto* games = Service<IGameboardGamesManager>()) {
            games->CheckGameOutcomeOnCurrentGameboard(result);
        }
    });
}

// Makes the next throw show one value on all dice that are not held: with 3 dice to roll and value
// 6, three sixes are injected. The lower limit of 0 matters because a negative count cast to
// size_t would ask for a huge vector.
void Gameboard::RollQuintara(int value)
{
    if (!_rollService || !_turnSubmitter) {
        return;
    }
    std::vector<std::int32_t> values(static_cast<std::size_t>(std::max(0, _rollService->NumberOfDazuToRoll())), value);
    RollCustomValues(values);
}

// Injected values do not come from the issued queue, so roll validation is switched off along with
// them. Both services are required up front, which prevents injecting dice while validation stays
// on.
void Gameboard::RollCustomValues(const std::vector<std::int32_t>& values)
{
    if (!_rollService || !_turnSubmitter) {
        return;
    }
    _rollService->InjectNextRoll(values);
    _turnSubmitter->DisableRollValidation();
}

// Messages are marked as read before the opponent is looked up, so the unread state is cleared
// even when there is nobody to open the chat with.
void Gameboard::ShowChat()
{
    if (auto* games = Service<IGameboardGamesManager>()) {
        games->MarkMessagesRead(GameId());
    }
    auto opponent = OpponentDto();
    if (!opponent) {
        return;
    }
    if (auto* chat = Service<IGameboardChat>()) {
        chat->Show(opponent);
    }
}

void Gameboard::LogGameStatus() const
{
    // Without game data this still logs a line, built from the fallback values of the queries: the
    // expired status, an empty id and a default date.
    Logger()->Debug("Game status: " + std::to_string(static_cast<int>(GetGameStatus()))
        + "\nIsPvpWagering: " + (GameType() == GameType::PvPWagering ? "True" : "False") + "\nGameId: " + GameId()
        + "\nCreatedDate: " + (_gameData ? _gameData->CreatedDate().ToString() : DateTime {}.ToString()));
}

void Gameboard::LogGameInfo() const
{
    auto describe = [](const std::shared_ptr<ClientPlayerData>& player) {
        return player ? std::to_string(player->UserId()) + "\n" : std::string("\n");
    };
    auto name = [](const std::shared_ptr<ClientPlayerData>& player) {
        return player ? player->DisplayName() : std::string();
    };
    auto one = _gameData ? _gameData->Player1() : nullptr;
    auto two = Player2();
    Logger()->Debug("GameId: " + GameId() + "\nPlayer1 Id: " + describe(one) + "Player1 DisplayName: " + name(one)
        + "\nPlayer2 Id: " + describe(two) + "Player2 DisplayName: " + name(two));
}

// Queries.

std::string Gameboard::GameId() const
{
    // Yields an empty string both without a game and for a game that has no id yet, so callers
    // cannot tell the two apart.
    return _gameData ? _gameData->GameId().value_or(std::string()) : std::string();
}

std::string Gameboard::EventId() const
{
    // Game data that carries its own event id wins over the companion event data. The cast of a
    // null pointer gives null, so a board without a game goes on to the fallback.
    if (const auto* mode = dynamic_cast<const NonReusableGameModesGameData*>(_gameData.get())) {
        return mode->EventId();
    }
    return _gameEventData ? _gameEventData->EventId : std::string();
}

GameEventType Gameboard::EventType() const
{
    return _gameEventData ? _gameEventData->EventType : GameEventType::None;
}

ruvo::GameType Gameboard::GameType() const
{
    return _gameData ? _gameData->GameType() : GameType::None;
}

ruvo::StartContext Gameboard::StartContext() const
{
    return _gameData ? _gameData->StartContext() : StartContext::Unknown;
}

std::int32_t Gameboard::CurrentPlayerId() const
{
    return _gameData ? _gameData->CurrentPlayerId() : 0;
}

std::shared_ptr<ClientPlayerData> Gameboard::DevicePlayer() const
{
    return _gameData ? _gameData->DevicePlayer() : nullptr;
}

std::shared_ptr<ClientPlayerData> Gameboard::OpponentDto() const
{
    return _gameData ? _gameData->OpponentPlayer() : nullptr;
}

std::shared_ptr<ClientPlayerData> Gameboard::Player2() const
{
    return _gameData ? _gameData->Player2() : nullptr;
}

std::string Gameboard::DevicePlayerName() const
{
    auto player = DevicePlayer();
    return player ? player->DisplayName() : std::string();
}

std::string Gameboard::OpponentPlayerName() const
{
    auto player = OpponentDto();
    return player ? player->DisplayName() : std::string();
}

std::int32_t Gameboard::OpponentPlayerId() const
{
    auto player = OpponentDto();
    return player ? player->UserId() : 0;
}

std::shared_ptr<GameStateBase> Gameboard::DevicePlayerState() const
{
    auto player = DevicePlayer();
    return player ? player->GetGameStateBase() : nullptr;
}

std::shared_ptr<GameStateBase> Gameboard::OpponentPlayerState() const
{
    auto player = OpponentDto();
    return player ? player->GetGameStateBase() : nullptr;
}

ruvo::GameStatus Gameboard::GetGameStatus() const
{
    // A board without data reports an expired game, so it is not mistaken for one that is
    // searching or in play.
    return _gameData ? _gameData->GameStatus() : GameStatus::Expired;
}

bool Gameboard::IsSearchingForOpponent() const
{
    return _gameData && _gameData->GameStatus() == GameStatus::Searching;
}

bool Gameboard::IsLastDMSOpponentTurn() const
{
    // The game data can be used without a null check here, because GameType returns None when
    // there is none and the first test then fails.
    return GameType() == GameType::DMS && _gameData->GameOutcome() != GameOutcome::Unknown;
}

bool Gameboard::HasDeviceUserSubmittedLastTurn() const
{
    auto state = DevicePlayerState();
    if (!state) {
        return false;
    }
    // The turn count is the first player's, as the board counts turns.
    const int turns = TurnCount();
    // True when all turns are counted, or when the last one is still on its way. On a board of 13
    // cells that means 13 turns, or 12 turns while a submission is running.
    return (state->GameboardSize() == turns + 1 && IsSubmittingTurn()) || turns == state->GameboardSize();
}

bool Gameboard::CanChat() const
{
    auto type = GameType();
    return type == GameType::PvP || type == GameType::PvPWagering || type == GameType::PvPRanked;
}

int Gameboard::UnreadMessages() const
{
    auto* games = Service<IGameboardGamesManager>();
    return games ? games->UnreadMessages(GameId()) : 0;
}

int Gameboard::GetCellTurnPlayedIndex(int cellId, bool isPlayer) const
{
    auto state = isPlayer ? DevicePlayerState() : OpponentPlayerState();
    const auto* modes = dynamic_cast<const DefaultReusableGameModesGameState*>(state.get());
    return modes ? modes->GetCellTurnPlayedIndex(cellId) : -1;
}

std::int32_t Gameboard::TotalDevicePlayerScore() const
{
    auto player = DevicePlayer();
    return player ? player->Score() : 0;
}

std::int32_t Gameboard::TotalOpponentPlayerScore() const
{
    auto player = OpponentDto();
    return player ? player->Score() : 0;
}

int Gameboard::TurnCount() const
{
    // Read from the first player whichever side the device plays, so it need not equal the device
    // player's own turn count.
    auto player = _gameData ? _gameData->Player1() : nullptr;
    auto state = player ? player->GetGameStateBase() : nullptr;
    return state ? state->TurnCount() : 0;
}

std::shared_ptr<RollData> Gameboard::CurrentRoll() const
{
    return _turnData ? _turnData->CurrentRoll() : nullptr;
}

int Gameboard::CurrentRollSequence() const
{
    return _turnData ? _turnData->CurrentRollSequence() : 0;
}

int Gameboard::MaximumNumberOfRolls() const
{
    return _rulesService ? _rulesService->MaximumNumberOfRolls() : 0;
}

int Gameboard::RollsRemaining() const
{
    // Bonus rolls are not clamped away: with a maximum of 3 and a fourth roll made, the result is
    // -1.
    return _turnData && _rulesService ? MaximumNumberOfRolls() - CurrentRollSequence() : 0;
}

std::optional<std::vector<std::int32_t>> Gameboard::CurrentRollIndices() const
{
    return _rollService && _turnData ? _rollService->RollIndices(_turnData->CurrentRoll().get()) : std::nullopt;
}

std::optional<std::vector<std::int32_t>> Gameboard::SubmittedIndices() const
{
    // Roll positions are sent only for games with tracking enabled; for others the submitter
    // receives no value.
    return _gameData && _gameData->IsTrackingEnabled() ? CurrentRollIndices() : std::nullopt;
}

bool Gameboard::IsSelectedRollCategoryLeft() const
{
    // The range test depends on the categories from Ones to Sixes having consecutive numbers, with
    // no other category between them.
    return _selectedRollCategory && ToInt(*_selectedRollCategory) >= ToInt(RollCategory::Ones)
        && ToInt(*_selectedRollCategory) <= ToInt(RollCategory::Sixes);
}

std::optional<RollCategory> Gameboard::GetRollCategoryByCellId(int cellId) const
{
    // The conditional creates a temporary pointer, and binding it to a const reference keeps the
    // layout alive until the method returns.
    const auto& layout = _gameData ? _gameData->GameLayout() : nullptr;
    return layout ? layout->GetRollCategoryByCellId(cellId) : std::nullopt;
}

bool Gameboard::IsSubmittingTurn() const
{
    return _turnSubmitter && _turnSubmitter->IsSubmittingTurn();
}

bool Gameboard::CanSubmitTurn() const
{
    // Looks at the category alone. TrySubmitTurn applies the stricter test, which also requires a
    // pending score.
    return _selectedRollCategory.has_value() && !IsSubmittingTurn();
}

bool Gameboard::IsPlayerTurn() const
{
    auto player = DevicePlayer();
    // A non-null device player implies that game data exists, so it is used here without its own
    // check.
    return player && _gameData->CurrentPlayerId() == player->UserId() && !IsGameOver();
}

bool Gameboard::CanRoll() const
{
    // There are three ways to another roll: normal rolls left, the bonus roll, or a triple replay.
    // With a maximum of 3, the third roll uses up the normal ones and the fourth uses up the bonus
    // roll, which leaves the replay.
    return !IsSubmittingTurn() && !AreIceBlocksBlockingPlay()
        && (CurrentRollSequence() < MaximumNumberOfRolls() || IsBonusRollAvailable() || IsTripleReplayAvailable());
}

bool Gameboard::CanForfeit() const
{
    auto type = GameType();
    // Wider than CanChat: local games can be given up too, and so can family event games whatever
    // their game type.
    return type == GameType::PvP || type == GameType::PvPWagering || type == GameType::PvPRanked
        || type == GameType::Local || EventType() == GameEventType::FamilyGames;
}

bool Gameboard::IsOnboardingBotGame() const
{
    return StartContext() == StartContext::FTUEForcedBotPlayGame;
}

int Gameboard::DevicePlayerLastRollPoints() const
{
    auto player = DevicePlayer();
    return player && player->LastRoll ? player->LastRoll->Points() : 0;
}

namespace {

// A new roll of unheld dice showing the player's last submitted values; none without them.
std::shared_ptr<RollData> LastRollOf(const ClientPlayerData* player)
{
    if (!player || !player->LastRoll) {
        return nullptr;
    }
    auto roll = std::make_shared<RollData>();
    for (auto value : player->LastRoll->Ruvo()) {
        roll->Ruvo.push_back(std::make_shared<Die>(value));
    }
    return roll;
}

} // namespace

std::shared_ptr<RollData> Gameboard::DevicePlayerLastRoll() const
{
    return LastRollOf(DevicePlayer().get());
}

std::optional<RollCategory> Gameboard::DevicePlayerLastRollCategory() const
{
    auto player = DevicePlayer();
    return player && player->LastRoll ? std::optional<RollCategory>(player->LastRoll->Category()) : std::nullopt;
}

std::optional<int> Gameboard::DevicePlayerLastRollCellId() const
{
    auto player = DevicePlayer();
    return player && player->LastRoll ? std::optional<int>(player->LastRoll->GameCellId()) : std::nullopt;
}

int Gameboard::OpponentLastRollPoints() const
{
    auto player = OpponentDto();
    return player && player->LastRoll ? player->LastRoll->Points() : 0;
}

std::shared_ptr<RollData> Gameboard::OpponentLastRoll() const
{
    return LastRollOf(OpponentDto().get());
}

int Gameboard::OpponentLastTurnCount() const
{
    auto state = OpponentPlayerState();
    return state ? state->TurnCount() : 0;
}

// There are two different fallbacks: an empty string when there is no opponent, and the classic
// key when the opponent exists but has no usable entry. A missing, null or empty entry is treated
// alike.
std::string Gameboard::OpponentVanitySkinCommodityKey() const
{
    auto player = OpponentDto();
    if (!player) {
        return std::string();
    }
    auto equipped = player->EquippedVanityItems();
    if (equipped && equipped->Items) {
        auto found = equipped->Items->find("VanityDazu");
        if (found != equipped->Items->end() && found->second && !found->second->empty()) {
            return *found->second;
        }
    }
    return std::string(ClassicVanityDazuCommodityKey);
}

std::int32_t Gameboard::OpponentVanityDazuCopiesOwned() const
{
    auto player = OpponentDto();
    auto equipped = player ? player->EquippedVanityItems() : nullptr;
    return equipped ? equipped->VanityDazuCopiesOwned : 0;
}

std::optional<RollCategory> Gameboard::OpponentLastRollCategory() const
{
    auto player = OpponentDto();
    return player && player->LastRoll ? std::optional<RollCategory>(player->LastRoll->Category()) : std::nullopt;
}

int Gameboard::OpponentLastRollCellId() const
{
    auto player = OpponentDto();
    return player && player->LastRoll ? player->LastRoll->GameCellId() : -1;
}

// Only extends the turn. Unlike Roll it raises no events, does not update the bonus roll mark and
// does not save, so a caller needing those has to see to them.
void Gameboard::AddRollToTurn(std::shared_ptr<RollData> roll)
{
    if (_turnData && roll) {
        _turnData->AddRollData(std::move(roll));
    }
}

bool Gameboard::ShouldShowToolTip(int cellId) const
{
    if (HasRolled()) {
        return false;
    }
    return ShowToolTipsInScoredCells() || !HasDevicePlayerScore(cellId);
}

bool Gameboard::ShouldShowInventory() const
{
    return IsBonusRollAvailable() || IsTripleReplayAvailable() || ShouldAlwaysShowInventory();
}

bool Gameboard::IsGameOver() const
{
    return _gameData && _gameData->GameOutcome() != GameOutcome::Unknown;
}

// Scoring.

int Gameboard::ScoreCurrentRollForCategory(RollCategory category) const
{
    auto roll = CurrentRoll();
    if (!_rulesService || !roll) {
        return 0;
    }
    try {
        return _rulesService->ScoreRollForCategory(roll.get(), category);
    } catch (const std::exception& error) {
        // Values the rules refuse (a die outside 0..6 from the queue) score nothing at all.
        Logger()->Warn(std::string("The roll cannot be scored: ") + error.what());
        // This is the value TrySubmitTurn reads as no score, so a roll the rules refuse cannot be
        // submitted.
        return DefaultPendingScoreValue;
    }
}

int Gameboard::ScoreRollForCategory(std::span<const std::int32_t> dice, RollCategory category) const
{
    return GameboardScoringRules::ScoreRollForCategory(_rulesService.get(), dice, category);
}

int Gameboard::ScoreRollForCategoryWithQuintara(std::span<const std::int32_t> dice, RollCategory category) const
{
    return GameboardScoringRules::ScoreRollForCategoryWithQuintara(_rulesService.get(), dice, category);
}

// Collects the board's side of the bonus decision in one struct and leaves the scoring to the
// shared rules, so the board itself holds no bonus arithmetic.
int Gameboard::ScoreRollForCategoryWithQuintaraIfDevicePlayerHasPendingQuintaraBonus(
    int cellId, std::span<const std::int32_t> dice, RollCategory category) const
{
    GameboardScoringRules::PendingQuintaraBonus pending;
    pending.TurnHasRoll = HasRolled();
    pending.DevicePlayerQualifiesForQuintaraBonus = ShouldQualifyForQuintaraBonus();
    pending.IsSelectedCell = _selectedCellId == cellId && _selectedRollCategory.has_value();
    // The fallback category is just a filler: without a selected category, IsSelectedCell above is
    // already false.
    pending.SelectedCellCategory = _selectedRollCategory.value_or(RollCategory::Quintara);
    // The struct takes a raw pointer, so this local copy has to keep the roll alive until the
    // scoring call returns.
    auto roll = CurrentRoll();
    pending.CurrentRoll = roll.get();
    return GameboardScoringRules::ScoreRollForCategoryWithPendingQuintaraBonus(
        _rulesService.get(), pending, dice, category);
}

bool Gameboard::IsCurrentRollQuintara() const
{
    auto roll = CurrentRoll();
    if (!_rulesService || !roll) {
        return false;
    }
    try {
        return _rulesService->MatchesCombination(roll.get(), RollCategory::Quintara);
    } catch (const std::exception&) {
        // A roll the rules cannot evaluate counts as no match. ScoreCurrentRollForCategory logs
        // such a roll; here it passes silently.
        return false;
    }
}

bool Gameboard::HasPlayedQuintara() const
{
    auto player = DevicePlayer();
    auto state = player ? player->GetGameStateBase() : nullptr;
    return state && state->HasPlayedQuintara();
}

bool Gameboard::ShouldQualifyForQuintaraBonus() const
{
    // Without game data the answer is true, unlike the neighbouring queries, which fall back to
    // false.
    return !_gameData || _gameData->DevicePlayerQualifiesForQuintaraBonus(_rulesService.get());
}

bool Gameboard::CanHaveQuintaraBonusOnQuintaraCell() const
{
    return _gameData && _gameData->CanHaveQuintaraBonusOnQuintaraCell();
}

int Gameboard::UpperScoreNeededForBonus() const
{
    return _rulesService ? _rulesService->UpperScoreNeededForBonus() : 0;
}

int Gameboard::UpperScoreBonus() const
{
    return _rulesService ? _rulesService->UpperScoreBonus() : 0;
}

bool Gameboard::DevicePlayerHasAttainedBonus() const
{
    // The check for the rules matters: without them the needed score falls back to 0, and a score
    // of 0 would already count as having reached the bonus.
    return _rulesService && DevicePlayer() && DevicePlayerUpperSectionScore() >= UpperScoreNeededForBonus();
}

bool Gameboard::OpponentHasAttainedBonus() const
{
    return _rulesService && OpponentDto() && OpponentPlayerUpperSectionScore() >= UpperScoreNeededForBonus();
}

int Gameboard::DevicePlayerUpperSectionBonusScore() const
{
    return DevicePlayerHasAttainedBonus() ? UpperScoreBonus() : 0;
}

// Raises the upper-section events after a cell was scored. The progress event needs a scoring cell
// in the left column of a two-column layout. The bonus events fire on the change from not attained
// to attained, judged against the flags stored at the last reset.
void Gameboard::CheckBonusTriggers(int cellId)
{
    const auto& layout = _gameData ? _gameData->GameLayout() : nullptr;
    if (GameType() != GameType::Local && layout && GetDevicePlayerScore(cellId) > 0) {
        auto final = DevicePlayerUpperSectionScore();
        if (const auto* columns = dynamic_cast<const TwoColumnGameLayout*>(layout.get())) {
            if (auto index = columns->GetIndexInLeftColumnByCellId(cellId)) {
                // The total already contains this cell, so the starting value is found by
                // subtracting it: a cell worth 12 and a total of 45 give a count from 33 to 45.
                DomainEvents::Raise(BonusSectionIncreaseEvent {
                    false, true, final - GetDevicePlayerScore(cellId), final, UpperScoreNeededForBonus(), *index});
            }
        }
    }
    if (!_devicePlayerBonusAnimationPlayed && DevicePlayerHasAttainedBonus()) {
        DomainEvents::Raise(BonusAttainedEvent {true, false});
    }
    if (!_opponentBonusAnimationPlayed && OpponentHasAttainedBonus()) {
        DomainEvents::Raise(BonusAttainedEvent {false, false});
    }
    // Must come last. Updating the flags before the two checks would make them see the bonus as
    // already shown, and no event would be raised.
    ResetBonusRollAnimationFlags();
}

// The flags are taken from the current scores, not simply cleared. As a board refresh also comes
// here, a bonus that was already there when the data arrived is not celebrated again.
void Gameboard::ResetBonusRollAnimationFlags()
{
    _devicePlayerBonusAnimationPlayed = DevicePlayerHasAttainedBonus();
    _opponentBonusAnimationPlayed = OpponentHasAttainedBonus();
}

// Raises one event according to the points of the device player's last roll. The points are read
// when the queued action runs, not when it is queued, so data updated in between is used. The
// result is true on both paths.
bool Gameboard::QueueThresholdAnimation()
{
    auto raise = [this] {
        int points = DevicePlayerLastRollPoints();
        // Tested from the highest threshold down, because a roll that passes the highest also
        // passes the lower ones.
        if (points >= HighScoreThresholdNeededForAnimation) {
            DomainEvents::Raise(HighScoreThresholdEvent::Instance());
        } else if (points >= MediumScoreThresholdNeededForAnimation) {
            DomainEvents::Raise(MediumScoreThresholdEvent::Instance());
        } else if (points >= LowerScoreThresholdNeededForAnimation) {
            DomainEvents::Raise(LowerScoreThresholdEvent::Instance());
        } else {
            DomainEvents::Raise(ScoreBelowThresholdsEvent::Instance());
        }
    };
    if (auto* sequencer = Service<IGameboardActionSequencer>()) {
        sequencer->QueueAction("StartThresholdAnimation", [raise, alive = _alive] {
            if (*alive) {
                raise();
            }
        });
        // The delay is queued behind the action to give the animation time before later steps.
        // Without a sequencer the event is raised at once and nothing waits.
        sequencer->QueueDelay("WaitForThresholdAnimation", kThresholdAnimationDelay);
    } else {
        raise();
    }
    return true;
}

// Special turns.

bool Gameboard::IsBonusRollAvailable() const
{
    // Offered once the normal rolls are used up and until the bonus roll is taken. With a maximum
    // of 3 it is true after the third roll; the fourth sets UsedBonusRoll and it turns false.
    return GameType() != GameType::Local && _turnData && _rulesService
        && CurrentRollSequence() >= MaximumNumberOfRolls() && !_turnData->UsedBonusRoll;
}

int Gameboard::GetReRollCostAmount() const
{
    auto player = DevicePlayer();
    if (!_turnData || !_rulesService || !player) {
        return 0;
    }
    return GameboardScoringRules::ReRollCostAmount(*_rulesService, CurrentRollSequence(), player->GameBonusRollCount());
}

std::string Gameboard::GetReRollCostCommodity() const
{
    return _rulesService ? _rulesService->RerollCostCommodity() : std::string();
}

// Comes after the bonus roll: the roll count has to be above the maximum, so with 3 normal rolls
// it needs a fourth. It stays off during the core loop onboarding and in local games.
bool Gameboard::IsTripleReplayAvailable() const
{
    if (auto* guidance = Service<IGameboardGuidance>(); guidance && guidance->CoreLoopOnboardingInProgress()) {
        return false;
    }
    if (!_gameData || GameType() == GameType::Local || !_turnData || !_rulesService) {
        return false;
    }
    auto player = DevicePlayer();
    if (!player || CurrentRollSequence() <= MaximumNumberOfRolls()) {
        return false;
    }
    auto status = player->DoOverStatus();
    // Two separate limits apply: replays still allowed in this game, and replays the player has
    // available. Both must be above zero.
    if (!status || status->NumberRemainingInGame <= 0) {
        return false;
    }
    return status->NumberAvailable > 0;
}

bool Gameboard::IsTripleReplayFree() const
{
    auto player = DevicePlayer();
    auto status = player ? player->DoOverStatus() : nullptr;
    return status && status->IsShownAsFree();
}

int Gameboard::GetTripleReplayCostAmount() const
{
    auto player = DevicePlayer();
    auto status = player ? player->DoOverStatus() : nullptr;
    // A cost of 0 may simply mean that there is no status. IsTripleReplayFree returns false in
    // that case, so use it to decide whether the replay is free.
    return status ? status->Cost : 0;
}

std::string Gameboard::GetTripleReplayCostCommodity() const
{
    auto player = DevicePlayer();
    auto status = player ? player->DoOverStatus() : nullptr;
    return status ? status->CostCommodityKey.value_or(std::string()) : std::string();
}

void Gameboard::PlayTripleReplay()
{
    if (_turnSubmitter) {
        _turnSubmitter->SubmitTripleReplay();
    }
}

bool Gameboard::ShowFreshStartPrompt() const
{
    return _gameData && _gameData->ShowFreshStartPrompt;
}

int Gameboard::FreshStartCost() const
{
    return _gameData ? _gameData->FreshStartCost().value_or(0) : 0;
}

std::string Gameboard::FreshStartCostKey() const
{
    return _gameData ? _gameData->FreshStartCostKey().value_or(std::string()) : std::string();
}

// Declining the fresh start changes the flag on the current game data object itself. A later
// update replaces that object, and the prompt then follows the flag in the new data.
void Gameboard::DMSRiskIt()
{
    if (_gameData) {
        _gameData->ShowFreshStartPrompt = false;
    }
}

void Gameboard::FreshStartDMSGame()
{
    if (_turnSubmitter) {
        _turnSubmitter->SubmitFreshStart();
    }
}

} // namespace ruvo
