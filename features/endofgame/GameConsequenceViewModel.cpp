/*
 * Turns a finished game into what an end-of-game screen shows: the won, lost and tied flags, the
 * opponent's name and a localized headline. All of these are worked out on each read from _game
 * and the logged-in user, and the screen reads them through the names given in Register. Leaving
 * goes through Dismiss, called by a binding or by the back key, with _canDismiss holding off the
 * back key once the screen is on its way out. OnEnable allows leaving again each time the screen
 * is shown.
 */
#include "features/endofgame/GameConsequenceViewModel.h"

#include "core/common/LogManager.h"
#include "core/common/StringExtensions.h"
#include "core/games/GameDto.h"
#include "core/games/GameExtensions.h"
#include "core/wire/WireEnum.h"
#include "services/core/DomainEvents.h"
#include "services/network/LoggedInUser.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/localization/LocalizationManager.h"

namespace ruvo::ui {

// Bindings find members by these strings, so a name here must match the one passed to
// RaisePropertyChanged, as "CanDismiss" does. It is the only property with a setter.
void GameConsequenceViewModel::Register(engine::TypeRegistry& registry)
{
    using G = GameConsequenceViewModel;
    registry.Define<G, ViewModel>("GameConsequenceViewModel")
        .Method("Dismiss", &G::Dismiss)
        .Property("CanDismiss", &G::CanDismiss, &G::SetCanDismiss)
        .Property("OutcomeOpponentName", &G::OutcomeOpponentName)
        .Property("GameOutcomeText", &G::GameOutcomeTextValue)
        .Property("DevicePlayerWonGame", &G::DevicePlayerWonGame)
        .Property("DevicePlayerLostGame", &G::DevicePlayerLostGame)
        .Property("IsTiedGame", &G::IsTiedGame);
}

void GameConsequenceViewModel::Start()
{
    ViewModel::Start();
    // For the screen's whole life; the back key only acts while the screen is up and may be left.
    _onBack = DomainEvents::RegisterDomainEventHandler<HardwareBackEvent>([this](const HardwareBackEvent&) {
        if (IsActiveAndEnabled() && _canDismiss)
            Dismiss();
    });
}

// Undoes the lock a previous Dismiss left behind, then refreshes every binding, because the
// computed properties raise no change of their own when _game changes.
void GameConsequenceViewModel::OnEnable()
{
    ViewModel::OnEnable();
    SetCanDismiss(true);
    RaiseAllPropertiesChanged();
}

// The back key handler captures this, so it must be gone before the object is. The check covers a
// screen destroyed before Start ran.
void GameConsequenceViewModel::OnDestroy()
{
    if (_onBack)
        DomainEvents::UnregisterDomainEventHandler<HardwareBackEvent>(*_onBack);
    _onBack = nullptr;
    ViewModel::OnDestroy();
}

void GameConsequenceViewModel::SetCanDismiss(bool canDismiss)
{
    _canDismiss = canDismiss;
    RaisePropertyChanged("CanDismiss", canDismiss);
}

// The result can be null, so callers check it before reading the user id or name.
std::shared_ptr<PlayerDto> GameConsequenceViewModel::DevicePlayer() const
{
    return GameExtensions::GetDevicePlayer(_game.get(), ILoggedInUser::Current());
}

std::shared_ptr<PlayerDto> GameConsequenceViewModel::OpponentPlayer() const
{
    return GameExtensions::GetOpponentPlayer(_game.get(), ILoggedInUser::Current());
}

std::string GameConsequenceViewModel::OutcomeOpponentName() const
{
    const auto opponent = OpponentPlayer();
    return opponent ? opponent->DisplayName.value_or("") : "";
}

// Only the status Won counts. A resigned game gives false here and in DevicePlayerLostGame, though
// its headline may still say the player won.
bool GameConsequenceViewModel::DevicePlayerWonGame() const
{
    const auto device = DevicePlayer();
    return _game && _game->Status == GameStatus::Won && _game->WinningPlayerId && device
        && *_game->WinningPlayerId == device->UserId;
}

// Not simply the opposite of DevicePlayerWonGame: both are false without a game or with another
// status. A won game whose winner or device player is unknown counts as lost.
bool GameConsequenceViewModel::DevicePlayerLostGame() const
{
    if (!_game || _game->Status != GameStatus::Won)
        return false;
    const auto device = DevicePlayer();
    return !_game->WinningPlayerId || !device || *_game->WinningPlayerId != device->UserId;
}

bool GameConsequenceViewModel::IsTiedGame() const
{
    return _game && _game->Status == GameStatus::Tied;
}

// Needs a game, as _game is read unchecked; GameOutcomeText returns early without one.
std::optional<std::string> GameConsequenceViewModel::WonText(const std::shared_ptr<PlayerDto>& devicePlayer) const
{
    if (_game->WinningPlayerId && devicePlayer && *_game->WinningPlayerId == devicePlayer->UserId) {
        // The English text has no placeholder; a translation may name the player.
        return LocalizationManager::GetFormattedString("EndOfGameOverlayYouWon", "YOU WON!",
            "Displayed on the end of game overlay", devicePlayer->DisplayName.value_or(""));
    }
    return LocalizationManager::GetFormattedString(
        "EndOfGameOverlayNameWon", "{0} WON!", "Displayed on the end of game overlay", OutcomeOpponentName());
}

std::optional<std::string> GameConsequenceViewModel::GameOutcomeText() const
{
    if (!_game)
        return std::nullopt;
    const auto device = DevicePlayer();
    const auto opponentName = OutcomeOpponentName();
    const bool deviceWon = _game->WinningPlayerId && device && *_game->WinningPlayerId == device->UserId;
    std::optional<std::string> text;
    // A lost climb gets a text without a name. It is picked before the switch, whose Won case
    // would announce the opponent as winner.
    if (_game->GameMode == GameMode::TreeClimb && _game->Status == GameStatus::Won && !deviceWon) {
        text = LocalizationManager::GetString("EndOfGameOverlayYouLost", "YOU LOST!",
            "Shown to the user when they lose but the opponent name couldn't be found");
    } else {
        switch (_game->Status) {
        case GameStatus::Won:
            text = WonText(device);
            break;
        case GameStatus::Tied:
            text = LocalizationManager::GetString("EndOfGameOverlayTied", "YOU TIED",
                "Shown to the user then they the same points as their opponent in a finished game");
            break;
        case GameStatus::Resigned:
            if (_game->ResigningPlayerId && device && *_game->ResigningPlayerId == device->UserId) {
                text = LocalizationManager::GetString(
                    "EndOfGameOverlayYouForfeited", "YOU FORFEITED", "Displayed on the end of game overlay");
            } else {
                // The opponent forfeited: the player won, whoever the record names as winner.
                text = LocalizationManager::GetFormattedString("EndOfGameOverlayYouWon", "YOU WON!",
                    "Displayed on the end of game overlay", device ? device->DisplayName.value_or("") : "");
            }
            break;
        case GameStatus::Rejected:
            // The turn tells who declined: if it is the device player's, the opponent turned the
            // challenge down; otherwise the device player did.
            if (device && _game->CurrentPlayerId == device->UserId) {
                const auto declined = LocalizationManager::GetString("EndOfGameOverlayWereDeclinedv3", "~ DECLINED",
                    "Shown to the user after they have been rejected from an invited game");
                // This text marks the name with ~ instead of {0}, so it is filled in by
                // LeanFormatValues rather than by GetFormattedString.
                if (declined)
                    text = StringExtensions::LeanFormatValues(*declined, opponentName);
            } else {
                text = LocalizationManager::GetString("EndOfGameOverlayDeclined2", "YOU DECLINED",
                    "Shown to the user after they have rejected an invited game");
            }
            break;
        // Other statuses, Expired among them, have no headline here; they are logged below and the
        // result stays empty.
        default:
            break;
        }
    }
    if (!text) {
        LogManager::Instance()
            .GetLogger("GameConsequenceViewModel")
            ->Debug("Unknown game outcome status = " + std::string(wire::EnumToString(_game->Status))
                + " WinningPlayerId = "
                + (_game->WinningPlayerId ? std::to_string(*_game->WinningPlayerId) : std::string()));
    }
    return text;
}

// Doesn't test _canDismiss itself; the back key handler does. Clearing the flag makes further back
// presses do nothing until OnEnable sets it again.
void GameConsequenceViewModel::Dismiss()
{
    TransitionOut(false);
    SetCanDismiss(false);
}

} // namespace ruvo::ui
