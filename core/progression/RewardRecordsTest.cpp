/*
 * Pins the bytes of the reward and reward inbox records and what their readers refuse. A test
 * builds a record, compares what BytesOf writes with a hex string and reads it back with ValueOf;
 * where an error is expected it calls WriteWire or ReadWire, or WriteByKey and ReadByKey with a
 * record number, and checks the error kind. In the hex, a tag is the field number times 8 plus the
 * wire type: 18 is field 3 as a varint, 0A is field 1 with a length before its payload. An empty
 * list or map writes nothing, so it reads back as absent.
 */
#include "core/economy/InventoryAdjustmentDto.h"
#include "core/games/GameGetResponse.h"
#include "core/live_events/RewardInboxClaims.h"
#include "core/progression/AddRewardInboxRequest.h"
#include "core/progression/ClaimRewardResponse.h"
#include "core/progression/GrantedRewardDto.h"
#include "core/progression/IncentiveModel.h"
#include "core/progression/RewardInboxEntryDto.h"
#include "core/progression/RewardInboxEntryModel.h"
#include "core/progression/RewardInboxResponse.h"
#include "core/progression/RewardModel.h"
#include "core/progression/UnclaimedRewardsResponse.h"
#include "testing/ScrambledValues.h"
#include "testing/WireByKey.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;
using Kind = wire::WireErrorKind;

// Sets the key and quantity only; the category and metadata stay absent and the item type stays
// Inventory, which the expected bytes rely on.
RewardModel Reward(std::string key, std::int32_t quantity)
{
    RewardModel reward;
    reward.CommodityKey = std::move(key);
    reward.Quantity = quantity;
    return reward;
}

// Compares a table of records with their bytes, then reads some of them back, also as a sibling
// type, to show that the reward forms share field numbers 1 to 3.
TEST(RewardModel, BytesOfTheRewardFamily)
{
    RewardModel full = Reward("k", 3);
    full.CategoryKey = "c";
    full.ItemType = CommodityItemType::Giftable;
    full.Metadata = std::map<std::string, std::string> {{"a", "b"}};
    RewardModel emptyMetadata;
    // Present but empty, unlike the absent map of a new reward; both give the same four bytes, so
    // a reader can't tell them apart.
    emptyMetadata.Metadata = std::map<std::string, std::string> {};
    GrantedRewardDto granted;
    granted.CommodityInstanceIds = std::vector<std::string> {"x", "y"};
    GrantedRewardDto grantedWithoutIds;
    grantedWithoutIds.CommodityInstanceIds = std::vector<std::string> {};
    IncentiveModel incentive;
    incentive.CommodityKey = "k";
    // A negative 32-bit number is widened to 64 bits before it is written, so -1 takes ten varint
    // bytes: nine FF and then 01.
    incentive.Quantity = -1;

    // Each row holds the bytes already written, so the loop only compares them, and Name tells
    // which row failed. In the granted row, tag AA 06 is 810, which is 101 * 8 + 2: field 101 with
    // a length. It repeats for each id, "x" (78) and "y" (79).
    const struct {
        const char* Name;
        Bytes Written;
        const char* Expected;
    } cases[] = {
        {"a new reward writes quantity 0 and item type Inventory", BytesOf(RewardModel {}), "18 00 28 00"},
        {"every field", BytesOf(full), "0A 01 6B 12 01 63 18 03 28 02 32 06 0A 01 61 12 01 62"},
        {"an empty metadata map writes nothing", BytesOf(emptyMetadata), "18 00 28 00"},
        {"a granted reward: the reward, then one 101 per id", BytesOf(granted), "18 00 28 00 AA 06 01 78 AA 06 01 79"},
        {"an empty id list writes nothing", BytesOf(grantedWithoutIds), "18 00 28 00"},
        {"an incentive", BytesOf(incentive), "0A 01 6B 18 FF FF FF FF FF FF FF FF FF 01"},
        {"a new incentive", BytesOf(IncentiveModel {}), "18 00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Written, Hex(c.Expected)) << c.Name;

    const auto back = ValueOf<RewardModel>(BytesOf(full));
    EXPECT_EQ(back.CommodityKey, "k");
    EXPECT_EQ(back.CategoryKey, "c");
    EXPECT_EQ(back.ItemType, CommodityItemType::Giftable);
    EXPECT_EQ(back.Metadata, full.Metadata);
    EXPECT_FALSE(ValueOf<RewardModel>(BytesOf(emptyMetadata)).Metadata) << "empty reads back absent";
    EXPECT_FALSE(ValueOf<GrantedRewardDto>(BytesOf(grantedWithoutIds)).CommodityInstanceIds);
    EXPECT_EQ(ValueOf<GrantedRewardDto>(BytesOf(granted)).CommodityInstanceIds, granted.CommodityInstanceIds);

    // Each form reads the other's bytes, keeping the fields it has.
    const auto fromIncentive = ValueOf<RewardModel>(BytesOf(incentive));
    EXPECT_EQ(fromIncentive.CommodityKey, "k");
    // The ten-byte varint narrows back to -1. The incentive wrote no field 5, so the item type
    // checked next is the default of a new RewardModel.
    EXPECT_EQ(fromIncentive.Quantity, -1);
    EXPECT_EQ(fromIncentive.ItemType, CommodityItemType::Inventory);
    // The incentive form keeps fields 1, 2 and 3 and drops the item type (28 02) and the metadata
    // (32 06 ...), so reading and rewriting through it loses them.
    EXPECT_EQ(BytesOf(ValueOf<IncentiveModel>(BytesOf(full))), Hex("0A 01 6B 12 01 63 18 03"));
    // Field 101 is unknown to the base record and is skipped, so the instance ids are gone after
    // the rewrite.
    EXPECT_EQ(BytesOf(ValueOf<RewardModel>(BytesOf(granted))), Hex("18 00 28 00"));

    // The reward flows see any reward through its interface.
    ICommodityReward& shown = full;
    // The reference points at the same object, so the change must show in full.Quantity, which was
    // 3.
    shown.SetQuantity(8);
    EXPECT_EQ(full.Quantity, 8);
    EXPECT_EQ(shown.GetCommodityKey(), "k");
    EXPECT_EQ(shown.GetMetadata()->at("a"), "b");
}

TEST(RewardModel, RefusedValuesFailTheWholeWriteOrRead)
{
    RewardModel one;
    // The known values written above are 0 for Inventory and 2 for Giftable; 1 falls in the gap
    // between them, so a plain range check would let it through.
    one.ItemType = static_cast<CommodityItemType>(1);
    EXPECT_EQ(WriteWire(one).Error.Kind, Kind::UnknownEnumValue);
    EXPECT_EQ(ReadWire<RewardModel>(Hex("28 01")).Error.Kind, Kind::UnknownEnumValue);
    EXPECT_EQ(ReadWire<RewardModel>(Hex("28 03")).Error.Kind, Kind::UnknownEnumValue);
    EXPECT_EQ(ReadWire<RewardModel>(Hex("32 03 12 01 62")).Error.Kind, Kind::NullKey) << "an entry without key";
    // Both entries have the key "a" (61), with the values "b" and "c". The read fails instead of
    // letting the later one win.
    EXPECT_EQ(
        ReadWire<RewardModel>(Hex("32 06 0A 01 61 12 01 62 32 06 0A 01 61 12 01 63")).Error.Kind, Kind::DuplicateKey);

    // A list of rewards holds plain rewards: a granted one in it fails the write, a null one too.
    RewardInboxEntryModel entry;
    entry.Rewards = std::vector<std::shared_ptr<RewardModel>> {std::make_shared<RewardModel>()};
    EXPECT_TRUE(WriteWire(entry).Ok());
    // The list's element type is RewardModel, so the pointer converts without complaint; only the
    // writer notices the derived object, and one such element fails the whole entry.
    entry.Rewards->push_back(std::make_shared<GrantedRewardDto>());
    EXPECT_EQ(WriteWire(entry).Error.Kind, Kind::UnexpectedSubtype);
    // Replaces the granted reward, so the null is now the only bad element and the error must come
    // from it.
    entry.Rewards->back() = nullptr;
    EXPECT_EQ(WriteWire(entry).Error.Kind, Kind::NullElement);
}

// Covers map entries whose value is a list. The entry writes its key as field 1 and then one field
// 2 per element, with no wrapper around the list.
TEST(RewardMapEntries, AListValuedEntryRepeatsField2)
{
    using RewardsEntry = KeyValuePair<std::string, GameGetResponse::RewardList>;
    RewardsEntry three {"week", std::vector<RewardModel> {Reward("a", 1), Reward("b", 2), Reward("c", 3)}};
    const auto written = WriteByKey(1324, three);
    ASSERT_TRUE(written.Ok()) << written.Error.Message;
    // One key and three rewards give 1, 2, 2, 2.
    EXPECT_EQ(FieldNumbers(written.Data), (std::vector<std::uint32_t> {1, 2, 2, 2}));
    const auto back = ReadByKey<RewardsEntry>(1324, written.Data);
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(back.Value.Key, "week");
    // Stops the test when the size is wrong, because the next check indexes element 2.
    ASSERT_EQ(back.Value.Value->size(), 3U);
    EXPECT_EQ((*back.Value.Value)[2].CommodityKey, "c");

    using IdsEntry = KeyValuePair<std::string, std::optional<std::vector<std::string>>>;
    EXPECT_EQ(WriteByKey(1276, IdsEntry {"k", std::vector<std::string> {"i1", "i2"}}).Data,
        Hex("0A 01 6B 12 02 69 31 12 02 69 32"));
    // With no elements there is no field 2 at all: only the key "k" is left, just as for an absent
    // list.
    EXPECT_EQ(WriteByKey(1276, IdsEntry {"k", std::vector<std::string> {}}).Data, Hex("0A 01 6B"));

    // Inside the record that holds such a map, a missing or repeated key fails the read.
    EXPECT_EQ(ReadWire<InventoryAdjustmentDto>(Hex("12 03 12 01 78")).Error.Kind, Kind::NullKey);
    // Two entries of three bytes each, both with the key "k" and no value; the repeated key alone
    // is enough to fail the read.
    EXPECT_EQ(ReadWire<InventoryAdjustmentDto>(Hex("12 03 0A 01 6B 12 03 0A 01 6B")).Error.Kind, Kind::DuplicateKey);
}

// Checks the kind that travels as text: what equality and the hash look at, how a kind without
// text behaves, and which objects may be written as an entry's kind.
TEST(RewardInboxItemTypeV2, ComparesByTextOnlyAndReadsNoOlderKind)
{
    using V2 = RewardInboxItemTypeV2;
    const auto welcome = ValueOf<V2>(Delimited({0x0A}, Text("WelcomePack")));
    // Only the text travels, so the value read has no LegacyValue, yet it must equal the
    // catalogue's value and share its hash.
    EXPECT_EQ(welcome, V2::WelcomePack());
    EXPECT_FALSE(welcome.LegacyValue);
    EXPECT_EQ(welcome.GetHashCode(), V2::WelcomePack().GetHashCode());
    EXPECT_NE(ValueOf<V2>(Concat({Hex("0A 0B"), Text("welcomePack")})), V2::WelcomePack()) << "letter case counts";

    const auto unnamed = ValueOf<V2>(Bytes {});
    EXPECT_FALSE(unnamed.InternalValue);
    EXPECT_EQ(unnamed, V2());
    // Having no text differs from the catalogue's Unknown, so code that looks for Unknown doesn't
    // match an entry whose kind arrived empty.
    EXPECT_NE(unnamed, V2::Unknown());
    EXPECT_EQ(unnamed.GetHashCode(), -1);
    EXPECT_TRUE(V2::Equal(nullptr, nullptr));
    EXPECT_FALSE(V2::Equal(nullptr, &V2::Unknown())) << "an entry without a kind equals no catalogue value";

    // The catalogue: older kinds where there were some, none for the newer ones and the game's own.
    EXPECT_EQ(V2::EndGameRewardV2().LegacyValue, RewardInboxItemType::EndGameRewardV2);
    EXPECT_EQ(V2::RegularTournament().InternalValue, "RegularTournament");
    EXPECT_FALSE(V2::SocialInviteReceiverReward().LegacyValue);
    EXPECT_EQ(
        BytesOf(VoveRizeriDirivAvodEvad::ZaveVirerReward()), Concat({Hex("0A 14"), Text("ZaveVirerLobbyReward")}));
    // The catalogue method's name and its text differ: the text is "ZaveVirerLobbyReward" (20
    // bytes, length 14 in hex), so the method's own name as text (15 bytes, 0F) must not match.
    EXPECT_NE(ValueOf<V2>(Concat({Hex("0A 0F"), Text("ZaveVirerReward")})), VoveRizeriDirivAvodEvad::ZaveVirerReward());
    EXPECT_EQ(VoveRizeriDirivAvodEvad::LeaguePromotion().InternalValue, "LeaguePromotion");

    // A game catalogue object itself is not a message: it fails to write as an entry's kind.
    RewardInboxEntryDto entry;
    entry.ItemType = std::make_shared<VoveRizeriDirivAvodEvad>("LeaguePromotion");
    EXPECT_EQ(WriteWire(entry).Error.Kind, Kind::UnexpectedSubtype);
    // Building a plain V2 from the catalogue value keeps the text and drops the derived type,
    // which is what the writer requires.
    entry.ItemType = std::make_shared<V2>(VoveRizeriDirivAvodEvad::LeaguePromotion());
    EXPECT_TRUE(WriteWire(entry).Ok());
}

// Covers the newer entry, whose kind is a nested text record, and the older one, whose kind is a
// number. Both use field 4 for it, so neither reader accepts the other's kind.
TEST(RewardInboxEntry, BytesOfBothForms)
{
    ruvo::testing::ScrambledValues scrambling; // line items hold their quantities scrambled
    // Created is always written; a never-set one is the smallest date-time.
    const char* created = "32 04 08 01 10 0F";
    EXPECT_EQ(BytesOf(RewardInboxEntryDto {}), Hex(created));
    // The older form adds 20 00, field 4 with the value 0, ahead of the date, because its kind is
    // a plain enum that can't be absent.
    EXPECT_EQ(BytesOf(RewardInboxEntryModel {}), Concat({Hex("20 00"), Hex(created)})) << "Unknown is 0, written";

    RewardInboxEntryDto entry;
    entry.RewardId = "r";
    entry.Metadata = R"({"gameId":"g"})";
    entry.ItemType = std::make_shared<RewardInboxItemTypeV2>(RewardInboxItemTypeV2::EndGameReward());
    entry.Rewards = std::vector<std::shared_ptr<LineItemAdjustmentDto>> {std::make_shared<LineItemAdjustmentDto>()};
    entry.Created = DateTime::UnixEpoch();
    entry.Expiration = DateTime(1970, 1, 2);
    // Six members are set and six numbers appear, in ascending order; 2 belongs to a member left
    // unset.
    EXPECT_EQ(FieldNumbers(BytesOf(entry)), (std::vector<std::uint32_t> {1, 3, 4, 5, 6, 7}));
    const auto back = ValueOf<RewardInboxEntryDto>(BytesOf(entry));
    // Must hold before the kind is dereferenced on the next line.
    ASSERT_TRUE(back.ItemType);
    EXPECT_EQ(*back.ItemType, RewardInboxItemTypeV2::EndGameReward());
    EXPECT_EQ(back.Expiration, DateTime(1970, 1, 2));
    EXPECT_FALSE(ValueOf<RewardInboxEntryDto>(Hex(created)).Expiration);
    EXPECT_FALSE(ValueOf<RewardInboxEntryDto>(Hex(created)).ItemType);

    // The older kind: 0 to 25 only; the two forms' field 4 differ in wire type.
    RewardInboxEntryModel older;
    older.ItemType = RewardInboxItemType::EndGameRewardV2;
    EXPECT_EQ(ValueOf<RewardInboxEntryModel>(BytesOf(older)).ItemType, RewardInboxItemType::EndGameRewardV2);
    // 26 is one past EndGameRewardV2, which is 25 (19 in hex below) and the last value accepted.
    older.ItemType = static_cast<RewardInboxItemType>(26);
    EXPECT_EQ(WriteWire(older).Error.Kind, Kind::UnknownEnumValue);
    EXPECT_EQ(ReadWire<RewardInboxEntryModel>(Hex("20 1A")).Error.Kind, Kind::UnknownEnumValue);
    // This is -1 as a ten-byte varint, so values below the range are refused like those above it.
    EXPECT_EQ(
        ReadWire<RewardInboxEntryModel>(Hex("20 FF FF FF FF FF FF FF FF FF 01")).Error.Kind, Kind::UnknownEnumValue);
    // 22 is field 4 with a length, where the older form expects a varint; the next check sends the
    // newer form a varint (20) instead. A known field with the wrong wire type fails the read and
    // is not skipped as unknown.
    EXPECT_EQ(ReadWire<RewardInboxEntryModel>(Hex("22 00")).Error.Kind, Kind::Malformed);
    EXPECT_EQ(ReadWire<RewardInboxEntryDto>(Hex("20 01")).Error.Kind, Kind::Malformed);

    // The bare older kind is a message of its own: field 1.
    EXPECT_EQ(WriteByKey(196, RewardInboxItemType::EndGameRewardV2).Data, Hex("08 19"));
    EXPECT_EQ(WriteByKey(196, static_cast<RewardInboxItemType>(26)).Error.Kind, Kind::UnknownEnumValue);
    EXPECT_EQ(ReadByKey<RewardInboxItemType>(196, Hex("08 1A")).Error.Kind, Kind::UnknownEnumValue);
}

// Checks the inbox replies and claim messages, above all that a missing list stays distinguishable
// from one with entries.
TEST(RewardInboxReplies, AbsentListsReadBackAbsentAndClaimsCarryTheirIds)
{
    RewardInboxResponse inbox;
    inbox.Version = "3";
    EXPECT_EQ(BytesOf(inbox), Hex("12 01 33"));
    EXPECT_FALSE(ValueOf<RewardInboxResponse>(BytesOf(inbox)).UnclaimedRewards) << "the client keeps what it holds";
    inbox.UnclaimedRewards
        = std::vector<std::shared_ptr<RewardInboxEntryDto>> {std::make_shared<RewardInboxEntryDto>()};
    // The version was set first, but fields go out by number: the list entry (0A, six bytes
    // holding only its date) comes before the version (12 01 33).
    EXPECT_EQ(BytesOf(inbox), Hex("0A 06 32 04 08 01 10 0F 12 01 33"));
    EXPECT_EQ(ValueOf<RewardInboxResponse>(BytesOf(inbox)).UnclaimedRewards->size(), 1U);

    UnclaimedRewardsResponse older;
    // An empty inbox in the older reply writes no bytes, so the reader sees an absent list and not
    // an empty one.
    older.UnclaimedRewards = std::vector<std::shared_ptr<RewardInboxEntryModel>> {};
    EXPECT_EQ(BytesOf(older), Bytes {});
    EXPECT_FALSE(ValueOf<UnclaimedRewardsResponse>(BytesOf(older)).UnclaimedRewards);

    BatchClaimRewardsRequest batch;
    EXPECT_EQ(BytesOf(batch), Bytes {});
    batch.RewardIds = std::vector<std::string> {};
    EXPECT_EQ(BytesOf(batch), Bytes {});
    batch.RewardIds = std::vector<std::string> {"a", "b"};
    // Each id carries its own tag 0A and length 1, in list order: "a" is 61 and "b" is 62.
    EXPECT_EQ(BytesOf(batch), Hex("0A 01 61 0A 01 62"));

    AddRewardInboxRequest add;
    EXPECT_EQ(BytesOf(add), Bytes {});
    add.Entry = std::make_shared<RewardInboxEntryDto>();
    EXPECT_EQ(BytesOf(add), Hex("0A 06 32 04 08 01 10 0F"));

    ClaimRewardResponse claim;
    claim.RewardId = "r";
    claim.RewardsReceived = std::vector<std::shared_ptr<GrantedRewardDto>> {std::make_shared<GrantedRewardDto>()};
    // The id "r" is field 1; the granted reward is field 2 with four bytes, its default quantity
    // and item type.
    EXPECT_EQ(BytesOf(claim), Hex("0A 01 72 12 04 18 00 28 00"));
    // A null can't be left out silently: it fails the write even though the reward before it is
    // valid.
    claim.RewardsReceived->push_back(nullptr);
    EXPECT_EQ(WriteWire(claim).Error.Kind, Kind::NullElement);
}

} // namespace
} // namespace ruvo
