// The tutorial board's dice: rolling from the script's queue, holding and releasing under the script's locks, the
// roll counter and the roll-and-play state, and the events the dice presentation and the sound layer hear.

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/games/ClientGameState.h"
#include "core/games/LocalGameData.h"
#include "core/games/PlayerDto.h"
#include "features/economy/commodities/ICommodityAssetManager.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/PlayerActionsViewModel.h"
#include "features/presentation/Dazu3D.h"
#include "features/presentation/DazuSkin.h"
#include "features/presentation/RollPlayAnimationViewModel.h"
#include "features/tutorial/TutorialNewGameboardViewModelVeo.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/manager/GamesManager.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "game/model/Game.h"
#include "platform/engine/Messages.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/localization/LocalizationManager.h"

#include <algorithm>
#include <string>
#include <utility>

namespace ruvo::ui {

namespace {

using Board = TutorialNewGameboardViewModelVeo;
// The enum's value doubles as the cell's position in GameBoard, so the enum and the order of the
// cells on the sheet have to change together.
constexpr int QuintaraIndex = static_cast<int>(RollCategory::Quintara);
constexpr int CellCount = 13;

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("TutorialNewGameboardViewModelVeo");
}

// A key without a string falls back to the English text, so callers can show the result without
// checking it.
std::string Text(const char* key, const char* english, const char* context, bool themed = false)
{
    return LocalizationManager::GetString(key, std::string(english), std::string(context), themed).value_or(english);
}

// The device player's sheet with every part a roll writes.
ClientGameState& EnsureState(PlayerDto& player)
{
    // Parts that already exist keep their values, so a roll in mid-game loses nothing. After this
    // call the sheet, the turn's dice and the roll list can be dereferenced without a check, which
    // RollLogic relies on.
    if (!player.State)
        player.State = std::make_shared<ClientGameState>();
    auto& state = *player.State;
    // A fresh cell starts at -1, meaning not scored yet. Starting at 0 would read as a cell
    // already scored with zero, which switches off the five-of-a-kind events and the bonus.
    if (!state.GameBoard)
        state.GameBoard = std::vector<std::int32_t>(CellCount, -1);
    if (!state.CurrentTurn)
        state.CurrentTurn = std::vector<std::int32_t>(Board::NumDazu, 0);
    if (!state.RollDazu)
        state.RollDazu = std::vector<bool>(Board::NumDazu, true);
    if (!state.Rolls)
        state.Rolls = std::vector<ClientGameState::RollList>();
    return state;
}

// Five equal values are not enough, because dice that have not been rolled are all 0. The test on
// the first die keeps an empty board from counting as five of a kind.
bool IsFiveOfAKind(const std::array<Board::DazuData, Board::NumDazu>& dice)
{
    return dice[0].CurrentValue > 0
        && std::all_of(dice.begin(), dice.end(), [&](const auto& d) { return d.CurrentValue == dice[0].CurrentValue; });
}

// Three answers matter to the callers: -1 for an open cell (or no sheet to read), 0 for a cell
// given up for zero, and a positive value for one that has scored.
int QuintaraCell(const std::shared_ptr<Game>& game)
{
    const auto device = game ? game->DevicePlayer() : nullptr;
    if (!device || !device->State || !device->State->GameBoard
        || device->State->GameBoard->size() <= static_cast<std::size_t>(QuintaraIndex))
        return -1;
    return (*device->State->GameBoard)[static_cast<std::size_t>(QuintaraIndex)];
}

} // namespace

// --- Views of the dice

std::vector<int> Board::CurrentDazuValues() const
{
    std::vector<int> values;
    for (const auto& die : _dazuData)
        values.push_back(die.CurrentValue);
    return values;
}

std::vector<int> Board::HeldDazuValues() const
{
    std::vector<int> values;
    for (const auto& die : _dazuData)
        values.push_back(die.HeldValue);
    return values;
}

std::vector<bool> Board::HeldDazuStates() const
{
    std::vector<bool> states;
    for (const auto& die : _dazuData)
        states.push_back(die.HeldValue != 0);
    return states;
}

// A die locked by the script counts as settled even when it is not held. CheckAllDazuHeld builds
// on this, so a turn that needs three dice can lock the other two and be complete once the three
// are held.
std::vector<bool> Board::DesiredDazuStates() const
{
    std::vector<bool> states;
    for (const auto& die : _dazuData)
        states.push_back(die.HeldValue != 0 || die.HoldLockState);
    return states;
}

bool Board::IsDieHeld(int index) const
{
    return index >= 0 && index < NumDazu && _dazuData[static_cast<std::size_t>(index)].HeldValue != 0;
}

// The die number runs from 1 to NumDazu here, while IsDieHeld and HoldDie take an index from 0. An
// out-of-range number, or a board where no roll shows, gives an empty string.
std::string Board::DieFace(int die) const
{
    if (die < 1 || die > NumDazu || !DevicePlayerHasRolled())
        return {};
    const int value = _dazuData[static_cast<std::size_t>(die - 1)].CurrentValue;
    return value > 0 ? std::to_string(value) : std::string();
}

// Places the faces directly, without touching the queue position or the roll number. The bonus
// flag is worked out again because it depends on the faces: five equal dice earn it when the cell
// already holds a positive score, not when it is open or zero.
void Board::SetDazuValues(const std::array<int, NumDazu>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        _dazuData[i].CurrentValue = values[i];
    _hasQuintaraBonus = IsFiveOfAKind(_dazuData) && !IsFirstFiveOfKind() && QuintaraCell(_game) != 0;
    RaiseBool("DevicePlayerHasRolled", DevicePlayerHasRolled());
}

// --- Properties

bool Board::CanRoll() const
{
    // The animation wait is tested before the script's override, so even a step that forces
    // rolling on cannot start a second roll while the first is still moving.
    if (_waitingForPlayerRollAnim)
        return false;
    if (_ignoreBaseCanRoll)
        return _overrideCanRoll;
    // The board's own rule: no submission written, a game that can be played, and the roll cache answered.
    return !_isSubmittingTurn && !_submitFlightUnderway && IsGamePlayable() && _loadedCachedRolls;
}

// Face values alone do not count as a roll: the dice must also be shown and not hidden by the
// script. RollLogic sets the show flag before it raises this property.
bool Board::DevicePlayerHasRolled() const
{
    if (_forceHideRoll || !_showPlayerDazu)
        return false;
    return std::any_of(_dazuData.begin(), _dazuData.end(), [](const auto& d) { return d.CurrentValue > 0; });
}

int Board::NumberOfRollsRemaining() const
{
    return MaxRolls - _currentRollSequenceNumber - 1;
}

// The roll number is -1 before the first roll and goes up by one with each roll. The text is
// therefore "3" at -1, "2" after the first roll, "1" after the second, and "0" from 2 upwards.
std::string Board::RollsRemaining() const
{
    return _currentRollSequenceNumber > 1 ? std::string("0") : std::to_string(2 - _currentRollSequenceNumber);
}

// A missing or empty sheet counts as first. So does a cell scored with zero, which is why callers
// also test QuintaraCell against 0 before they celebrate.
bool Board::IsFirstFiveOfKind() const
{
    const auto device = _game ? _game->DevicePlayer() : nullptr;
    if (!device || !device->State || !device->State->GameBoard || device->State->GameBoard->empty())
        return true;
    return QuintaraCell(_game) < 1;
}

bool Board::IsGamePlayable() const
{
    return !_waitingForDMSTurn && _game && IsPlayerTurn() && !_game->GameOverDate;
}

bool Board::IsPlayerTurn() const
{
    if (!_game)
        return false;
    const auto device = _game->DevicePlayer();
    if (!device || _game->CurrentPlayerId != device->UserId)
        return false;
    return !_game->IsGameOver();
}

// --- Script settings

void Board::SetPlayerRolledDie(std::vector<std::int32_t> dazuRolled)
{
    // Replaces the whole queue but leaves _numDieUsed alone, so the next roll reads the new queue
    // from wherever that count stands. Without a game or a device player the values are dropped.
    if (auto device = _game ? _game->DevicePlayer() : nullptr)
        device->RolledDazu = std::move(dazuRolled);
}

void Board::SetHeldDazuArray(const std::array<int, NumDazu>& held)
{
    // Writes the held values as they are: unlike HoldDie, it neither moves _numDieUsed nor raises
    // the held-dice event. A value of 0 means the die is free.
    for (std::size_t i = 0; i < held.size(); ++i)
        _dazuData[i].HeldValue = held[i];
}

void Board::SetDieHoldLocks(const std::array<bool, NumDazu>& locks)
{
    for (std::size_t i = 0; i < locks.size(); ++i)
        _dazuData[i].HoldLockState = locks[i];
}

void Board::SetRollsRemaining(int rollsRemaining)
{
    // The inverse of RollsRemaining: 3 rolls left gives roll number -1, the state before the first
    // roll, and 0 left gives 2.
    _currentRollSequenceNumber = 2 - rollsRemaining;
    RaisePropertyChanged("RollsRemaining", engine::Value(RollsRemaining()));
}

void Board::SetCurrentRollSequenceNumber(int number)
{
    _currentRollSequenceNumber = number;
    RaisePropertyChanged("CurrentRollSequenceNumber", engine::Value(number));
}

// With ignoreBase set, the step decides instead of the board's own rule; otherwise canRollOverride
// is stored but has no effect on CanRoll.
void Board::SetCanRoll(bool ignoreBase, bool canRollOverride)
{
    _ignoreBaseCanRoll = ignoreBase;
    _overrideCanRoll = canRollOverride;
    RaiseBool("CanRoll", CanRoll());
    PassCanRoll();
    // Under an override the overlay follows the step's wish directly, not CanRoll, so it does not
    // go dark just because a roll animation is still running.
    _rollButtonOverlay = ignoreBase ? canRollOverride : CanRoll();
    RaiseBool("RollButtonOverlay", _rollButtonOverlay);
}

void Board::SetDisableProgressTutorialOnRoll(bool value)
{
    _disableProgressTutorialOnRoll = value;
    RaiseBool("DisableProgressTutorialOnRoll", value);
}

void Board::SetDetectGameboardClick(bool value)
{
    // Takes down a roll-first notice that is still showing before the click detection changes.
    // This is how a successful first roll removes the notice ahead of its timer.
    ClearRollReset();
    _detectPlayFirstTurn = value;
    RaiseBool("DetectGameboardClick", value);
}

void Board::SetShowRollCount(bool value)
{
    _showRollCount = value;
    RaiseBool("ShowRollCount", value);
}

// --- The player-actions view model (the roll-and-play control), when the scene has one

PlayerActionsViewModel* Board::PlayerActions() const
{
    // Looked up afresh on each call and null when the scene has no such control, so each caller
    // checks the result.
    return GetComponentInChildren<PlayerActionsViewModel>(true);
}

void Board::PassCanRoll()
{
    if (auto* actions = PlayerActions())
        actions->SetCanRoll(CanRoll());
}

void Board::PassCanSubmit()
{
    RaiseBool("CanSubmit", CanSubmit());
    if (auto* actions = PlayerActions())
        actions->SetCanSubmitTurn(CanSubmit());
}

void Board::SendToChildren(const char* message, const engine::Value& argument)
{
    for (auto* child : GetGameObject().Children())
        engine::BroadcastMessage(*child, message, argument);
}

// --- Rolling

void Board::Roll()
{
    // A step with its own RollCheck replaces CanRoll at this gate. RollLogic still tests CanRoll
    // itself, so a passing RollCheck does not get round the animation wait.
    const auto step = _flow ? _flow->CurrentStep() : nullptr;
    const bool goOn = step && step->RollCheck ? step->RollCheck() : CanRoll();
    if (!goOn)
        return;
    // The locks belong to the step that is ending; they are cleared so that they do not carry over
    // to the dice of the next roll.
    SetDieHoldLocks({false, false, false, false, false});
    StopBounce(FooterButtons::ROLL);
    DomainEvents::Raise(PlayerRollsSkipAnimEvent {false, HeldDazuValues(), {}});
    RollLogic();
    // The roll number is 0 or more once the turn has had a roll, and from then on a tap on a cell
    // no longer needs the roll-first notice.
    if (_currentRollSequenceNumber >= 0)
        SetDetectGameboardClick(false);
    if (!_disableProgressTutorialOnRoll)
        ProgressTutorial();
}

bool Board::RollLogic()
{
    if (_waitingForPlayerRollAnim || !CanRoll())
        return false;
    // With all five held there is nothing to roll, so the player gets an alert. Leaving here,
    // before any state changes, keeps the queue position and the roll number as they were.
    if (std::all_of(_dazuData.begin(), _dazuData.end(), [](const auto& d) { return d.HeldValue != 0; })) {
        AlertEvent alert;
        alert.Message = Text("TurnWithAllHeld", "You cannot roll with all dice selected!",
            "This message is called when a user tries roll when they have all 5 dice held");
        DomainEvents::Raise(alert);
        return false;
    }
    _showPlayerDazu = true;
    RaiseBool("DevicePlayerHasRolled", DevicePlayerHasRolled());
    // Closes CanRoll until the animation ends. It is set after the CanRoll test above, which would
    // otherwise refuse this very roll.
    _waitingForPlayerRollAnim = true;
    RaiseBool("CanRoll", CanRoll());
    PassCanRoll();
    if (IsActiveAndEnabled() && GetGameObject().ActiveInHierarchy()) {
        _rollAnimWait = StartCoroutine(WaitForPlayerRollAnim());
    } else {
        // An inactive board cannot run the coroutine that lifts the wait, so the wait ends at
        // once; otherwise rolling would stay closed.
        _waitingForPlayerRollAnim = false;
        RaiseBool("CanRoll", CanRoll());
        PassCanRoll();
    }
    if (_currentRollSequenceNumber > 2)
        return false;

    const auto device = _game ? _game->DevicePlayer() : nullptr;
    if (!device)
        return false;
    const int free = static_cast<int>(
        std::count_if(_dazuData.begin(), _dazuData.end(), [](const auto& d) { return d.HeldValue == 0; }));
    // _numDieUsed plus the free dice is the next unread queue position. The first roll starts at 0
    // and reads positions 0 to 4. Holding three dice raises _numDieUsed to 3, so the second roll
    // has 2 free dice, starts at 3 + 2 = 5 and reads 5 and 6. The count is then 5, and 5 + 2 = 7
    // is next. HoldDie keeps the sum steady by moving the count with each hold and release.
    const int start = _currentRollSequenceNumber + 1 >= 1 ? _numDieUsed + free : _numDieUsed;
    const auto queueSize = device->RolledDazu ? static_cast<int>(device->RolledDazu->size()) : 0;
    // Every value comes from the script's queue: a roll the queue cannot pay for is refused, not read past its end.
    if (start < 0 || start + free > queueSize) {
        Log()->Error("The dice queue holds " + std::to_string(queueSize) + " values; the roll needs positions "
            + std::to_string(start) + " to " + std::to_string(start + free - 1) + ": no roll");
        return false;
    }

    // From here on the roll is certain, so the previous score choice and bonus are dropped only
    // now; a roll refused for a short queue leaves them in place.
    _scoreType.reset();
    RaiseBool("HasScored", false);
    _hasQuintaraBonus = false;
    ++_currentRollSequenceNumber;
    _numDieUsed = start;

    auto& state = EnsureState(*device);
    // The first roll of a turn starts a new history, so the marking of kept dice below cannot
    // reach back into the previous turn.
    if (_currentRollSequenceNumber == 0)
        state.Rolls = std::vector<ClientGameState::RollList>();
    // Counts free dice only, so held dice use up no queue values. With _numDieUsed at 5 and the
    // first three dice held, the fourth die takes position 5 and the fifth takes position 6.
    int k = 0;
    for (auto& die : _dazuData)
        die.CurrentValue
            = die.HeldValue != 0 ? die.HeldValue : (*device->RolledDazu)[static_cast<std::size_t>(_numDieUsed + k++)];

    // Since a roll with all dice held was refused above, fewer than two free dice means exactly
    // one. That case is tested first, so a single die gets its own event whatever the roll number.
    if (free < 2)
        DomainEvents::Raise(DazuRollFewEvent::Instance());
    else if (_currentRollSequenceNumber == 0)
        DomainEvents::Raise(DazuRollFirstEvent::Instance());
    else
        DomainEvents::Raise(DazuRollManyEvent::Instance());

    state.CurrentTurn = CurrentDazuValues();
    ClientGameState::RollList roll;
    for (const auto& die : _dazuData)
        roll.push_back(ruvo::Roll {die.CurrentValue, true});
    state.Rolls->push_back(std::move(roll));
    // A roll is stored with every die marked as kept and corrected once the next roll shows what
    // was held. If 4 4 2 5 4 was followed by a roll holding the three fours, the 2 and the 5
    // become not kept, because their held value is 0.
    if (state.Rolls->size() > 1) {
        auto& previous = (*state.Rolls)[state.Rolls->size() - 2];
        for (std::size_t i = 0; i < previous.size() && i < _dazuData.size(); ++i)
            if (previous[i].Die > 0 && previous[i].Die != _dazuData[i].HeldValue)
                previous[i].Kept = false;
    }
    ++state.Move;
    device->Rolls = state.Rolls;

    ClearAllScores();

    bool rolledQuintara = false;
    // A cell already scored with zero gets no celebration. An open cell raises the first-time
    // event, and a positive one raises the extra event and sets the bonus.
    if (IsFiveOfAKind(_dazuData) && QuintaraCell(_game) != 0) {
        rolledQuintara = true;
        const bool first = IsFirstFiveOfKind();
        if (!first)
            _hasQuintaraBonus = true;
        if (first)
            DomainEvents::Raise(FirstQuintaraRolledEvent {true});
        else
            DomainEvents::Raise(ExtraQuintaraRolledEvent {true});
    }

    // Comes after the roll number has gone up, because the choice between rolling and playing is
    // made from the rolls now left.
    UpdateRollPlayAnimationState(true);
    RaiseAllPropertiesChanged();

    // _game needs no check here: the device player found above came from it.
    DomainEvents::Raise(PlayerRollsSkipAnimEvent {false, HeldDazuValues(), _game->GameId.value_or("")});
    PlayerRolledEvent rolled;
    rolled.IsDevicePlayer = true;
    rolled.RolledQuintara = rolledQuintara;
    rolled.Rolls = CurrentDazuValues();
    rolled.DieSkin = _dieSkin;
    rolled.SkipAnimation = false;
    rolled.RollNumber = _currentRollSequenceNumber;
    SendToChildren("PlayerRolled", engine::Value::Boxed(rolled));
    RaiseTrigger("DevicePlayerRolled");
    // Saved last, so the record holds the new faces, roll number and queue position together and
    // LoadGameRollData can resume from them.
    UpdateCachedRolls();
    return true;
}

engine::Routine Board::WaitForPlayerRollAnim()
{
    co_await engine::WaitForSeconds {_dieRollAnimationDuration};
    _waitingForPlayerRollAnim = false;
    RaiseBool("CanRoll", CanRoll());
    PassCanRoll();
}

void Board::UpdateCachedRolls()
{
    auto* games = CommonServiceFactory::GetServiceIfExists<GamesManager>();
    if (!games)
        return;
    std::optional<std::string> id;
    // An empty id or "0" is treated as no id, and the record is then stored without one.
    if (_game && _game->GameId && !_game->GameId->empty() && *_game->GameId != "0")
        id = _game->GameId;
    games->UpdateCachedGameRolls(std::make_shared<GameRollData>(id, _currentRollSequenceNumber, false,
        _game ? _game->DevicePlayer() : nullptr, HeldDazuValues(), CurrentDazuValues(), HeldDazuStates(), _numDieUsed));
}

void Board::LoadGameRollData(const std::shared_ptr<GameRollData>& record)
{
    // No record still counts as an answer. CanRoll stays false under the board's own rule until
    // this flag is set, so a new game could not start without it.
    if (!record) {
        _loadedCachedRolls = true;
        RaiseBool("CanRoll", CanRoll());
        PassCanRoll();
        return;
    }
    // A record of another game changes none of the dice, but the code below still runs and opens
    // rolling.
    if (_game && record->gameId == _game->GameId) {
        _currentRollSequenceNumber = record->currentRollSequence;
        for (std::size_t i = 0; i < _dazuData.size(); ++i) {
            if (record->currentValues && i < record->currentValues->size())
                _dazuData[i].CurrentValue = (*record->currentValues)[i];
            if (record->heldDazu && i < record->heldDazu->size())
                _dazuData[i].HeldValue = (*record->heldDazu)[i];
        }
        // The queue position has to come back together with the held dice. Restoring one without
        // the other would make the next roll read the wrong part of the queue.
        _numDieUsed = record->numDieUsed;
        RaiseHeldDazuChanged();
        if (auto device = _game->DevicePlayer(); device && record->player) {
            device->Rolls = record->player->Rolls;
            device->State = record->player->State;
        }
    }
    if (IsFiveOfAKind(_dazuData) && !IsFirstFiveOfKind() && QuintaraCell(_game) != 0)
        _hasQuintaraBonus = true;
    UpdateRollPlayAnimationState(true);
    if (DevicePlayerHasRolled()) {
        // The restored dice are shown with the animation skipped, since this roll was made
        // earlier. The five-of-a-kind events are not raised again either; only the bonus flag is
        // worked out anew.
        DomainEvents::Raise(PlayerRollsSkipAnimEvent {true, HeldDazuValues(), _game ? _game->GameId.value_or("") : ""});
        PlayerRolledEvent rolled;
        rolled.IsDevicePlayer = true;
        rolled.Rolls = CurrentDazuValues();
        rolled.DieSkin = _dieSkin;
        rolled.SkipAnimation = true;
        SendToChildren("PlayerRolled", engine::Value::Boxed(rolled));
    }
    _loadedCachedRolls = true;
    RaiseAllPropertiesChanged();
}

void Board::UpdateRollPlayAnimationState(bool useTransitions)
{
    auto* actions = PlayerActions();
    if (actions)
        actions->ResetButtonStates();
    ButtonState button = ButtonState::RollButton;
    // Before the first roll there is nothing to score, so only rolling is offered; with no rolls
    // left, only playing; in between, both.
    if (_currentRollSequenceNumber < 0) {
        SetRollState(RollStateType::RollFull, useTransitions);
        if (actions)
            actions->SetShowRollFull(true);
    } else if (NumberOfRollsRemaining() < 1) {
        SetRollState(RollStateType::PlayFull, useTransitions);
        button = ButtonState::PlayButton;
    } else {
        SetRollState(RollStateType::RollPlay, useTransitions);
        if (actions)
            actions->SetShowRollFull(true);
        button = ButtonState::RollAndPlayButton;
    }
    UpdatePlayerActionValues();
    if (actions)
        actions->OnPlayButtonStateChanged(button);
}

void Board::SetRollState(const std::string& state, bool useTransitions)
{
    _rollState = state;
    RaisePropertyChanged("RollState", engine::Value(_rollState));
    if (auto* prompt = ActiveRollPlayAnimationViewModel())
        prompt->SetState(state, useTransitions);
}

RollPlayAnimationViewModel* Board::ActiveRollPlayAnimationViewModel() const
{
    // A forced landscape layout uses the tablet prompt when the scene has one and otherwise falls
    // back to the usual prompt.
    if (shell::ScreenManager::ForceLandscape)
        if (auto* tablet = _tabletPortraitRollPlayAnimationViewModel.Get())
            return tablet;
    return _rollPlayAnimationViewModel.Get();
}

bool Board::Is3dDazuEnabled() const
{
    return Dazu3DManager::Is3dDazuEnabled();
}

void Board::LoadDazuSkin()
{
    const auto* vanity = CommonServiceFactory::GetServiceIfExists<IVanityItemManager>();
    const auto equipped = vanity ? vanity->GetEquippedVanityItem(VanityItemType::VanityDazu) : std::nullopt;
    const std::string key
        = equipped ? equipped->CommodityKey : std::string(ruvo::Gameboard::ClassicVanityDazuCommodityKey);
    auto* assets = CommonServiceFactory::GetSeam<ICommodityAssetManager>();
    if (!assets) {
        // Without an asset manager no answer will come, so the skin counts as loaded. The callback
        // below does the same after a failed load, which leaves the flag meaning that the request
        // is over, not that a skin exists.
        _hasLoadedPlayerDieSkin = true;
        return;
    }
    // A later game's request replaces an earlier one's answer.
    _skinRequest = std::make_shared<bool>(true);
    assets->GetDazuSkinTexture(
        key, false, [this, request = std::weak_ptr<bool>(_skinRequest), key](std::shared_ptr<DazuSkin> skin) {
            // The board holds the one strong reference to the token. A newer request or the end of
            // the board releases it, so a late answer neither overwrites a newer skin nor touches
            // a board that is gone.
            if (request.expired())
                return;
            if (skin && skin->IsValid())
                _dieSkin = std::move(skin);
            else
                Log()->Warn("Failed to load dice skin " + key + " so vanity dice won't be visible");
            _hasLoadedPlayerDieSkin = true;
        });
}

void Board::UpdatePlayerActionValues()
{
    RaiseAllPropertiesChanged();
    if (auto* actions = PlayerActions()) {
        actions->SetCanSubmitTurn(CanSubmit());
        actions->SetIsPlayerTurn(IsPlayerTurn());
        // Uses the same scale as SetRollsRemaining: 3 before the first roll, 0 after the third.
        actions->SetRollsRemaining(2 - _currentRollSequenceNumber);
        actions->SetCanRoll(CanRoll());
        actions->RefreshAllValues();
    }
    RaiseBool("ShowPlayerActionButtons", !_showNext && _isIntroStagesEnded);
}

void Board::ProgressTutorial()
{
    if (!_flow)
        return;
    const int index = _flow->CurrentTurnIndex();
    // The current index may lie outside the list of turns, so it is checked before the turn's
    // inactivity timer is stopped. The timer stops first, as the player has just acted.
    if (index >= 0 && index < static_cast<int>(_flow->TutorialTurns().size()))
        _flow->TutorialTurns()[static_cast<std::size_t>(index)]->StopInactivityRoutine();
    if (auto step = _flow->CurrentStep(); step && step->ProgressTutorial)
        step->ProgressTutorial();
}

// --- Holding

void Board::HoldDie(int index, bool newHoldState)
{
    if (index < 0 || index >= NumDazu)
        return;
    auto& die = _dazuData[static_cast<std::size_t>(index)];
    // In scripted turns a hold is one-way: locked dice cannot be taken and held dice cannot be
    // released by the player. Free play lifts both limits.
    if (!FreePlay && (die.HoldLockState || !newHoldState))
        return;
    const bool wasHeld = die.HeldValue != 0;
    if (newHoldState) {
        die.HeldValue = die.CurrentValue;
        // Counted only when the die really changes from free to held, so holding it twice does not
        // shift the queue position. Before the first roll no values have been read, so the count
        // stays put.
        if (!wasHeld && _currentRollSequenceNumber != -1)
            ++_numDieUsed;
    } else {
        die.HeldValue = 0;
        if (wasHeld && _currentRollSequenceNumber != -1)
            --_numDieUsed;
    }
    UpdateCachedRolls();
    RaiseTrigger((newHoldState ? "Select" : "DeSelect") + std::to_string(index));
    RaiseHeldDazuChanged();
    if (!FreePlay) {
        // The die animation and the arrow number the dice from 1, while the die prompt takes the
        // index from 0.
        const int slot = index + 1;
        if (newHoldState) {
            SetGameboardDieAnimated(false, {slot});
            ShowDazuArrow(slot, false);
            ShowDiePrompt(index, false, true);
        } else {
            SetGameboardDieAnimated(true, {slot});
            ShowDazuArrow(slot, true);
        }
        CheckAllDazuHeld();
    }
    if (auto step = _flow ? _flow->CurrentStep() : nullptr; step && step->OnDieToggled)
        step->OnDieToggled(index, newHoldState);
}

void Board::ToggleDieHeld(int index)
{
    if (index < 0 || index >= NumDazu)
        return;
    const auto& die = _dazuData[static_cast<std::size_t>(index)];
    const bool desired = die.HeldValue != 0 || die.HoldLockState;
    // While this check is on and another roll is possible, a die that is held or locked ignores
    // the toggle, so the player cannot undo a hold the step asked for.
    if (EnableDieToggleDesiredStateCheck && CanRoll() && _currentRollSequenceNumber <= 2 && desired)
        return;
    if (!FreePlay && die.HoldLockState)
        return;
    HoldDie(index, !IsDieHeld(index));
    DomainEvents::Raise(DieHeldEvent::Instance());
}

// The step hears the result either way, so it can also react when the set is not complete yet.
bool Board::CheckAllDazuHeld()
{
    const auto desired = DesiredDazuStates();
    const bool all = std::all_of(desired.begin(), desired.end(), [](bool b) { return b; });
    if (auto step = _flow ? _flow->CurrentStep() : nullptr; step && step->AllDazuSelected)
        step->AllDazuSelected(all);
    return all;
}

void Board::RaiseHeldDazuChanged()
{
    PlayerHeldDazuChangedEvent changed;
    for (const auto& die : _dazuData)
        changed.DazuHeld.push_back(die.HeldValue > 0);
    changed.isTutorial = true;
    DomainEvents::Raise(changed);
}

// --- The roll-first notice

void Board::PlayedDazuBeforeRoll()
{
    // A pending reset means the notice is already up. Going on would save the notice's own text as
    // the message to restore.
    if (_rollReset)
        return;
    const bool messageShown = _showTutorialMessage;
    const bool boardMessageShown = _showTutorialMessageGameboard;
    const std::string previous = _currentTutorialMessage;
    SetShowRollArrows(true);
    SetShowHeader(true);
    if (!boardMessageShown)
        SetShowTutorialMessage(true);
    SetCurrentTutorialMessage(Text("PlayBeforeRollText", "Please Roll first in order to unlock the game board",
        "Shown during the tutorial when the player selects a gameboard cell before rolling.", true));
    // Restores what was there before the notice: the earlier text if either message was showing,
    // otherwise both messages are hidden.
    _rollReset = [this, messageShown, boardMessageShown, previous] {
        SetShowRollArrows(false);
        if (messageShown || boardMessageShown) {
            SetCurrentTutorialMessage(previous);
        } else {
            SetShowTutorialMessage(false);
            SetShowTutorialMessageGameboard(false);
        }
    };
    if (GetGameObject().ActiveInHierarchy())
        _rollResetDelay = StartCoroutine(BeforeRollReset());
}

engine::Routine Board::BeforeRollReset()
{
    co_await engine::WaitForSeconds {_beforeRollMsgDuration};
    // The handle is cleared first because ClearRollReset stops a running delay, and here that
    // would be the coroutine making the call.
    _rollResetDelay = {};
    ClearRollReset();
}

void Board::ClearRollReset()
{
    if (!_rollReset)
        return;
    // Emptied before it runs, so a call to ClearRollReset from inside the action returns at once
    // and the action runs a single time.
    auto action = std::exchange(_rollReset, nullptr);
    action();
    if (_rollResetDelay.IsRunning())
        StopCoroutine(_rollResetDelay);
    _rollResetDelay = {};
}

} // namespace ruvo::ui
