/*
 * Pins the wire form of the level, experience, league and daily login bonus records. Expected
 * bytes are fixed hex: plain scalars are written even at 0, while absent optionals, null pointers
 * and empty lists leave nothing. BytesOf and ValueOf serve the cases that must succeed, WriteWire
 * and ReadWire those whose error kind is checked. The tests share no state and run from default
 * scalars through maps, interfaces and actions to the login bonus.
 */
#include "core/common/messages/actions/ClientAction.h"
#include "core/progression/ClaimLevelRequest.h"
#include "core/progression/ClaimLevelResponse.h"
#include "core/progression/ClaimRequest.h"
#include "core/progression/DailyLoginBonusPlayerStateResponse.h"
#include "core/progression/LeagueProgressionDto.h"
#include "core/progression/PlayerXpLevelManifestResponse.h"
#include "core/progression/PlayerXpLevelUpAction.h"
#include "core/progression/PlayerXpMigrateAction.h"
#include "core/progression/ProgressionManifestResponse.h"
#include "core/progression/ProgressionResponse.h"
#include "core/progression/UpdatedClaimTimeRequest.h"
#include "core/progression/XpEvents.h"
#include "core/social/Leaderboards.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;
using Kind = wire::WireErrorKind;

TEST(LevelRecords, ConstructedStatesWriteTheirScalars)
{
    PlayerXpDto xp;
    LeagueProgressionDto league;
    ClaimLevelRequest claim;
    claim.Level = 3;
    const struct {
        const char* Name;
        Bytes Written;
        const char* Expected;
    } cases[] = {
        {"experience", BytesOf(xp), "08 00 10 00"},
        {"server settings", BytesOf(PlayerXpServerConfig {}), "08 00 10 00 18 00"},
        {"progression", BytesOf(ProgressionDto {}), "08 00 10 00 18 00"},
        {"level claim", BytesOf(claim), "08 03"},
        {"league: the optional values left out", BytesOf(league), "08 00 10 00 20 00"},
        {"manifest of nothing", BytesOf(ProgressionManifestResponse {}), ""},
        {"claim reply of nothing", BytesOf(ClaimLevelResponse {}), ""},
        {"xp event", BytesOf(XpChangedEvent {}), "08 00 10 00"},
        {"level event", BytesOf(LevelUpEvent {}), "08 00 10 00"},
    };
    // The keys 08, 10, 18 and 20 are fields 1 to 4 as varints. The league row has no 18, since its
    // field 3, EndDate, is an absent optional.
    for (const auto& c : cases)
        EXPECT_EQ(c.Written, Hex(c.Expected)) << c.Name;

    // An empty string is a value too: field 3 with length 0.
    xp.Variant = "";
    EXPECT_EQ(BytesOf(xp), Hex("08 00 10 00 1A 00"));
    // An optional 0 is a value, unlike none.
    league.Rank = 0;
    // Rank appears as 28 00, field 5; bytes without that field leave it absent.
    EXPECT_EQ(BytesOf(league), Hex("08 00 10 00 20 00 28 00"));
    EXPECT_EQ(ValueOf<LeagueProgressionDto>(BytesOf(league)).Rank, 0);
    EXPECT_FALSE(ValueOf<LeagueProgressionDto>(Hex("08 00")).Rank);
    EXPECT_EQ(ServerEventDataOf<XpChangedEvent>().Name(), "XpChangedEvent");
    EXPECT_EQ(ServerEventDataOf<LevelUpEvent>().Name(), "LevelUpEvent");
}

TEST(LevelRecords, MapsWithAbsentValues)
{
    XpResponse xp;
    // Without a map nothing is written, and empty input leaves the map absent rather than empty.
    EXPECT_EQ(BytesOf(xp), Bytes {});
    EXPECT_FALSE(ValueOf<XpResponse>(Bytes {}).XpByUser);
    xp.XpByUser = std::map<std::int32_t, std::int32_t> {{7, 120}};
    // The 4-byte entry has key 7 in field 1 and 0x78, 120, in field 2.
    EXPECT_EQ(BytesOf(xp), Hex("0A 04 08 07 10 78"));

    ProgressionResponse progress;
    // A null value drops out of the entry but its key stays, so the key reads back with a null
    // pointer.
    progress.Progression = std::map<std::string, std::shared_ptr<ProgressionDto>> {{"A", nullptr}};
    EXPECT_EQ(BytesOf(progress), Hex("0A 03 0A 01 41"));
    const auto progressBack = ValueOf<ProgressionResponse>(Hex("0A 03 0A 01 41"));
    EXPECT_EQ(progressBack.Progression->at("A"), nullptr);
    // This entry has an empty value and no key; a missing text key does not default to the empty
    // string.
    EXPECT_EQ(ReadWire<ProgressionResponse>(Hex("0A 02 12 00")).Error.Kind, Kind::NullKey);

    PlayerXpLevelManifestResponse<PlayerXpLevelDto> levels;
    levels.Levels = std::map<std::int32_t, std::shared_ptr<PlayerXpLevelDto>> {{2, nullptr}};
    EXPECT_EQ(BytesOf(levels), Hex("0A 02 08 02"));
    EXPECT_EQ(ValueOf<PlayerXpLevelManifestResponse<PlayerXpLevelDto>>(Hex("0A 02 08 02")).Levels->at(2), nullptr);
    // The same entry twice fails the read instead of the later one winning.
    EXPECT_EQ(ReadWire<PlayerXpLevelManifestResponse<PlayerXpLevelDto>>(Hex("0A 02 08 02 0A 02 08 02")).Error.Kind,
        Kind::DuplicateKey);

    ProgressionManifestDto table;
    auto level = std::make_shared<ProgressionLevelDto>();
    level->Signature = "s";
    table.Levels = std::map<std::int32_t, std::shared_ptr<ProgressionLevelDto>> {{1, level}};
    EXPECT_EQ(ValueOf<ProgressionManifestDto>(BytesOf(table)).Levels->at(1)->Signature, "s") << "carried unchanged";
}

// Experience values seen through the interfaces, on records written and read by the model.
TEST(LevelRecords, TheExperienceInterfacesShowTheRecordsValues)
{
    PlayerXpDto state;
    // The setters run through the base reference and have to change the record itself, since state
    // is what gets written.
    IPlayerXpState& asState = state;
    asState.SetLevel(4);
    asState.SetXp(std::int64_t {1} << 33);
    // 2^33 takes five varint bytes: four groups of seven zero bits cover 28 bits, and the last
    // byte, 0x20, adds 2^5.
    EXPECT_EQ(BytesOf(state), Hex("08 04 10 80 80 80 80 20"));
    EXPECT_EQ(ValueOf<PlayerXpDto>(BytesOf(state)).GetXp(), std::int64_t {1} << 33);

    // Level 2 takes 100; the settings add up experience and cap at the last level.
    const auto table = ValueOf<PlayerXpLevelManifestResponse<PlayerXpLevelDto>>(
        Hex("0A 08 08 02 12 04 08 02 10 64 22 06 08 01 10 00 18 01"));
    // In the entry 08 02 is the key and 12 04 wraps the level: number 2, required 0x64, which is
    // 100. 22 06 is field 4, the settings, with the flags 1, 0 and 1.
    const IPlayerXpLevel& level = *table.Levels->at(2);
    EXPECT_EQ(level.GetLevel(), 2);
    EXPECT_EQ(level.GetRequiredXp(), 100);
    const IPlayerXpConfig& config = *table.ServerConfig;
    EXPECT_TRUE(config.GetUseCumulativeXp());
    EXPECT_FALSE(config.GetCapAtLevel());
    EXPECT_TRUE(config.GetCapAtMaxLevel());
}

TEST(LevelRecords, ExperienceActionsTravelThroughTheirRoot)
{
    auto migrate = std::make_shared<PlayerXpMigrateAction>();
    migrate->Id = "ab";
    migrate->Timestamp = 5;
    // Id ab, Timestamp 5 and a four-byte zero in field 3 make 11 bytes, the length 0B in the
    // prefix below.
    const Bytes root = Hex("0A 02 61 62 10 05 1D 00 00 00 00");
    // The action's own message comes first and holds the root's fields as well; the same fields
    // then follow again outside it.
    const Bytes expected = Concat({Hex("9A EA 30 0B"), root, root});
    EXPECT_EQ(BytesOf(std::shared_ptr<ClientAction>(migrate)), expected);
    const auto read = ValueOf<std::shared_ptr<ClientAction>>(expected);
    ASSERT_TRUE(std::dynamic_pointer_cast<PlayerXpMigrateAction>(read));
    EXPECT_EQ(read->Id, "ab");

    // The root's own fields come last and win over the nested ones.
    const auto outer = ValueOf<std::shared_ptr<ClientAction>>(Concat({Hex("9A EA 30 0B"), root, Hex("10 09")}));
    EXPECT_EQ(outer->Timestamp, 9);

    auto absent = std::make_shared<PlayerXpLevelUpAction>();
    absent->Id = "ab";
    // Copied from absent so that both carry the same id; a newly constructed action has its own,
    // and the bytes would differ.
    auto empty = std::make_shared<PlayerXpLevelUpAction>(*absent);
    empty->Levels = std::vector<std::shared_ptr<PlayerXpLevelDto>> {};
    const Bytes absentBytes = BytesOf(std::shared_ptr<ClientAction>(absent));
    // An empty list has no elements to write, so it cannot be told from an absent one and reads
    // back absent.
    EXPECT_EQ(BytesOf(std::shared_ptr<ClientAction>(empty)), absentBytes);
    EXPECT_FALSE(
        std::dynamic_pointer_cast<PlayerXpLevelUpAction>(ValueOf<std::shared_ptr<ClientAction>>(absentBytes))->Levels);
    EXPECT_EQ(PlayerXpMigrateAction().Id->size(), 32U) << "a constructed action has a fresh id";
}

TEST(DailyLoginBonusRecords, StrategiesClaimsAndDays)
{
    DailyLoginBonusConfiguration config;
    EXPECT_EQ(BytesOf(config), Hex("08 00 10 00 18 00 28 00 30 00")) << "its empty list writes nothing";
    auto content = std::make_shared<DailyLoginBonusConfigurationContentId>();
    content->DailyLoginBonusContentId = "c";
    config.DailyLoginBonusContentIdCollection->push_back(content);
    // Reading appends to the constructed empty list, so one written id gives exactly one.
    EXPECT_EQ(ValueOf<DailyLoginBonusConfiguration>(BytesOf(config)).DailyLoginBonusContentIdCollection->size(), 1U);
    EXPECT_EQ(BytesOf(DailyLoginBonusPlayerStateConfiguration {}), Hex("08 00 10 00 18 00 20 00 28 00"));

    // The strategies have one value each; 1 fails both ways, in both records.
    config.SequenceEndStrategy = static_cast<SequenceEndStrategy>(1);
    EXPECT_EQ(WriteWire(config).Error.Kind, Kind::UnknownEnumValue);
    // 28 is field 5: the calendar strategy in this record, but the sequence strategy in the
    // player's state, where 20 is the calendar one.
    EXPECT_EQ(ReadWire<DailyLoginBonusConfiguration>(Hex("28 01")).Error.Kind, Kind::UnknownEnumValue);
    EXPECT_EQ(ReadWire<DailyLoginBonusPlayerStateConfiguration>(Hex("20 01")).Error.Kind, Kind::UnknownEnumValue);
    EXPECT_EQ(ReadWire<DailyLoginBonusPlayerStateConfiguration>(Hex("28 01")).Error.Kind, Kind::UnknownEnumValue);

    DailyLoginBonusPlayerStateResponse state;
    EXPECT_EQ(BytesOf(state), Hex("28 00 30 00"));
    // 5 is one past the last outcome, while 4 is still accepted.
    EXPECT_EQ(ReadWire<DailyLoginBonusPlayerStateResponse>(Hex("28 05")).Error.Kind, Kind::UnknownEnumValue);
    EXPECT_EQ(ValueOf<DailyLoginBonusPlayerStateResponse>(Hex("28 04")).ClaimResponse,
        ClaimResponse::ResetToFirstEntryAndClaimed);

    auto day = std::make_shared<DailyLoginBonusPlayerStateReward>();
    day->Items = std::map<std::string, std::int32_t> {{"a", 0}};
    // The 5-byte entry is the key a and 10 00 for the quantity; the final 10 00 lies outside it
    // and is CostToContinue.
    EXPECT_EQ(BytesOf(*day), Hex("0A 05 0A 01 61 10 00 10 00")) << "a quantity of 0 written, no claim time";
    EXPECT_FALSE(ValueOf<DailyLoginBonusPlayerStateReward>(BytesOf(*day)).ClaimedAt);

    UpdatedClaimTimeRequest times;
    times.ClaimTimes = std::vector<DateTime> {DateTime::UnixEpoch(), DateTime(1970, 1, 2), DateTime(1970, 1, 3)};
    // Each time is an element of its own: the epoch is an empty message, and one and two days
    // later are written as 2 and 4, twice the day count.
    EXPECT_EQ(BytesOf(times), Hex("0A 00 0A 02 08 02 0A 02 08 04"));
    // A default DateTime takes 4 bytes, unlike the epoch, which takes none.
    EXPECT_EQ(BytesOf(ClaimRequest {}), Hex("0A 04 08 01 10 0F")) << "Now always written";
}

} // namespace
} // namespace ruvo
