/*
 * Checks the record converters and the GameExtensions helpers that pick players and judge a game's
 * state. Converter tests fill in only the fields they care about and compare the result, including
 * the defaults used for missing values. Where a nested object should be shared, the pointers
 * themselves are compared. The GameExtensions tests build small games with the Player helper and
 * change one field at a time, so the order of statements within a test matters.
 */
#include "core/games/DataTransferObjectShims.h"
#include "core/games/GameExtensions.h"

#include <gtest/gtest.h>

#include <limits>

namespace ruvo {
namespace {

namespace Shims = DataTransferObjectShims;

// The same friend gives level -1 as a player but 0 as a list item, so the two defaults must not be
// merged into one.
TEST(DataTransferObjectShims, FriendsWithoutIdOrLevelGetTheirDefaults)
{
    FriendDto friendDto;
    friendDto.Name = "n";
    friendDto.PictureUrlLarge = "large";
    auto player = Shims::FriendDtoToPlayerDto(&friendDto);
    EXPECT_EQ(player->UserId, 0);
    EXPECT_EQ(player->Level, -1);
    EXPECT_EQ(player->PictureUrlSmall, "large");
    EXPECT_EQ(player->PictureUrlMedium, "large");
    auto item = Shims::FriendDtoToPalloListItem(&friendDto);
    EXPECT_EQ(item->Id, 0);
    EXPECT_EQ(item->Level, 0);

    // With the values present the defaults no longer apply, and both conversions return the
    // friend's own numbers.
    friendDto.UserId = 8;
    friendDto.Level = 12;
    EXPECT_EQ(Shims::FriendDtoToPlayerDto(&friendDto)->Level, 12);
    EXPECT_EQ(Shims::FriendDtoToPalloListItem(&friendDto)->Id, 8);

    InvitableFriendDto invitable;
    invitable.PictureUrl = "p";
    auto invited = Shims::InvitableFriendDtoToPlayerDto(&invitable);
    EXPECT_EQ(invited->Level, -1);
    EXPECT_EQ(invited->PictureUrlLarge, "p");
}

// A null source gives a default record rather than a null pointer. The device-user call also
// passes level 5, yet the result has level 0: the null check comes before the level is used.
TEST(DataTransferObjectShims, MissingSourcesGiveEmptyRecords)
{
    for (const auto& player : {Shims::FriendDtoToPlayerDto(nullptr), Shims::InvitableFriendDtoToPlayerDto(nullptr),
             Shims::SuggestedUserToPlayerDto(nullptr), Shims::PalloListItemToPlayerDto(nullptr),
             Shims::PvpWageringPalloToPlayerDto(nullptr), Shims::GamePlayerBaseDtoToPlayerDto(nullptr),
             Shims::GamePlayerDtoToPlayerDto(nullptr), Shims::UserInfoToPlayerDto(nullptr),
             Shims::DeviceUserInfoToPlayerDto(nullptr, 5)}) {
        ASSERT_TRUE(player);
        EXPECT_EQ(player->UserId, 0);
        EXPECT_EQ(player->Level, 0);
        EXPECT_EQ(player->PlayerType, PlayerType::Human);
        // The state version is unset, not 0, when there was no source to read it from.
        EXPECT_FALSE(player->StateVersion);
    }
    EXPECT_EQ(Shims::PlayerDtoToUserInfo(nullptr)->UserId, 0);
    // Even an otherwise empty user has a Behaviors object.
    ASSERT_TRUE(Shims::PlayerDtoToUserInfo(nullptr)->Behaviors);
}

TEST(DataTransferObjectShims, DeviceUserLevelComesFromTheAwardsServiceOrIsOne)
{
    DeviceUserDto user;
    user.Id = 4;
    user.UserPicture = std::make_shared<UserPicture>();
    user.UserPicture->Medium = "m";
    auto player = Shims::DeviceUserInfoToPlayerDto(&user, std::nullopt);
    EXPECT_EQ(player->Level, 1);
    EXPECT_EQ(player->UserId, 4);
    EXPECT_EQ(player->PictureUrlMedium, "m");
    EXPECT_EQ(Shims::DeviceUserInfoToPlayerDto(&user, 17)->Level, 17);
    auto info = Shims::DeviceUserInfoToUserInfo(&user, std::nullopt);
    EXPECT_EQ(info->StarLevel, 1);
    // Compares pointers: the picture record is shared with the source, not rebuilt.
    EXPECT_EQ(info->UserPicture, user.UserPicture);
}

TEST(DataTransferObjectShims, ProfileAndPlayerConvertBothWays)
{
    UserInfo user;
    user.UserId = 3;
    user.StarLevel = 9;
    user.Presence = std::make_shared<PresenceDto>();
    auto player = Shims::UserInfoToPlayerDto(&user);
    EXPECT_EQ(player->Level, 9);
    // The user has no picture record, so the player's address stays unset.
    EXPECT_FALSE(player->PictureUrlSmall);
    EXPECT_EQ(player->Presence, user.Presence);

    // Set on the player only, so the address found on the way back must come from the flat field
    // and not from the original user.
    player->PictureUrlSmall = "s";
    auto back = Shims::PlayerDtoToUserInfo(player.get());
    EXPECT_EQ(back->StarLevel, 9);
    ASSERT_TRUE(back->UserPicture);
    EXPECT_EQ(back->UserPicture->Small, "s");
    EXPECT_EQ(back->Presence, user.Presence);

    PalloListItem item;
    item.Id = 6;
    item.Level = 14;
    item.PictureUrlMedium = "pm";
    auto fromList = Shims::PalloListItemToUserInfo(&item);
    EXPECT_EQ(fromList->UserId, 6);
    EXPECT_EQ(fromList->StarLevel, 14);
    EXPECT_EQ(fromList->UserPicture->Medium, "pm");
    // The null check returns before a picture record is made. A real item gets one even if it has
    // no addresses.
    EXPECT_EQ(Shims::PalloListItemToUserInfo(nullptr)->UserPicture, nullptr);
}

// Covers both kinds of game-mode player. A version of -1 widens to the largest 64-bit value, while
// 7 stays 7.
TEST(DataTransferObjectShims, GameModePlayersBecomeSupernaturalPlayers)
{
    GamePlayerBaseDto opponent;
    opponent.UserId = 2;
    opponent.StateVersion = -1;
    opponent.StarLevel = 6;
    opponent.UserPicture = std::make_shared<UserPicture>();
    opponent.UserPicture->Large = "l";
    auto player = Shims::GamePlayerBaseDtoToPlayerDto(&opponent);
    EXPECT_EQ(player->StateVersion, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(player->PlayerType, PlayerType::Supernatural);
    EXPECT_EQ(player->Level, 6);
    EXPECT_EQ(player->PictureUrlLarge, "l");
    EXPECT_EQ(player->UserPicture, opponent.UserPicture);

    GamePlayerDto device;
    device.StateVersion = 7;
    device.RolledDazu = std::vector<std::int32_t> {4, 2};
    auto converted = Shims::GamePlayerDtoToPlayerDto(&device);
    EXPECT_EQ(converted->StateVersion, 7u);
    EXPECT_EQ(converted->RolledDazu, device.RolledDazu);
    // An unset dice list must stay unset and not turn into an empty list.
    device.RolledDazu.reset();
    EXPECT_FALSE(Shims::GamePlayerDtoToPlayerDto(&device)->RolledDazu);
}

TEST(DataTransferObjectShims, UpdatePlayerPropertiesKeepsTheRankedRank)
{
    PlayerDto existing;
    existing.RankedPlayRank = std::make_shared<RankedPlayRankModel>();
    // Keeps a second pointer to the rank, so the later check can tell that the same object
    // survived and not merely an equal one.
    auto rank = existing.RankedPlayRank;
    PlayerDto update;
    update.UserId = 11;
    update.Score = 99;
    update.StateVersion = 3;
    update.Rolls = std::vector<std::vector<Roll>> {{Roll {2, false}}};
    Shims::UpdatePlayerDtoProperties(&existing, &update);
    EXPECT_EQ(existing.UserId, 11);
    EXPECT_EQ(existing.Score, 99);
    EXPECT_EQ(existing.StateVersion, 3u);
    EXPECT_EQ(existing.Rolls, update.Rolls);
    EXPECT_EQ(existing.RankedPlayRank, rank);
    // With either argument null the call does nothing, so the user id is still 11 from the update
    // before.
    Shims::UpdatePlayerDtoProperties(&existing, nullptr);
    Shims::UpdatePlayerDtoProperties(nullptr, &update);
    EXPECT_EQ(existing.UserId, 11);
}

// Makes a player that has only an id, which is enough for the selection tests below.
std::shared_ptr<PlayerDto> Player(std::int32_t userId)
{
    auto player = std::make_shared<PlayerDto>();
    player->UserId = userId;
    return player;
}

TEST(GameExtensions, DeviceAndOpponentPlayers)
{
    GameDto game;
    game.Player1 = Player(1);
    game.Player2 = Player(2);
    EXPECT_EQ(GameExtensions::GetDevicePlayer(&game, 1), game.Player1);
    EXPECT_EQ(GameExtensions::GetOpponentPlayer(&game, 1), game.Player2);
    EXPECT_EQ(GameExtensions::GetDevicePlayer(&game, 2), game.Player2);
    EXPECT_EQ(GameExtensions::GetOpponentPlayer(&game, 2), game.Player1);
    // Without a device user id, Player1 counts as the device's player and Player2 as the opponent.
    EXPECT_EQ(GameExtensions::GetDevicePlayer(&game, std::nullopt), game.Player1);
    EXPECT_EQ(GameExtensions::GetOpponentPlayer(&game, std::nullopt), game.Player2);
    EXPECT_EQ(GameExtensions::GetDevicePlayer(nullptr, 1), nullptr);

    game.Player1.reset();
    // With Player1 gone, user 2 is still found as the device player, and the opponent is null
    // rather than Player2 again.
    EXPECT_EQ(GameExtensions::GetDevicePlayer(&game, 2), game.Player2);
    EXPECT_EQ(GameExtensions::GetOpponentPlayer(&game, 2), nullptr);
}

// A game id with a leading minus sign marks a local game; an unset id does not.
TEST(GameExtensions, LocalAndOverTests)
{
    GameDto game;
    EXPECT_FALSE(GameExtensions::IsLocalGame(game));
    game.GameId = "-12";
    EXPECT_TRUE(GameExtensions::IsLocalGame(game));
    game.GameId = "12";
    EXPECT_FALSE(GameExtensions::IsLocalGame(game));

    // Statuses 2, 4, 5, 6 and 9 count as over. The cast also tries 42, and a value like that must
    // count as not over.
    const std::pair<int, bool> cases[] = {{1, false}, {2, true}, {3, false}, {4, true}, {5, true}, {6, true},
        {7, false}, {8, false}, {9, true}, {0, false}, {42, false}};
    for (auto [status, over] : cases) {
        game.Status = static_cast<GameStatus>(status);
        EXPECT_EQ(GameExtensions::IsGameOver(game), over) << status;
    }
}

// The offer needs a wagering tier, the Requested status, a game that is not random, and a second
// player whose id is the given one.
TEST(GameExtensions, WageringChallengeOfferedToTheLoggedInSecondPlayer)
{
    GameDto game;
    game.PvPWageringTier = std::make_shared<PvPWageringTierDto>();
    game.Status = GameStatus::Requested;
    game.Player2 = Player(5);
    EXPECT_TRUE(GameExtensions::CanShowAcceptPvpWageringGamePopUp(game, 5));
    EXPECT_FALSE(GameExtensions::CanShowAcceptPvpWageringGamePopUp(game, 6));
    EXPECT_FALSE(GameExtensions::CanShowAcceptPvpWageringGamePopUp(game, std::nullopt));
    // A missing user id is compared as 0, so it matches a second player whose id is 0.
    game.Player2->UserId = 0;
    EXPECT_TRUE(GameExtensions::CanShowAcceptPvpWageringGamePopUp(game, std::nullopt));
    game.IsRandom = true;
    EXPECT_FALSE(GameExtensions::CanShowAcceptPvpWageringGamePopUp(game, std::nullopt));
    // Undoes the random flag, so the last check fails only because the second player is missing.
    // An id of 0 does not match an absent player.
    game.IsRandom = false;
    game.Player2.reset();
    EXPECT_FALSE(GameExtensions::CanShowAcceptPvpWageringGamePopUp(game, 0));
}

} // namespace
} // namespace ruvo
