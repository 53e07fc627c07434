#pragma once

#include "core/common/LogLevel.h"
#include "core/common/messages/Response.h"
#include "core/games/GameDto.h"
#include "core/games/GameInfoDto.h"
#include "core/games/GameModeTypeDto.h"
#include "core/games/GameType.h"
#include "game/model/GameDataUpdateEvent.h"
#include "platform/engine/Value.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ruvo::uikit {
class Sprite;
}

namespace ruvo {

struct TournamentXGameModeDto;

// Announces that opening a game failed.
struct GameLoadErrorEvent {
    std::string GameId;
    ruvo::GameType GameType = GameType::None;
    std::int32_t ErrorCode = 0;
};

// Equality of games-list summaries by game id (ordinal; two missing ids are equal). Equal summaries
// hash equally; a missing summary or id hashes as 0.
struct GameInfoComparer {
    bool Equals(const GameInfoDto* x, const GameInfoDto* y) const;
    std::size_t GetHashCode(const GameInfoDto* item) const;
};

// The wagering art service: the pictures that mark a declined, a tied and a decided wagering game in the games
// list, and each tier's art (frame, frame colour, banner). The wagering feature registers it in the service locator;
// without it a game has no such picture.
class IPvpWageringAssetsManager {
public:
    virtual ~IPvpWageringAssetsManager() = default;
    virtual std::shared_ptr<uikit::Sprite> WagerDecline() const = 0;
    virtual std::shared_ptr<uikit::Sprite> WagerTie() const = 0;
    virtual std::shared_ptr<uikit::Sprite> WagerWinLose() const = 0;
    // The tier's gameboard turn slider when it is loaded; otherwise none while the tier's image downloads, handed
    // to onLoaded when it arrives (a manager without tier art answers none and never calls back).
    virtual std::shared_ptr<uikit::Sprite> GetGameboardTurnSliders(
        const std::string& /*tierKey*/, std::function<void(std::shared_ptr<uikit::Sprite>)> /*onLoaded*/)
    {
        return nullptr;
    }
    // The colour of the tier's frame (white for a tier without art).
    virtual engine::Color GetTierFrameColor(const std::string& /*tierKey*/) const { return {1, 1, 1, 1}; }
    // The tier's frame when it is loaded; otherwise the default frame now, and the tier's frame handed to onLoaded
    // when its download ends.
    virtual std::shared_ptr<uikit::Sprite> GetTierFrame(
        const std::string& /*tierKey*/, std::function<void(std::shared_ptr<uikit::Sprite>)> /*onLoaded*/)
    {
        return nullptr;
    }
    // The tier's new-tier banner when it is loaded; otherwise none, and the banner handed to onLoaded when it
    // arrives.
    virtual std::shared_ptr<uikit::Sprite> GetNewTierBanner(
        const std::string& /*tierKey*/, std::function<void(std::shared_ptr<uikit::Sprite>)> /*onLoaded*/)
    {
        return nullptr;
    }
};

// Tests and fix-ups on a games-list summary and on a head-to-head record. The device user is the
// logged-in user; with nobody logged in no player is the device user's.
namespace GameInfoExtensions {
bool IsLocalGame(const GameInfoDto& game);
bool IsPvpGame(const GameInfoDto& game);
bool IsRegularPvpGame(const GameInfoDto& game);
bool IsTournament(const GameInfoDto& game);
bool IsSitAndGo(const GameInfoDto& game);
// Player1 when it is set and not the device user, else Player2 (possibly none).
std::shared_ptr<PlayerInfoDto> GetOpponentPlayerInfo(const GameInfoDto& game);
// Copies the opponent's names, pictures and id into the opponent fields; nothing without an opponent.
void Populate(GameInfoDto& game);
// The name of a phantom opponent invited through the social network.
void UpdateClientFields(GameInfoDto& game);
void UpdateClientFields(GameDto& game);
std::shared_ptr<PresenceDto> GetOpponentPresence(const GameInfoDto& game);
// The rich-text sprite tag of the opponent's presence dot (green or yellow); empty for any other presence and
// without an opponent summary.
std::string GetOpponentPresenceString(const GameInfoDto& game);
bool CanShowAcceptPvpWageringGamePopUp(const GameInfoDto& game);
bool OpponentResigned(const GameInfoDto& game);
bool OpponentWon(const GameInfoDto& game);
bool DeviceUserResigned(const GameInfoDto& game);
bool DeviceUserWon(const GameInfoDto& game);
// The display name when set (also when empty), else the name.
std::optional<std::string> OpponentPreferredName(const GameInfoDto& game);
// The wagering art service's picture of a finished game: declined, tied, or won and lost; none while the game
// is not over or without the service.
std::shared_ptr<uikit::Sprite> GetWageringResultsSprite(const GameInfoDto& game);
} // namespace GameInfoExtensions

namespace GameModeExtensions {
// The game-mode description of a tournament's game mode; none for none.
std::shared_ptr<GameModeTypeDto> ToGameModeTypeDto(const std::shared_ptr<TournamentXGameModeDto>& gameMode);
} // namespace GameModeExtensions

namespace GameTypeExtensions {
inline bool IsType(GameType current, GameType target)
{
    return current == target;
}
} // namespace GameTypeExtensions

// Checks of server replies. A reply has succeeded only when it says so and carries no error; a
// failure is logged at the given level (unless suppressed) with the standard warning message first.
namespace ResponseExtensions {
void LogFailure(const std::string& text, LogLevel level, bool surpressLogs);
bool RequestSucceeded(
    const Response<>* reply, std::string_view standardWarningMessage, LogLevel level, bool surpressLogs = false);
template<class T>
bool HasValidData(
    const Response<T>* reply, std::string_view standardWarningMessage, LogLevel level, bool surpressLogs = false)
{
    if (!RequestSucceeded(reply, standardWarningMessage, level, surpressLogs)) {
        return false;
    }
    if (!reply->Data) {
        LogFailure(std::string(standardWarningMessage) + ", Data Was Null.", level, surpressLogs);
        return false;
    }
    return true;
}
template<class T> ErrorPtr NullSafeError(const Response<T>* reply)
{
    return reply ? reply->Error : nullptr;
}
template<class T> std::string NullSafeErrorString(const Response<T>* reply)
{
    return reply && reply->Error ? reply->Error->ToString() : std::string();
}
} // namespace ResponseExtensions

} // namespace ruvo
