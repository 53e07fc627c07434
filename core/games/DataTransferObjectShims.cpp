/*
 * Builds player, user and pallo list records from other records, field by field. Each converter
 * allocates a new result and returns it still at its defaults when the source is null, so callers
 * get a non-null pointer either way. Small helpers move the three picture addresses between flat
 * fields and a picture record. UpdatePlayerDtoProperties stands apart: it changes an existing
 * player in place.
 */
#include "core/games/DataTransferObjectShims.h"

namespace ruvo::DataTransferObjectShims {
namespace {

// Allocates a new record on each call, so a converter can fill in its result without touching
// another caller's.
std::shared_ptr<PlayerDto> Empty()
{
    return std::make_shared<PlayerDto>();
}

// Keeps negative versions negative in two's complement: -2 becomes 18446744073709551614, while 7
// stays 7. Going through an unsigned 32-bit value instead would turn -2 into 4294967294.
std::uint64_t WidenWithSign(std::int32_t version)
{
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(version));
}

using Url = std::optional<std::string>;

// Overwrites all three addresses, so an unset argument clears its field. The parameters share one
// type, so the compiler does not notice a swapped order.
void SetPictures(PlayerDto& player, const Url& small, const Url& medium, const Url& large)
{
    player.PictureUrlSmall = small;
    player.PictureUrlMedium = medium;
    player.PictureUrlLarge = large;
}

// Without a picture record the player's addresses stay as they were, which in a new record means
// unset.
void CopyPictures(PlayerDto& player, const std::shared_ptr<UserPicture>& picture)
{
    if (picture) {
        SetPictures(player, picture->Small, picture->Medium, picture->Large);
    }
}

// Returns a record even when all three addresses are unset, so a user built with it has a non-null
// picture whose fields may be empty.
std::shared_ptr<UserPicture> NewPicture(const Url& small, const Url& medium, const Url& large)
{
    auto picture = std::make_shared<UserPicture>();
    picture->Small = small;
    picture->Medium = medium;
    picture->Large = large;
    return picture;
}

} // namespace

// StarLevel becomes Level, and the picture record is flattened into the three address fields. The
// result's own UserPicture is not set here, unlike in GamePlayerBaseDtoToPlayerDto.
std::shared_ptr<PlayerDto> UserInfoToPlayerDto(const UserInfo* user)
{
    auto result = Empty();
    if (user == nullptr) {
        return result;
    }
    result->Name = user->Name;
    result->DisplayName = user->DisplayName;
    result->UserId = user->UserId;
    result->Level = user->StarLevel;
    result->EquippedVanityItems = user->EquippedVanityItems;
    CopyPictures(*result, user->UserPicture);
    result->Presence = user->Presence;
    return result;
}

std::shared_ptr<PlayerDto> GameInfoOpponentToPlayerDto(const GameInfoDto* game)
{
    auto result = Empty();
    if (game == nullptr) {
        return result;
    }
    result->DisplayName = game->OpponentDisplayName;
    SetPictures(*result, game->OpponentPictureUrlSmall, game->OpponentPictureUrlMedium, game->OpponentPictureUrlMedium);
    result->UserId = game->OpponentUserId;
    result->Name = game->OpponentName;
    // Both summaries must be present, even though only one is read, because the choice below falls
    // back to Player2 without checking its id.
    if (game->Player1 && game->Player2) {
        // With opponent id 7, a Player1 with id 7 is chosen; for any other Player1 id the opponent
        // is taken to be Player2.
        const auto& opponent = game->Player1->UserId == game->OpponentUserId ? game->Player1 : game->Player2;
        result->Level = opponent->Level;
        result->EquippedVanityItems = opponent->EquippedVanityItems;
    }
    return result;
}

// Reverses UserInfoToPlayerDto for the fields both carry: Level goes back to StarLevel and the
// flat addresses are gathered into a picture record.
std::shared_ptr<UserInfo> PlayerDtoToUserInfo(const PlayerDto* player)
{
    auto result = std::make_shared<UserInfo>();
    if (player == nullptr) {
        return result;
    }
    result->Name = player->Name;
    result->DisplayName = player->DisplayName;
    result->UserId = player->UserId;
    result->StarLevel = player->Level;
    result->EquippedVanityItems = player->EquippedVanityItems;
    result->Presence = player->Presence;
    result->UserPicture = NewPicture(player->PictureUrlSmall, player->PictureUrlMedium, player->PictureUrlLarge);
    return result;
}

// Presence and vanity items are not filled in and keep the new record's defaults.
std::shared_ptr<PlayerDto> DeviceUserInfoToPlayerDto(const DeviceUserDto* user, std::optional<std::int32_t> awardsLevel)
{
    auto result = Empty();
    if (user == nullptr) {
        return result;
    }
    result->Name = user->Name;
    result->DisplayName = user->DisplayName;
    result->UserId = user->Id;
    CopyPictures(*result, user->UserPicture);
    // Only a missing level becomes 1; a level of 0 that is passed in stays 0.
    result->Level = awardsLevel.value_or(1);
    return result;
}

std::shared_ptr<UserInfo> DeviceUserInfoToUserInfo(const DeviceUserDto* user, std::optional<std::int32_t> awardsLevel)
{
    auto result = std::make_shared<UserInfo>();
    if (user == nullptr) {
        return result;
    }
    result->Name = user->Name;
    result->DisplayName = user->DisplayName;
    result->UserId = user->Id;
    // Both users now point to the same picture record, so a change made through one shows in the
    // other. PalloListItemToUserInfo builds a separate record instead.
    result->UserPicture = user->UserPicture;
    result->StarLevel = awardsLevel.value_or(1);
    return result;
}

// The source keeps its addresses as flat fields, so they go through SetPictures, and its Id
// becomes UserId.
std::shared_ptr<PlayerDto> SuggestedUserToPlayerDto(const SuggestedUser* user)
{
    auto result = Empty();
    if (user == nullptr) {
        return result;
    }
    result->Name = user->Name;
    result->DisplayName = user->DisplayName;
    result->UserId = user->Id;
    SetPictures(*result, user->PictureSmall, user->PictureMedium, user->PictureLarge);
    result->Level = user->StarLevel;
    result->Presence = user->Presence;
    result->EquippedVanityItems = user->EquippedVanityItems;
    return result;
}

// Presence is not set here, while PalloListItemToPlayerDto does copy it.
std::shared_ptr<PlayerDto> PvpWageringPalloToPlayerDto(const PvPWageringPallo* pallo)
{
    auto result = Empty();
    if (pallo == nullptr) {
        return result;
    }
    result->Name = pallo->Name;
    result->DisplayName = pallo->DisplayName;
    result->UserId = pallo->Id;
    SetPictures(*result, pallo->PictureUrlSmall, pallo->PictureUrlMedium, pallo->PictureUrlLarge);
    result->Level = pallo->Level;
    result->EquippedVanityItems = pallo->EquippedVanityItems;
    return result;
}

std::shared_ptr<PlayerDto> PalloListItemToPlayerDto(const PalloListItem* item)
{
    auto result = Empty();
    if (item == nullptr) {
        return result;
    }
    result->Name = item->Name;
    result->DisplayName = item->DisplayName;
    result->UserId = item->Id;
    SetPictures(*result, item->PictureUrlSmall, item->PictureUrlMedium, item->PictureUrlLarge);
    result->Level = item->Level;
    result->Presence = item->Presence;
    result->EquippedVanityItems = item->EquippedVanityItems;
    return result;
}

// Builds the same person as PalloListItemToPlayerDto, but with the level in StarLevel and the
// addresses in a picture record.
std::shared_ptr<UserInfo> PalloListItemToUserInfo(const PalloListItem* item)
{
    auto result = std::make_shared<UserInfo>();
    if (item == nullptr) {
        return result;
    }
    result->Name = item->Name;
    result->DisplayName = item->DisplayName;
    result->UserId = item->Id;
    result->StarLevel = item->Level;
    result->EquippedVanityItems = item->EquippedVanityItems;
    result->Presence = item->Presence;
    result->UserPicture = NewPicture(item->PictureUrlSmall, item->PictureUrlMedium, item->PictureUrlLarge);
    return result;
}

// Id and Level are optional in the friend record but plain numbers in the list item, so a missing
// value has to become a number. Level falls back to 0 here and to -1 in FriendDtoToPlayerDto.
std::shared_ptr<PalloListItem> FriendDtoToPalloListItem(const FriendDto* friendDto)
{
    auto result = std::make_shared<PalloListItem>();
    if (friendDto == nullptr) {
        return result;
    }
    result->Name = friendDto->Name;
    result->DisplayName = friendDto->DisplayName;
    result->EquippedVanityItems = friendDto->EquippedVanityItems;
    // The friend record has only the large picture.
    result->PictureUrlSmall = friendDto->PictureUrlLarge;
    result->PictureUrlMedium = friendDto->PictureUrlLarge;
    result->PictureUrlLarge = friendDto->PictureUrlLarge;
    result->Presence = friendDto->Presence;
    result->Id = friendDto->UserId.value_or(0);
    result->Level = friendDto->Level.value_or(0);
    return result;
}

std::shared_ptr<PlayerDto> FriendDtoToPlayerDto(const FriendDto* friendDto)
{
    auto result = Empty();
    if (friendDto == nullptr) {
        return result;
    }
    result->Name = friendDto->Name;
    result->DisplayName = friendDto->DisplayName;
    result->UserId = friendDto->UserId.value_or(0);
    // The friend record has only the large picture.
    SetPictures(*result, friendDto->PictureUrlLarge, friendDto->PictureUrlLarge, friendDto->PictureUrlLarge);
    // A friend with no level gets -1, so it stays distinct from a friend whose level is really 0.
    // A level of 12 passes through unchanged.
    result->Level = friendDto->Level.value_or(-1);
    result->Presence = friendDto->Presence;
    result->EquippedVanityItems = friendDto->EquippedVanityItems;
    return result;
}

// DisplayName is left unset, so a reader has only Name to show. The single address fills all three
// picture sizes.
std::shared_ptr<PlayerDto> InvitableFriendDtoToPlayerDto(const InvitableFriendDto* friendDto)
{
    auto result = Empty();
    if (friendDto == nullptr) {
        return result;
    }
    result->Name = friendDto->Name;
    // The id and level are fixed values: 0 for the id, and the same -1 that FriendDtoToPlayerDto
    // uses for an unknown level.
    result->UserId = 0;
    SetPictures(*result, friendDto->PictureUrl, friendDto->PictureUrl, friendDto->PictureUrl);
    result->Level = -1;
    return result;
}

// Name is not set; the player carries only DisplayName.
std::shared_ptr<PlayerDto> GamePlayerBaseDtoToPlayerDto(const GamePlayerBaseDto* player)
{
    auto result = Empty();
    if (player == nullptr) {
        return result;
    }
    result->UserId = player->UserId;
    result->DisplayName = player->DisplayName;
    result->Score = player->Score;
    result->HasHiddenGame = false;
    result->StateVersion = WidenWithSign(player->StateVersion);
    result->PlayerType = PlayerType::Supernatural;
    result->EquippedVanityItems = player->EquippedVanityItems;
    // The picture is kept in two forms: the shared record here and the flat addresses from the
    // next call. Readers of either form find it.
    result->UserPicture = player->UserPicture;
    CopyPictures(*result, player->UserPicture);
    result->Level = player->StarLevel;
    return result;
}

// Unlike GamePlayerBaseDtoToPlayerDto, this sets no level, pictures or vanity items, but it does
// carry the rolled dice.
std::shared_ptr<PlayerDto> GamePlayerDtoToPlayerDto(const GamePlayerDto* player)
{
    auto result = Empty();
    if (player == nullptr) {
        return result;
    }
    result->UserId = player->UserId;
    result->DisplayName = player->DisplayName;
    result->Score = player->Score;
    result->HasHiddenGame = false;
    result->StateVersion = WidenWithSign(player->StateVersion);
    result->RolledDazu = player->RolledDazu;
    result->PlayerType = PlayerType::Supernatural;
    return result;
}

// Assigns the whole record, so a field that is unset in the update is also cleared in the existing
// player. It is not a merge of the fields that happen to be present.
void UpdatePlayerDtoProperties(PlayerDto* existing, const PlayerDto* update)
{
    if (existing == nullptr || update == nullptr) {
        return;
    }
    // Everything but the ranked rank, which only its own replies update.
    auto rank = existing->RankedPlayRank;
    *existing = *update;
    // Must follow the assignment, which has just replaced the rank with the update's. The copy
    // taken beforehand kept the old rank object alive.
    existing->RankedPlayRank = std::move(rank);
}

} // namespace ruvo::DataTransferObjectShims
