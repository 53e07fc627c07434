/*
 * Checks the achievement records against exact wire bytes. The tests build a record, compare
 * BytesOf with hand-written hex, then read bytes back with ValueOf and look at the members;
 * failures go through WriteWire and ReadWire and compare the error kind. WriteByKey writes values
 * that are messages of their own, chosen by their numeric key. The expected hex lists the fields
 * in ascending order, so renumbering a field breaks it. NewDefinition is shared by several tests
 * as the bytes of an untouched definition.
 */
#include "core/progression/AchievementCompleteRequest.h"
#include "core/progression/AchievementDto.h"
#include "core/progression/AchievementGetResponse.h"
#include "core/progression/AchievementManifestResponse.h"
#include "core/progression/AchievementManifestResponseV2.h"
#include "core/progression/AchievementProgressResponse.h"
#include "core/progression/AchievementReadyEvent.h"
#include "core/progression/AchievementUpdateRequest.h"
#include "core/progression/AchievementWithProgress.h"
#include "core/progression/AchievementsProgressEvent.h"
#include "core/progression/AchievementsReadyToCompleteEvent.h"
#include "testing/WireByKey.h"

#include <gtest/gtest.h>

#include <limits>

namespace ruvo {
namespace {

using namespace testing;
using Kind = wire::WireErrorKind;
using Numbers = std::vector<std::uint32_t>;

// The fields a new definition writes: its scalars and enumerations, 0 or false.
const char* const NewDefinition = "08 00 20 00 28 00 30 00 38 00 48 00 50 00 58 00 90 01 00";

std::shared_ptr<AchievementReward> Stars(std::int32_t quantity)
{
    auto reward = std::make_shared<AchievementReward>();
    reward->CommodityKey = "Stars";
    reward->Quantity = quantity;
    return reward;
}

// Each case pairs the bytes written with the bytes expected; the read-back checks follow. A
// field's key is its number times 8 plus the wire type: field 4 gives 32, hex 20, and field 18
// gives 144, sent as 90 01.
TEST(Achievement, BytesOfDefinitionsAndProgress)
{
    AchievementDto hidden;
    AchievementWithProgress progress;
    progress.Status = AchievementStatus::ClientMarkedReadyForCompletion;
    // 2^40 does not fit in 32 bits, so a narrowing would show. As a varint it is five groups of
    // seven zero bits, then 2^5: 80 80 80 80 80 20.
    progress.MetricProgress = std::int64_t {1} << 40;
    // The epoch writes a date of length 0, BA 06 00, and must stay distinct from an unset date,
    // which writes nothing.
    progress.ValidTo = DateTime::UnixEpoch();
    Achievement dated;
    dated.EndDate = DateTime::UnixEpoch();
    // Optional and explicitly 0, so it adds 68 00 (field 13), where an unset one adds nothing.
    dated.DailyAchievementSequence = 0;
    Achievement unknownKinds;
    unknownKinds.Type = static_cast<AchievementType>(9);
    // 42 is 2A in field 6. Neither it nor type 9 is refused, because these two enumerations let
    // unlisted numbers through.
    unknownKinds.TrackingMethod = static_cast<AchievementTrackingMethod>(42);
    unknownKinds.IncrementMode = AchievementIncrementMode::Set;

    const struct {
        const char* Name;
        Bytes Written;
        std::string Expected;
    } cases[] = {
        {"a new definition", BytesOf(Achievement {}), NewDefinition},
        {"the transfer form adds IsShowable, false included", BytesOf(hidden),
            std::string(NewDefinition) + " 98 01 00"},
        {"progress from 101: an int64, status 15, the epoch as an empty date", BytesOf(progress),
            std::string(NewDefinition) + " A8 06 80 80 80 80 80 20 B0 06 0F BA 06 00"},
        {"an optional 0 is written, unset dates are not", BytesOf(dated),
            "08 00 20 00 28 00 30 00 38 00 48 00 50 00 58 00 68 00 8A 01 00 90 01 00"},
        {"unchecked kinds pass any number", BytesOf(unknownKinds),
            "08 00 20 09 28 00 30 2A 38 01 48 00 50 00 58 00 90 01 00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Written, Hex(c.Expected)) << c.Name;

    const auto progressBack = ValueOf<AchievementWithProgress>(BytesOf(progress));
    EXPECT_EQ(progressBack.MetricProgress, std::int64_t {1} << 40);
    EXPECT_EQ(progressBack.Status, AchievementStatus::ClientMarkedReadyForCompletion);
    EXPECT_EQ(progressBack.ValidTo, DateTime::UnixEpoch());
    EXPECT_FALSE(ValueOf<AchievementWithProgress>(BytesOf(Achievement {})).ValidTo);
    const auto datedBack = ValueOf<Achievement>(BytesOf(dated));
    EXPECT_FALSE(datedBack.StartDate);
    EXPECT_EQ(datedBack.EndDate, DateTime::UnixEpoch());
    EXPECT_EQ(datedBack.DailyAchievementSequence, 0);
    EXPECT_FALSE(ValueOf<Achievement>(BytesOf(Achievement {})).DailyAchievementSequence);
    const auto kindsBack = ValueOf<Achievement>(BytesOf(unknownKinds));
    EXPECT_EQ(static_cast<int>(kindsBack.Type), 9);
    EXPECT_EQ(static_cast<int>(kindsBack.Scope), 0);
    EXPECT_EQ(static_cast<int>(kindsBack.TrackingMethod), 42);
    EXPECT_EQ(kindsBack.IncrementMode, AchievementIncrementMode::Set);
    // Each form reads the others' bytes and keeps what it has.
    EXPECT_EQ(BytesOf(ValueOf<Achievement>(BytesOf(progress))), Hex(NewDefinition));
    EXPECT_EQ(BytesOf(ValueOf<Achievement>(BytesOf(hidden))), Hex(NewDefinition));
}

// Strict enumerations fail with UnknownEnumValue both when written and when read, so a new value
// must be added to the table before either direction accepts it. The hex messages hold just the
// offending field: 38 is field 7, B0 06 is field 102, 18 is field 3.
TEST(Achievement, CheckedValuesFailBothWays)
{
    Achievement mode;
    mode.IncrementMode = static_cast<AchievementIncrementMode>(2);
    EXPECT_EQ(WriteWire(mode).Error.Kind, Kind::UnknownEnumValue);
    EXPECT_EQ(ReadWire<Achievement>(Hex("38 02")).Error.Kind, Kind::UnknownEnumValue);

    AchievementWithProgress status;
    // 4 lies in the gap between Unavailable (3) and ClientMarkedReadyForCompletion (15), so a
    // check of the range 0 to 15 would let it through.
    status.Status = static_cast<AchievementStatus>(4);
    EXPECT_EQ(WriteWire(status).Error.Kind, Kind::UnknownEnumValue);
    EXPECT_EQ(ReadWire<AchievementWithProgress>(Hex("B0 06 04")).Error.Kind, Kind::UnknownEnumValue);
    EXPECT_EQ(ReadWire<AchievementProgressDto>(Hex("18 04")).Error.Kind, Kind::UnknownEnumValue);

    AchievementReward reward;
    reward.ItemType = static_cast<CommodityItemType>(1);
    EXPECT_EQ(WriteWire(reward).Error.Kind, Kind::UnknownEnumValue);
    EXPECT_EQ(ReadWire<AchievementReward>(Hex("20 01")).Error.Kind, Kind::UnknownEnumValue);

    // The enumerations travel as messages of their own too: field 1, checked as in a record.
    EXPECT_EQ(WriteByKey(48, AchievementStatus::ClientMarkedReadyForCompletion).Data, Hex("08 0F"));
    EXPECT_EQ(WriteByKey(48, static_cast<AchievementStatus>(4)).Error.Kind, Kind::UnknownEnumValue);
    EXPECT_EQ(WriteByKey(44, static_cast<AchievementRewardType>(3)).Error.Kind, Kind::UnknownEnumValue);
    EXPECT_EQ(WriteByKey(44, AchievementRewardType::Commodity).Data, Hex("08 02"));
    EXPECT_EQ(WriteByKey(50, static_cast<AchievementType>(9)).Data, Hex("08 09"));
    EXPECT_EQ(WriteByKey(35, static_cast<AchievementIncrementMode>(2)).Error.Kind, Kind::UnknownEnumValue);
}

TEST(AchievementReward, QuantityUnsetOrZeroAndTheRewardList)
{
    AchievementReward reward;
    // ItemType is written even at its default, as 20 00 in field 4; the unset key and quantity
    // write nothing.
    EXPECT_EQ(BytesOf(reward), Hex("20 00"));
    EXPECT_FALSE(ValueOf<AchievementReward>(Hex("20 00")).Quantity);
    reward.Quantity = 0;
    reward.ItemType = CommodityItemType::Giftable;
    EXPECT_EQ(BytesOf(reward), Hex("10 00 20 02"));
    EXPECT_EQ(ValueOf<AchievementReward>(Hex("10 00 20 02")).Quantity, 0);

    // No list writes no field 14 and reads back absent; read into a record that holds two rewards, a
    // message with one leaves three.
    EXPECT_FALSE(ValueOf<Achievement>(Hex(NewDefinition)).AchievementRewards);
    Achievement held;
    held.AchievementRewards = std::make_shared<Achievement::RewardList>(Achievement::RewardList {Stars(1), Stars(2)});
    const auto shared = held.AchievementRewards;
    Achievement one;
    one.AchievementRewards = std::make_shared<Achievement::RewardList>(Achievement::RewardList {Stars(3)});
    // The second argument is the record to read into. Its rewards 1 and 2 stay and 3 is appended
    // to the same list, so other holders of that list see three rewards as well.
    const auto merged = ValueOf<Achievement>(BytesOf(one), held);
    ASSERT_EQ(merged.AchievementRewards->size(), 3U);
    EXPECT_EQ(merged.AchievementRewards->back()->Quantity, 3);
    EXPECT_EQ(merged.AchievementRewards, shared) << "read into the list held";

    one.AchievementRewards->push_back(nullptr);
    EXPECT_EQ(WriteWire(one).Error.Kind, Kind::NullElement);
}

// The definition gets values that differ from the defaults, so a member left out of the copy shows
// up. TimeStamp 99 is there for the opposite reason: it must not be carried over.
TEST(AchievementWithProgress, CreateCopiesTheDefinitionAndSharesItsRewards)
{
    Achievement definition;
    definition.Id = 12;
    definition.Title = "t";
    definition.Type = AchievementType::Goal;
    definition.Scope = AchievementScope::Daily;
    definition.MetricQuantity = 5;
    definition.EndDate = DateTime(2030, 1, 1);
    definition.TimeStamp = 99;
    definition.AchievementRewards = std::make_shared<Achievement::RewardList>(Achievement::RewardList {Stars(1)});

    const auto fresh = AchievementWithProgress::Create(definition);
    EXPECT_EQ(fresh->Id, 12);
    EXPECT_EQ(fresh->Title, "t");
    EXPECT_EQ(fresh->Scope, AchievementScope::Daily);
    EXPECT_EQ(fresh->EndDate, DateTime(2030, 1, 1));
    EXPECT_EQ(fresh->TimeStamp, 0);
    EXPECT_EQ(fresh->MetricProgress, 0);
    EXPECT_EQ(fresh->Status, AchievementStatus::Incomplete);
    EXPECT_FALSE(fresh->ValidTo);
    // Grows the list through the definition after Create has returned. Seeing two rewards in fresh
    // proves that the pointer was copied and not the list, so editing one record's rewards changes
    // the other's.
    definition.AchievementRewards->push_back(Stars(2));
    EXPECT_EQ(fresh->AchievementRewards->size(), 2U) << "one list for both";

    const auto ready
        = AchievementWithProgress::Create(definition, 7, static_cast<AchievementStatus>(4), DateTime(2030, 2, 1));
    EXPECT_EQ(ready->MetricProgress, 7);
    EXPECT_EQ(static_cast<int>(ready->Status), 4) << "held as given";
    EXPECT_EQ(ready->ValidTo, DateTime(2030, 2, 1));
    EXPECT_EQ(WriteWire(*ready).Error.Kind, Kind::UnknownEnumValue) << "but not written";
}

// Tells an absent list from a present one, and shows that a list of definitions takes no derived
// records.
TEST(AchievementManifest, AbsentListsAndProgressRecordsInADefinitionList)
{
    AchievementManifestResponseV2 manifest;
    manifest.Version = "v7";
    EXPECT_EQ(BytesOf(manifest), Hex("12 02 76 37"));
    const auto back = ValueOf<AchievementManifestResponseV2>(BytesOf(manifest));
    EXPECT_FALSE(back.Achievements) << "absent, not empty: the client keeps its copy";
    EXPECT_EQ(back.Version, "v7");

    manifest.Achievements = std::vector<std::shared_ptr<Achievement>> {std::make_shared<Achievement>()};
    EXPECT_EQ(BytesOf(manifest), Concat({Delimited({0x0A}, Hex(NewDefinition)), Hex("12 02 76 37")}));
    // The pointer converts without a cast because AchievementWithProgress derives from
    // Achievement, yet the write fails. Progress records need a list whose element type is
    // AchievementWithProgress, as in AchievementGetResponse.
    manifest.Achievements->push_back(std::make_shared<AchievementWithProgress>());
    EXPECT_EQ(WriteWire(manifest).Error.Kind, Kind::UnexpectedSubtype);
    AchievementManifestResponse plain;
    plain.Achievements = manifest.Achievements;
    EXPECT_EQ(WriteWire(plain).Error.Kind, Kind::UnexpectedSubtype);

    // A list of transfer forms is a message of its own, its elements in field 1.
    const std::vector<std::shared_ptr<AchievementDto>> list {std::make_shared<AchievementDto>()};
    EXPECT_EQ(FieldNumbers(WriteByKey(32, list).Data), (Numbers {1}));
}

// Builds the expected bytes from the inside out: an achievement, then a type entry, a scope entry
// and the whole reply. Fields 4 and 8, both false, are written as 20 00 40 00 after the map.
TEST(AchievementGetResponse, NestsScopeTypeAndList)
{
    const Bytes progress = BytesOf(AchievementWithProgress {});
    AchievementGetResponse state;
    EXPECT_EQ(BytesOf(state), Hex("20 00 40 00")) << "an empty map writes nothing";
    ASSERT_TRUE(ValueOf<AchievementGetResponse>(Hex("20 00 40 00")).Achievements);
    EXPECT_TRUE(ValueOf<AchievementGetResponse>(Hex("20 00 40 00")).Achievements->empty()) << "empty, not absent";

    using List = AchievementGetResponse::AchievementList;
    auto achievement = [] { return std::make_shared<AchievementWithProgress>(); };
    state.Achievements = AchievementGetResponse::ByScope {{AchievementScope::Daily,
        AchievementGetResponse::ByType {{AchievementType::Goal, List {achievement(), achievement()}},
            {AchievementType::Level, List {achievement()}}}}};
    const Bytes goal = Concat({Hex("08 01"), Delimited({0x12}, progress), Delimited({0x12}, progress)});
    const Bytes level = Concat({Hex("08 04"), Delimited({0x12}, progress)});
    // Daily is 2. The type entries follow in map order, Goal (1) before Level (4), whatever order
    // they were inserted in.
    const Bytes daily = Concat({Hex("08 02"), Delimited({0x12}, goal), Delimited({0x12}, level)});
    EXPECT_EQ(BytesOf(state), Concat({Delimited({0x0A}, daily), Hex("20 00 40 00")}));
    const auto back = ValueOf<AchievementGetResponse>(BytesOf(state));
    const auto& byType = back.Achievements->at(AchievementScope::Daily);
    ASSERT_TRUE(byType);
    EXPECT_EQ(byType->at(AchievementType::Goal)->size(), 2U);
    EXPECT_EQ(byType->at(AchievementType::Level)->size(), 1U);

    // An empty inner map or list writes only its key and reads back absent.
    state.Achievements
        = AchievementGetResponse::ByScope {{AchievementScope::Default, AchievementGetResponse::ByType {}},
            {AchievementScope::Event, AchievementGetResponse::ByType {{AchievementType::Goal, List {}}}}};
    // 0A 02 08 01 is scope 1 with its key alone. 0A 06 08 04 12 02 08 01 is scope 4 holding type
    // 1, again just a key. 20 00 40 00 are the two flags.
    EXPECT_EQ(BytesOf(state), Hex("0A 02 08 01 0A 06 08 04 12 02 08 01 20 00 40 00"));
    const auto empties = ValueOf<AchievementGetResponse>(BytesOf(state));
    // The key survives, so at() finds the entry, but its value is an empty optional: readers must
    // test it before use.
    EXPECT_FALSE(empties.Achievements->at(AchievementScope::Default));
    EXPECT_FALSE(empties.Achievements->at(AchievementScope::Event)->at(AchievementType::Goal));

    // A repeated scope, or a repeated type inside one scope, fails the read.
    EXPECT_EQ(ReadWire<AchievementGetResponse>(Hex("0A 02 08 02 0A 02 08 02")).Error.Kind, Kind::DuplicateKey);
    // One scope entry of 10 bytes (the second 0A): key 2, then type 1 twice. The duplicate check
    // thus covers the inner map and not just the outer one.
    EXPECT_EQ(
        ReadWire<AchievementGetResponse>(Hex("0A 0A 08 02 12 02 08 01 12 02 08 01")).Error.Kind, Kind::DuplicateKey);
}

TEST(AchievementProgress, MapsAbsentValuesAndTheSummary)
{
    AchievementProgressResponse progress;
    // A null value is allowed in a map, unlike a null element in a list: the entry writes key 7
    // alone and reads back as null.
    progress.Progress->emplace(7, nullptr);
    EXPECT_EQ(BytesOf(progress), Hex("0A 02 08 07"));
    const auto back = ValueOf<AchievementProgressResponse>(Hex("0A 02 08 07"));
    ASSERT_EQ(back.Progress->count(7), 1U);
    EXPECT_EQ(back.Progress->at(7), nullptr);
    EXPECT_TRUE(ValueOf<AchievementProgressResponse>(Bytes {}).Progress->empty());
    EXPECT_EQ(ReadWire<AchievementProgressResponse>(Hex("0A 02 08 07 0A 02 08 07")).Error.Kind, Kind::DuplicateKey);

    UserAchievementsV4Dto summary;
    summary.Stars = 40;
    summary.StarsInInventory = 1200;
    summary.Progress = std::map<std::int32_t, std::int32_t> {{3, 0}};
    summary.Pass = std::map<AchievementType, std::int32_t> {{static_cast<AchievementType>(9), 1}};
    summary.Complete = std::map<std::int32_t, DateTime> {{3, DateTime::UnixEpoch()}};
    const Bytes bytes = BytesOf(summary);
    // The maps sit in fields 3, 4 and 5 (1A, 22, 2A). Progress writes its zero as 10 00, the epoch
    // is 12 00 with length 0, and 1200 is 38 B0 09: 48 plus 9 times 128.
    EXPECT_EQ(
        bytes, Hex("08 00 10 28 1A 04 08 03 10 00 22 04 08 09 10 01 2A 04 08 03 12 00 30 00 38 B0 09 40 00 48 00"));
    const auto summaryBack = ValueOf<UserAchievementsV4Dto>(bytes);
    EXPECT_EQ(summaryBack.TotalStarsEarned(), 40);
    EXPECT_EQ(summaryBack.Complete->at(3), DateTime::UnixEpoch());
    EXPECT_EQ(summaryBack.Pass->count(static_cast<AchievementType>(9)), 1U);
    EXPECT_EQ(ReadWire<UserAchievementsV4Dto>(Hex("2A 02 08 03 2A 02 08 03")).Error.Kind, Kind::DuplicateKey);
    const auto keyless = ValueOf<UserAchievementsV4Dto>(Hex("1A 02 10 05"));
    EXPECT_EQ(keyless.Progress->at(0), 5) << "an absent number key reads as 0";
}

// Claims are a list and not a set, so 7, 3, 7 must come back as sent; sorting or dropping repeats
// would fail here.
TEST(AchievementRequests, ClaimsKeepTheirOrderAndRepeats)
{
    AchievementCompleteRequest claim;
    claim.Ids = std::vector<std::int32_t> {7, 3, 7};
    EXPECT_EQ(BytesOf(claim), Hex("08 07 08 03 08 07"));
    // Packed puts the three numbers in one length-delimited field 1, 0A with length 3, in place of
    // three 08 pairs.
    EXPECT_EQ(ValueOf<AchievementCompleteRequest>(Hex("0A 03 07 03 07")).Ids, claim.Ids) << "packed is read too";
    claim.Ids = std::vector<std::int32_t> {};
    EXPECT_EQ(BytesOf(claim), Bytes {});
    // An empty list and an absent one give the same bytes, so the difference is lost in transit.
    EXPECT_FALSE(ValueOf<AchievementCompleteRequest>(Bytes {}).Ids);

    AchievementUpdateRequest update;
    update.Progress = std::map<std::int32_t, std::int32_t> {{1, 0}};
    // Map values are written even when 0, so a reported progress of 0 arrives as 10 00.
    EXPECT_EQ(BytesOf(update), Hex("0A 04 08 01 10 00"));

    AchievementsProgressEvent progressed;
    progressed.NewProgress = std::map<std::int32_t, std::int32_t> {{5, 2}};
    EXPECT_EQ(BytesOf(progressed), Hex("0A 04 08 05 10 02"));
    AchievementsReadyToCompleteEvent ready;
    ready.AchievementIds = std::vector<std::int32_t> {4, 1};
    EXPECT_EQ(BytesOf(ready), Hex("08 04 08 01"));
    AchievementReadyEvent definition;
    definition.Achievement = std::make_shared<Achievement>();
    EXPECT_EQ(BytesOf(definition), Delimited({0x0A}, Hex(NewDefinition)));
    EXPECT_EQ(ServerEventDataOf<AchievementsProgressEvent>().Name(), "AchievementsProgressEvent");
    EXPECT_EQ(ServerEventDataOf<AchievementReadyEvent>().Name(), "AchievementReadyEvent");
}

} // namespace
} // namespace ruvo
