/*
 * Checks the game summary and the games-list messages, mostly against exact wire bytes. BytesOf
 * and ValueOf convert between records and bytes, while ReadWire and WriteWire give access to the
 * error kind when a conversion is refused. Later tests build a summary from a full GameDto and a
 * player from a summary's opponent, where what is left out matters as much as what is copied. Each
 * test builds its own records, so they can run in any order.
 */
#include "core/games/DataTransferObjectShims.h"
#include "core/games/GameInfoDto.h"
#include "core/games/GameListRequest.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace ruvo {
namespace {

using namespace testing;

GameInfoDto WithStatus(std::int32_t status)
{
    GameInfoDto info;
    info.Status = static_cast<GameStatus>(status);
    return info;
}

TEST(GameInfoDto, GameOverByStatusAlone)
{
    // Of these statuses only 1, 3 and 8 leave the game running. The numbers 42 and -3 count as
    // over, so an unfamiliar status ends the game for the client instead of leaving it open.
    const std::pair<std::int32_t, bool> cases[] = {{1, false}, {2, true}, {3, false}, {4, true}, {5, true}, {6, true},
        {7, true}, {8, false}, {9, true}, {0, true}, {42, true}, {-3, true}};
    for (const auto& [status, over] : cases)
        EXPECT_EQ(WithStatus(status).IsGameOver(), over) << status;
}

TEST(GameInfoDto, DerivedFlags)
{
    GameInfoDto info;
    info.PhantomUserType = PhantomUserType::Facebook;
    info.PhantomUserId = "";
    EXPECT_FALSE(info.IsPhantom());
    info.PhantomUserId = "p";
    EXPECT_TRUE(info.IsPhantom());
    // Dropping the type ends the phantom state although the id is still "p": both parts are
    // needed.
    info.PhantomUserType.reset();
    EXPECT_FALSE(info.IsPhantom());

    EXPECT_FALSE(info.IsTreeClimb());
    info.TreeClimbKey = "";
    EXPECT_TRUE(info.IsTreeClimb());
    EXPECT_FALSE(info.IsGiftingGame());
    info.Player2Gift = std::make_shared<GiftRewardDto>();
    EXPECT_TRUE(info.IsGiftingGame());

    info.OpponentName = "ann";
    info.IsYourTurn = true;
    info.LastMove = "m";
    // A fresh record is printed here, not info, so the name and move set above do not show.
    EXPECT_EQ(WithStatus(4).ToString(), "[GameInfoDto Status=Won OpponentName= IsYourTurn=False LastMove= LastRoll=]");
    info.Status = static_cast<GameStatus>(42);
    info.LastRoll = std::make_shared<LastRollDto>();
    EXPECT_EQ(
        info.ToString(), "[GameInfoDto Status=42 OpponentName=ann IsYourTurn=True LastMove=m LastRoll=LastRollDto]");
}

TEST(GameInfoDto, NewSummaryWritesItsScalarsOnlyAndReadsBack)
{
    const Bytes bytes = BytesOf(GameInfoDto {});
    // Plain members are written even at zero or false, while unset optionals and null pointers
    // leave no bytes. Making a plain member optional would drop its number from this list.
    EXPECT_EQ(FieldNumbers(bytes), (std::vector<std::uint32_t> {2, 3, 6, 11, 15, 16, 17, 18, 30, 43, 44}));
    EXPECT_EQ(BytesOf(ValueOf<GameInfoDto>(bytes)), bytes);
}

TEST(GameInfoDto, OnlyTournamentTypeIsChecked)
{
    GameInfoDto info;
    info.TournamentType = static_cast<TournamentType>(6);
    EXPECT_EQ(WriteWire(info).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
    EXPECT_EQ(ReadWire<GameInfoDto>(Hex("C0 01 06")).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
    // C0 01 is tag 192, field 24 as a varint. The ten bytes after it are -1 sign-extended to 64
    // bits, refused just like 6.
    EXPECT_EQ(ReadWire<GameInfoDto>(Hex("C0 01 FF FF FF FF FF FF FF FF FF 01")).Error.Kind,
        wire::WireErrorKind::UnknownEnumValue);
    EXPECT_EQ(ValueOf<GameInfoDto>(Hex("C0 01 05")).TournamentType, static_cast<TournamentType>(5));

    // Status, start context, phantom kind and outcome pass any number.
    auto read = ValueOf<GameInfoDto>(Hex("90 01 2A 58 F4 03 E0 01 09 D8 02 63"));
    // The tags 90 01, 58, E0 01 and D8 02 are fields 18, 11, 28 and 43. F4 03 decodes to 0x74 + 3
    // * 128 = 500.
    EXPECT_EQ(static_cast<int>(read.Status), 42);
    EXPECT_EQ(static_cast<int>(read.StartContext), 500);
    EXPECT_EQ(static_cast<int>(*read.PhantomUserType), 9);
    EXPECT_EQ(static_cast<int>(read.Outcome), 99);
}

TEST(GameInfoDto, RewardMapRefusesARepeatedKeyAndWritesANullListAsTheKeyAlone)
{
    GameInfoDto info;
    info.CommunityEventsPvPRewards = std::map<std::string, GameInfoDto::RewardList> {{"k", std::nullopt}};
    Bytes bytes = BytesOf(info);
    // A2 02 is field 36, length-delimited; 03 is the entry's length and 0A 01 6B the key "k". The
    // null list adds no second field.
    const Bytes entry = Hex("A2 02 03 0A 01 6B");
    ASSERT_TRUE(std::search(bytes.begin(), bytes.end(), entry.begin(), entry.end()) != bytes.end());
    EXPECT_EQ(ReadWire<GameInfoDto>(Concat({entry, entry})).Error.Kind, wire::WireErrorKind::DuplicateKey);
}

TEST(GameInfoDto, SummaryOfAGameRecordSharesItsObjects)
{
    GameDto game;
    game.GameId = "g";
    game.CreatedDate = DateTime(2024, 1, 2);
    game.LastRoll = std::make_shared<LastRollDto>();
    game.WinningPlayerId = 0;
    game.Status = GameStatus::Won;
    game.Outcome = GameOutcome::Lost;
    game.TreeClimbKey = "";
    game.StartContext = StartContext::Friend;
    game.Player1 = std::make_shared<PlayerDto>();
    game.Player1->UserId = 3;
    game.Player1->Score = 120;
    game.Player1->Presence = std::make_shared<PresenceDto>();
    game.Player1->RolledDazu = std::vector<std::int32_t> {1};

    GameInfoDto info(game);
    EXPECT_EQ(info.GameId, "g");
    // The creation date and start context keep their defaults although the game has both, so do
    // not rely on them in a summary made this way.
    EXPECT_EQ(info.CreatedDate, DateTime());
    EXPECT_EQ(info.StartContext, StartContext::Unknown);
    // Shared pointers compare by address, so the summary holds the game's own roll, and a later
    // change to it shows in both.
    EXPECT_EQ(info.LastRoll, game.LastRoll);
    // Winner id 0 is kept as a set value, unlike the unset resigning player below.
    EXPECT_EQ(info.WinningPlayerId, 0);
    EXPECT_FALSE(info.ResigningPlayerId);
    EXPECT_EQ(info.Status, GameStatus::Won);
    EXPECT_EQ(info.Outcome, GameOutcome::Lost);
    EXPECT_TRUE(info.IsTreeClimb());
    EXPECT_FALSE(info.Player2);
    ASSERT_TRUE(info.Player1);
    EXPECT_EQ(info.Player1->UserId, 3);
    EXPECT_EQ(info.Player1->Score, 120);
    EXPECT_EQ(info.Player1->Presence, game.Player1->Presence);
    EXPECT_EQ(info.Player1->TurnCount, 0);
    EXPECT_FALSE(info.Player1->Skin);
}

TEST(GameListRecords, RequestAndReplyShapes)
{
    GameListRequest request;
    EXPECT_EQ(BytesOf(request), Hex("08 00 18 00"));
    GameVersionDto a;
    a.GameId = "a";
    a.Version = 300;
    request.ExistingGames->push_back(a);
    request.ExistingGames->push_back(GameVersionDto {});
    // 300 becomes AC 02, since 0x2C + 2 * 128 = 300. The second entry has no id and shrinks to its
    // version, 12 02 10 00.
    EXPECT_EQ(BytesOf(request), Hex("08 00 12 06 0A 01 61 10 AC 02 12 02 10 00 18 00"));
    EXPECT_TRUE(request.IsValid().IsValid);
    EXPECT_EQ(ValueOf<GameListRequest>(Bytes {}).ExistingGames, std::vector<GameVersionDto> {});

    auto empty = ValueOf<GameListResponse>(Bytes {});
    EXPECT_TRUE(empty.ShowGames && empty.ShowGames->empty() && empty.HideGames && empty.HideGames->empty());
    // Entries of the two lists may be interleaved: the 12 00 in the middle goes to HideGames, and
    // the final 0A 00 is a summary with no id.
    auto reply = ValueOf<GameListResponse>(Hex("0A 03 0A 01 61 12 00 0A 03 0A 01 62 0A 00"));
    ASSERT_EQ(reply.ShowGames->size(), 3U);
    EXPECT_EQ(reply.ShowGames->at(0).GameId, "a");
    EXPECT_EQ(reply.ShowGames->at(1).GameId, "b");
    EXPECT_FALSE(reply.ShowGames->at(2).GameId);
    EXPECT_EQ(reply.HideGames->size(), 1U);
    EXPECT_EQ(reply.ToString(), "[GamesListResponse ShowGames=3 HideGames=1]");
    reply.HideGames.reset();
    EXPECT_EQ(reply.ToString(), "[GamesListResponse ShowGames=3 HideGames=0]");

    // AA 06 is field 101, length-delimited, where the envelope carries its data.
    auto envelope = ValueOf<Response<GameListResponse>>(Hex("10 01 AA 06 05 0A 03 0A 01 61"));
    ASSERT_TRUE(envelope.Data);
    EXPECT_EQ(envelope.Data->ShowGames->at(0).GameId, "a");
}

TEST(GameListRecords, OpponentOfASummaryAsAPlayer)
{
    GameInfoDto info;
    info.OpponentUserId = 8;
    info.OpponentName = "n";
    info.OpponentDisplayName = "d";
    info.OpponentPictureUrlSmall = "s";
    info.OpponentPictureUrlMedium = "m";
    info.Player1 = std::make_shared<PlayerInfoDto>();
    info.Player1->UserId = 8;
    info.Player1->Level = 12;
    info.Player1->EquippedVanityItems = std::make_shared<EquippedVanityItems>();

    auto player = DataTransferObjectShims::GameInfoOpponentToPlayerDto(&info);
    EXPECT_EQ(player->UserId, 8);
    EXPECT_EQ(player->Name, "n");
    EXPECT_EQ(player->DisplayName, "d");
    EXPECT_EQ(player->PictureUrlSmall, "s");
    EXPECT_EQ(player->PictureUrlMedium, "m");
    EXPECT_EQ(player->PictureUrlLarge, "m");
    // Without Player2 the level and cosmetics are not looked up.
    EXPECT_EQ(player->Level, 0);
    EXPECT_FALSE(player->EquippedVanityItems);

    info.Player2 = std::make_shared<PlayerInfoDto>();
    info.Player2->Level = 30;
    player = DataTransferObjectShims::GameInfoOpponentToPlayerDto(&info);
    // Player1's id 8 matches the opponent's, so the level and the same cosmetics object come from
    // Player1.
    EXPECT_EQ(player->Level, 12);
    EXPECT_EQ(player->EquippedVanityItems, info.Player1->EquippedVanityItems);
    info.OpponentUserId = 9;
    // With opponent id 9 Player1 no longer matches and Player2 is taken, though its own id was not
    // set to 9.
    EXPECT_EQ(DataTransferObjectShims::GameInfoOpponentToPlayerDto(&info)->Level, 30);
    // A null summary still gives a player, with id 0.
    EXPECT_EQ(DataTransferObjectShims::GameInfoOpponentToPlayerDto(nullptr)->UserId, 0);
}

} // namespace
} // namespace ruvo
