/*
 * Pins down the wire format and derived answers of the game record and of the reply that carries
 * it. Most tests set a few fields, encode with BytesOf, then check the field numbers or exact
 * bytes, or decode with ValueOf and compare. WriteWire and ReadWire are used where an error kind
 * is expected. Each test builds its own records, so none depends on another's state or order.
 */
#include "core/games/GameDto.h"
#include "core/games/GameGetResponse.h"
#include "core/wire/Serializers.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ruvo {
namespace {

using namespace testing;
using Numbers = std::vector<std::uint32_t>;

// A player with nothing but an id, which is what the look-up tests compare.
std::shared_ptr<PlayerDto> Player(std::int32_t userId)
{
    auto player = std::make_shared<PlayerDto>();
    player->UserId = userId;
    return player;
}

TEST(GameDto, NewRecordWritesOnlyItsScalarsAndReadsBackEqual)
{
    Bytes bytes = BytesOf(GameDto {});
    // Non-nullable scalars are written even at their defaults, while null ids, dates and nested
    // records leave no field behind.
    EXPECT_EQ(FieldNumbers(bytes), (Numbers {2, 4, 7, 13, 15, 16, 17, 18, 23, 28, 40}));
    GameDto read = ValueOf<GameDto>(bytes);
    EXPECT_EQ(read.TournamentPricePaid, Decimal(0));
    EXPECT_FALSE(read.GameId);
    EXPECT_FALSE(read.WinningPlayerId);
    // Encoding the read record again and comparing bytes covers the written fields that have no
    // check of their own.
    EXPECT_EQ(BytesOf(read), bytes);
}

TEST(GameDto, NullableScalarsAreWrittenOnlyWhenSetAndZeroCounts)
{
    GameDto game;
    game.WinningPlayerId = 0;
    Bytes bytes = BytesOf(game);
    // Field 5 is the only addition to the new record's list: a nullable 0 is present on the wire,
    // so the reader can tell it from null.
    EXPECT_EQ(FieldNumbers(bytes), (Numbers {2, 4, 5, 7, 13, 15, 16, 17, 18, 23, 28, 40}));
    EXPECT_EQ(ValueOf<GameDto>(bytes).WinningPlayerId, 0);
    EXPECT_FALSE(ValueOf<GameDto>(BytesOf(GameDto {})).WinningPlayerId);
}

TEST(GameDto, UncheckedEnumerationsPassAnyNumberAndTournamentTypeIsChecked)
{
    GameDto game;
    // None of these five numbers has to name an enumerator; each must survive the round trip
    // unchanged, the negative one included.
    game.Status = static_cast<GameStatus>(42);
    game.Outcome = static_cast<GameOutcome>(-3);
    game.GameMode = static_cast<GameMode>(99);
    game.StartContext = static_cast<StartContext>(35);
    game.PhantomUserType = static_cast<PhantomUserType>(9);
    GameDto read = ValueOf<GameDto>(BytesOf(game));
    EXPECT_EQ(static_cast<int>(read.Status), 42);
    EXPECT_EQ(static_cast<int>(read.Outcome), -3);
    EXPECT_EQ(static_cast<int>(read.GameMode), 99);
    EXPECT_EQ(static_cast<int>(read.StartContext), 35);
    EXPECT_EQ(static_cast<int>(*read.PhantomUserType), 9);

    game.TournamentType = TournamentType::Premium;
    EXPECT_EQ(ValueOf<GameDto>(BytesOf(game)).TournamentType, TournamentType::Premium);
    // 6 is refused on writing and, below, on reading, so an unknown tournament type cannot pass in
    // either direction.
    game.TournamentType = static_cast<TournamentType>(6);
    EXPECT_EQ(WriteWire(game).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
    // Field 20: 6, and -1 as its ten-byte varint.
    EXPECT_EQ(ReadWire<GameDto>(Hex("A0 01 06")).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
    EXPECT_EQ(ReadWire<GameDto>(Hex("A0 01 FF FF FF FF FF FF FF FF FF 01")).Error.Kind,
        wire::WireErrorKind::UnknownEnumValue);
}

TEST(GameDto, EnumerationsStandingAloneAreField1)
{
    Serializers serializers;
    // Serializes by numeric key from a std::any, as a caller without the static type would. Finish
    // runs before the bytes are copied out and the error kind is read.
    auto write = [&](std::int32_t key, std::any value) {
        Bytes bytes;
        wire::ProtoWriter writer(bytes);
        serializers.Serialize(key, value, writer);
        writer.Finish();
        return std::make_pair(bytes, writer.Error().Kind);
    };
    // 08 is the tag of field 1 as a varint (1 << 3 | 0) and 2A is 42.
    EXPECT_EQ(write(wire::KeyOf<GameStatus>, static_cast<GameStatus>(42)).first, Hex("08 2A"));
    EXPECT_EQ(write(wire::KeyOf<GameOutcome>, GameOutcome::Expired).first, Hex("08 08"));
    EXPECT_EQ(write(wire::KeyOf<GameMode>, static_cast<GameMode>(77)).first, Hex("08 4D"));
    EXPECT_EQ(write(wire::KeyOf<TournamentType>, static_cast<TournamentType>(6)).second,
        wire::WireErrorKind::UnknownEnumValue);

    Bytes bytes = Hex("08 2A");
    wire::ProtoReader reader(bytes);
    // The empty any means there is no earlier value to read into. The any_cast below throws if the
    // result holds another type than GameStatus.
    std::any read = serializers.Deserialize(wire::KeyOf<GameStatus>, {}, reader);
    EXPECT_TRUE(reader.Ok());
    EXPECT_EQ(static_cast<int>(std::any_cast<GameStatus>(read)), 42);
}

TEST(GameDto, DerivedFlags)
{
    GameDto game;
    game.TreeClimbKey = "";
    EXPECT_TRUE(game.IsTreeClimb());
    EXPECT_FALSE(GameDto {}.IsTreeClimb());

    game.PhantomUserType = PhantomUserType::Facebook;
    game.PhantomUserId = "";
    EXPECT_FALSE(game.IsPhantom());
    game.PhantomUserId = "p";
    EXPECT_TRUE(game.IsPhantom());

    game.CurrentPlayerId = 2;
    game.Player1 = Player(1);
    game.Player2 = Player(2);
    // Only Player2 has a gift, so the answer follows the current player: id 2 gives true, id 1
    // gives false. The summary in GameInfoDto differs, as there either gift is enough.
    game.Player2Gift = std::make_shared<GiftRewardDto>();
    EXPECT_TRUE(game.IsGiftingGame());
    game.CurrentPlayerId = 1;
    EXPECT_FALSE(game.IsGiftingGame());
}

TEST(GameDto, PlayerLookUpsPreferPlayer1AndNameBothIdsWhenNeitherMatches)
{
    GameDto game;
    game.GameId = "g7";
    game.CurrentPlayerId = 5;
    // Both players share id 5, so only the order of the tests decides: Player1 is taken as current
    // and Player2 is left as the other.
    game.Player1 = Player(5);
    game.Player2 = Player(5);
    EXPECT_EQ(game.GetCurrentPlayer(), game.Player1);
    EXPECT_EQ(game.GetNonCurrentPlayer(), game.Player2);

    game.Player2 = Player(6);
    EXPECT_EQ(game.GetPlayer(6), game.Player2);
    game.CurrentPlayerId = 6;
    EXPECT_EQ(game.GetNonCurrentPlayer(), game.Player1);

    // 9 matches neither 5 nor 6, so the look-up throws. FAIL records a failure and leaves the test
    // if it returns instead.
    game.CurrentPlayerId = 9;
    try {
        game.GetCurrentPlayer();
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Current Player 9 is neither 5 or 6. GameId: g7");
    }
    try {
        game.GetPlayer(3);
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Player 3 is neither 5 or 6. GameId: g7");
    }
}

// With Player1 missing, a match on Player2 still succeeds and the other player comes back as null
// rather than as an exception.
TEST(GameDto, PlayerLookUpsOnAGameWithAMissingPlayerDoNotCrash)
{
    GameDto game;
    game.CurrentPlayerId = 6;
    game.Player2 = Player(6);
    EXPECT_EQ(game.GetCurrentPlayer(), game.Player2);
    EXPECT_EQ(game.GetNonCurrentPlayer(), nullptr);
    EXPECT_EQ(game.GetPlayer(6), game.Player2);
    game.Player2Gift = std::make_shared<GiftRewardDto>();
    EXPECT_TRUE(game.IsGiftingGame());

    GameDto empty;
    try {
        empty.GetPlayer(1);
        FAIL();
    } catch (const std::logic_error& error) {
        // Missing players and a null game id appear as empty text in the message, so building it
        // never dereferences null.
        EXPECT_STREQ(error.what(), "Player 1 is neither  or . GameId: ");
    }
    EXPECT_FALSE(empty.IsGiftingGame());
}

TEST(GameDto, AModelDerivedFromTheRecordIsRefusedByTheWriter)
{
    // Adds a member that has no wire field. Both writes below reach the object as a GameDto, once
    // by reference and once through a shared_ptr, so the refusal must come from its actual type.
    struct Game : GameDto {
        int ModelOnly = 1;
    };
    Game model;
    EXPECT_EQ(WriteWire<GameDto>(model).Error.Kind, wire::WireErrorKind::UnexpectedSubtype);
    GameGetResponse response;
    response.Game = std::make_shared<Game>();
    EXPECT_EQ(WriteWire(response).Error.Kind, wire::WireErrorKind::UnexpectedSubtype);
}

TEST(GameDto, NestedPlayersAndDatesRoundTrip)
{
    GameDto game;
    game.GameId = "-12";
    game.CreatedDate = DateTime(2024, 3, 1, 12, 30);
    game.GameOverDate = DateTime(2024, 3, 2);
    // All 64 bits set, so a version narrowed or treated as signed on the way would come back
    // different.
    game.Version = 0xFFFFFFFFFFFFFFFFull;
    game.TournamentPricePaid = Decimal(125);
    // A negative id checks that the sign survives inside a nested record.
    game.Player1 = Player(-4);
    game.Player1->RolledDazu = std::vector<std::int32_t> {1, 6};
    game.LastRoll = std::make_shared<LastRollDto>();
    game.LastRoll->Category = RollCategory::FullHouse;
    game.LastRoll->Points = 25;
    GameDto read = ValueOf<GameDto>(BytesOf(game));
    EXPECT_EQ(read.GameId, "-12");
    EXPECT_EQ(read.CreatedDate, game.CreatedDate);
    EXPECT_EQ(read.GameOverDate, game.GameOverDate);
    EXPECT_EQ(read.Version, game.Version);
    EXPECT_EQ(read.TournamentPricePaid, Decimal(125));
    // ASSERT rather than EXPECT, because the next lines dereference the pointer.
    ASSERT_TRUE(read.Player1);
    EXPECT_EQ(read.Player1->UserId, -4);
    EXPECT_EQ(read.Player1->RolledDazu, game.Player1->RolledDazu);
    EXPECT_FALSE(read.Player2);
    ASSERT_TRUE(read.LastRoll);
    EXPECT_EQ(*read.LastRoll, *game.LastRoll);
}

TEST(GameGetResponse, SkipsNullIncentivesAndAppendsARunToThoseHeld)
{
    GameGetResponse response;
    response.Incentives = std::vector<std::shared_ptr<IncentiveModel>> {
        std::make_shared<IncentiveModel>(), nullptr, std::make_shared<IncentiveModel>()};
    Bytes bytes = BytesOf(response);
    // Fields 3, 4 and 5 are the plain counters, written at zero. Each non-null incentive then gets
    // its own field 13, so three places give two entries.
    EXPECT_EQ(FieldNumbers(bytes), (Numbers {3, 4, 5, 13, 13}));
    EXPECT_EQ(ValueOf<GameGetResponse>(bytes).Incentives->size(), 2u);

    // Read into a record that holds a null place: the elements read come after it.
    GameGetResponse held;
    held.Incentives = std::vector<std::shared_ptr<IncentiveModel>> {std::make_shared<IncentiveModel>(), nullptr};
    const auto merged = ValueOf<GameGetResponse>(bytes, held).Incentives;
    // Two places held plus two read make four. The held null stays at index 1 and the first
    // element read lands at index 2.
    ASSERT_EQ(merged->size(), 4u);
    EXPECT_EQ((*merged)[1], nullptr);
    EXPECT_NE((*merged)[2], nullptr);
}

TEST(GameGetResponse, CommunityRewardsWriteAKeyAloneForANullListAndRefuseARepeatedKey)
{
    GameGetResponse response;
    response.CommunityEventsPvPRewards.emplace();
    (*response.CommunityEventsPvPRewards)["e"] = std::nullopt;
    Bytes bytes = BytesOf(response);
    // 18 00, 20 00 and 28 00 are the zero counters in fields 3 to 5. 62 03 opens field 12 with
    // three bytes, and 0A 01 65 is the entry's key "e" in its field 1. No value field follows, as
    // the list is null.
    EXPECT_EQ(bytes, Hex("18 00 20 00 28 00 62 03 0A 01 65"));
    GameGetResponse read = ValueOf<GameGetResponse>(bytes);
    ASSERT_TRUE(read.CommunityEventsPvPRewards);
    EXPECT_EQ(read.CommunityEventsPvPRewards->count("e"), 1u);

    // The same entry twice: the second "e" fails the read instead of replacing the first.
    EXPECT_EQ(
        ReadWire<GameGetResponse>(Hex("62 03 0A 01 65 62 03 0A 01 65")).Error.Kind, wire::WireErrorKind::DuplicateKey);
}

// Nests three levels, envelope, reply and game, to show that each one's fields reach the right
// record.
TEST(GameGetResponse, TravelsInItsEnvelopeThroughTheModel)
{
    Response<GameGetResponse> envelope;
    envelope.Data = std::make_shared<GameGetResponse>();
    envelope.Data->Game = std::make_shared<GameDto>();
    envelope.Data->Game->GameId = "g";
    envelope.Data->BonusRollCount = 3;
    envelope.DataHash = "h";
    auto read = ValueOf<Response<GameGetResponse>>(BytesOf(envelope));
    ASSERT_TRUE(read.Data && read.Data->Game);
    EXPECT_EQ(read.Data->Game->GameId, "g");
    EXPECT_EQ(read.Data->BonusRollCount, 3);
    EXPECT_EQ(read.DataHash, "h");
    // These numbers identify the types to the serializers and match their registrations, so a
    // changed number shows up here.
    EXPECT_EQ(wire::KeyOf<Response<GameGetResponse>>, 727);
    EXPECT_EQ(wire::KeyOf<GameDto>, 725);
}

} // namespace
} // namespace ruvo
