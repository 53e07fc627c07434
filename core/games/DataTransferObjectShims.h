#pragma once

#include "core/common/messages/users/DeviceUserDto.h"
#include "core/common/messages/users/UserInfo.h"
#include "core/competitive/PvPWageringPallo.h"
#include "core/games/GameInfoDto.h"
#include "core/games/GamePlayerBaseDto.h"
#include "core/games/GamePlayerDto.h"
#include "core/games/PlayerDto.h"
#include "core/social/FriendDto.h"
#include "core/social/InvitableFriendDto.h"
#include "core/social/PalloListItem.h"
#include "core/social/SuggestedUser.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace ruvo {

// Converts the many shapes in which the client meets a person into the player record that avatars,
// gameboard headers and end-of-game screens take. Plain field copies with fixed defaults for what a
// source lacks; a missing source gives an empty record. Nested objects are shared, not copied.
namespace DataTransferObjectShims {

std::shared_ptr<PlayerDto> UserInfoToPlayerDto(const UserInfo* user);
// The summary's opponent: names, pictures (the medium one also as the large one, which the summary
// lacks) and id; level and cosmetics from the opponent's player summary (Player1 when its id is the
// opponent's, else Player2), 0 and none when either player summary is missing.
std::shared_ptr<PlayerDto> GameInfoOpponentToPlayerDto(const GameInfoDto* game);
// The picture addresses go into a new picture record.
std::shared_ptr<UserInfo> PlayerDtoToUserInfo(const PlayerDto* player);
// The level is the awards service's, passed in; 1 when that service is not available (none).
std::shared_ptr<PlayerDto> DeviceUserInfoToPlayerDto(
    const DeviceUserDto* user, std::optional<std::int32_t> awardsLevel);
// Shares the user's picture record; the star level as for DeviceUserInfoToPlayerDto.
std::shared_ptr<UserInfo> DeviceUserInfoToUserInfo(const DeviceUserDto* user, std::optional<std::int32_t> awardsLevel);
std::shared_ptr<PlayerDto> SuggestedUserToPlayerDto(const SuggestedUser* user);
std::shared_ptr<PlayerDto> PvpWageringPalloToPlayerDto(const PvPWageringPallo* pallo);
std::shared_ptr<PlayerDto> PalloListItemToPlayerDto(const PalloListItem* item);
// The picture addresses go into a new picture record.
std::shared_ptr<UserInfo> PalloListItemToUserInfo(const PalloListItem* item);
// Id 0 and level 0 when the friend has none.
std::shared_ptr<PalloListItem> FriendDtoToPalloListItem(const FriendDto* friendDto);
// User id 0 and level -1 when the friend has none.
std::shared_ptr<PlayerDto> FriendDtoToPlayerDto(const FriendDto* friendDto);
std::shared_ptr<PlayerDto> InvitableFriendDtoToPlayerDto(const InvitableFriendDto* friendDto);
// The state version is the source's 32-bit one widened with its sign (-1 becomes all bits set).
std::shared_ptr<PlayerDto> GamePlayerBaseDtoToPlayerDto(const GamePlayerBaseDto* player);
// A missing dice queue stays missing.
std::shared_ptr<PlayerDto> GamePlayerDtoToPlayerDto(const GamePlayerDto* player);
// Copies every property of `update` into `existing` except RankedPlayRank; nothing when either is missing.
void UpdatePlayerDtoProperties(PlayerDto* existing, const PlayerDto* update);

} // namespace DataTransferObjectShims

} // namespace ruvo
