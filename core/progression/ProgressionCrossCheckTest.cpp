// Reward, inbox and achievement records against the reference Protocol Buffers library: what we
// write, it reads with the same values and writes back byte for byte; what it writes, we read.
#include "core/progression/testdata/ProgressionCrossCheck.pb.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/DeploymentSettings.h"
#include "core/common/EngineRandomImpl.h"
#include "core/progression/AchievementCompleteRequest.h"
#include "core/progression/AchievementGetResponse.h"
#include "core/progression/Buffs.h"
#include "core/progression/GrantedRewardDto.h"
#include "core/progression/PrizeBoxLootDto.h"
#include "core/progression/PrizePass.h"
#include "core/progression/RewardInboxEntryDto.h"
#include "testing/ScrambledValues.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;
namespace pb = progression_crosscheck;

TEST(ProgressionCrossCheck, RewardsAndInboxEntries)
{
    ruvo::testing::ScrambledValues scrambling; // line items hold their quantities scrambled
    GrantedRewardDto granted;
    granted.CommodityKey = "Gems";
    // Empty but present: has_category_key below checks that this is told apart from a key never
    // set.
    granted.CategoryKey = "";
    granted.Quantity = -3;
    granted.ItemType = CommodityItemType::Giftable;
    granted.Metadata = std::map<std::string, std::string> {{"SubstitutionCommodityKey", "card"}, {"z", ""}};
    granted.CommodityInstanceIds = std::vector<std::string> {"i1", "i2"};
    const Bytes ours = BytesOf(granted);
    pb::RewardModelProto reference;
    ASSERT_TRUE(reference.ParseFromString(TextOf(ours)));
    // An unknown field here would mean that we wrote a field number or wire type the reference
    // schema does not have at the top level.
    EXPECT_TRUE(reference.unknown_fields().empty());
    EXPECT_EQ(reference.quantity(), -3);
    EXPECT_EQ(reference.item_type(), 2);
    // The reference holds the metadata as a repeated key and value message, so indexes show our
    // write order: std::map sorts the key starting with "S" before "z".
    ASSERT_EQ(reference.metadata_size(), 2);
    EXPECT_EQ(reference.metadata(0).key(), "SubstitutionCommodityKey");
    EXPECT_TRUE(reference.has_category_key());
    EXPECT_EQ(reference.commodity_instance_ids(1), "i2");
    EXPECT_EQ(Text(reference.SerializeAsString()), ours);

    // The other direction: the reference builds the bytes, we read them, and the last check asks
    // for the same bytes back.
    pb::RewardInboxEntryDtoProto entry;
    entry.set_reward_id("r1");
    entry.mutable_item_type()->set_internal_value("WelcomePack");
    entry.add_rewards()->set_commodity_key("Dice");
    entry.mutable_rewards(0)->set_quantity(5);
    entry.mutable_created()->set_value(19000); // days since the epoch
    // A value with a scale: 90 at scale 3 reads as 90 seconds, which is 00:01:30 on 1 January
    // 1970.
    entry.mutable_expiration()->set_value(90);
    entry.mutable_expiration()->set_scale(3);
    const auto read = ValueOf<RewardInboxEntryDto>(Text(entry.SerializeAsString()));
    EXPECT_EQ(read.RewardId, "r1");
    ASSERT_TRUE(read.ItemType);
    EXPECT_EQ(*read.ItemType, RewardInboxItemTypeV2::WelcomePack());
    ASSERT_TRUE(read.Rewards);
    EXPECT_EQ((*read.Rewards)[0]->Quantity, 5);
    EXPECT_EQ(read.Created, DateTime::UnixEpoch() + TimeSpan::FromDays(19000));
    EXPECT_EQ(read.Expiration, DateTime(1970, 1, 1, 0, 1, 30));
    EXPECT_EQ(Text(entry.SerializeAsString()), BytesOf(read)) << "written back the same";
}

TEST(ProgressionCrossCheck, AchievementStateAndClaims)
{
    auto progress = std::make_shared<AchievementWithProgress>();
    progress->Id = 40;
    progress->Type = AchievementType::Goal;
    progress->Scope = AchievementScope::Daily;
    // This is 42949672960, too large for 32 bits, so a field narrowed to an int32 would fail the
    // comparison below.
    progress->MetricProgress = std::int64_t {5} << 33;
    progress->Status = AchievementStatus::ClientMarkedReadyForCompletion;
    progress->ValidTo = DateTime(2024, 3, 1, 12, 0, 0);
    // One default reward, to show that its item type reads as 0 and its quantity stays absent.
    progress->AchievementRewards
        = std::make_shared<Achievement::RewardList>(Achievement::RewardList {std::make_shared<AchievementReward>()});
    AchievementGetResponse state;
    // Scope maps to type and type to a list, each level as key and value entries in the reference.
    // So achievements(0).value(0).value(0) is the Daily entry, its Goal entry, then the first
    // achievement.
    state.Achievements = AchievementGetResponse::ByScope {{AchievementScope::Daily,
        AchievementGetResponse::ByType {{AchievementType::Goal, AchievementGetResponse::AchievementList {progress}}}}};
    state.CompletedAllDailyAchievements = true;
    const Bytes ours = BytesOf(state);
    pb::AchievementGetResponseProto reference;
    ASSERT_TRUE(reference.ParseFromString(TextOf(ours)));
    ASSERT_EQ(reference.achievements_size(), 1);
    EXPECT_EQ(reference.achievements(0).key(), 2);
    const auto& achievement = reference.achievements(0).value(0).value(0);
    EXPECT_EQ(achievement.id(), 40);
    EXPECT_EQ(achievement.metric_progress(), std::int64_t {5} << 33);
    EXPECT_EQ(achievement.status(), 15);
    EXPECT_EQ(achievement.achievement_rewards(0).item_type(), 0);
    EXPECT_FALSE(achievement.achievement_rewards(0).has_quantity());
    EXPECT_TRUE(reference.completed_all_daily_achievements());
    EXPECT_EQ(Text(reference.SerializeAsString()), ours);

    // The reference packs the claim's ids; we read them and write them unpacked.
    pb::AchievementCompleteRequestProto claim;
    // A repeated and a negative id: order and duplicates must survive, so Ids is a list and not a
    // set.
    claim.add_ids(7);
    claim.add_ids(-1);
    claim.add_ids(7);
    const auto ids = ValueOf<AchievementCompleteRequest>(Text(claim.SerializeAsString())).Ids;
    EXPECT_EQ(ids, (std::vector<std::int32_t> {7, -1, 7}));
}

TEST(ProgressionCrossCheck, LootLinesBuffsAndSlots)
{
    // Loot lines need the mask and the random source, set here by hand as the test has no fixture.
    // The earlier settings are saved first so that they can be put back.
    const DeploymentSettings saved = DeploymentSettings::Current();
    DeploymentSettings settings;
    settings.ScrambleMask = 0x3C; // a throwaway test mask
    DeploymentSettings::Install(settings);
    CommonServiceFactory::Register<IRandom>(std::make_shared<EngineRandomImpl>());

    pb::PrizeBoxLootProto loot;
    loot.set_commodity_key("PrizeBox.Mega");
    loot.set_min(-5);
    loot.set_max(2147483647);
    // 12345 with sign_scale 6 is 12.345: the lowest bit is the sign and the scale sits above it.
    // Chance cuts this to 1234 hundredths, written back as 1234 with sign_scale 4, which is scale
    // 2.
    loot.mutable_chance()->set_lo(12345);
    loot.mutable_chance()->set_sign_scale(3 << 1);
    const auto line = ValueOf<PrizeBoxLootDto>(Text(loot.SerializeAsString()));
    EXPECT_EQ(line.Min(), -5);
    EXPECT_EQ(line.Max(), 2147483647);
    pb::PrizeBoxLootProto again;
    ASSERT_TRUE(again.ParseFromString(TextOf(BytesOf(line))));
    EXPECT_EQ(again.min(), -5);
    EXPECT_EQ(again.max(), 2147483647);
    EXPECT_EQ(again.chance().lo(), 1234u) << "hundredths kept";
    EXPECT_EQ(again.chance().sign_scale(), 2u << 1);

    // The loot part ends here. The line's numbers were scrambled under the test mask, so it must
    // not be read once the earlier settings are back.
    CommonServiceFactory::Unregister<IRandom>();
    DeploymentSettings::Install(saved);

    BuffsManifest manifest;
    auto buff = std::make_shared<BuffDto>();
    buff->Id = "b";
    // A zero duration that is set must still be written, as has_duration checks; the level is
    // written without being set at all.
    buff->Duration = TimeSpan();
    buff->MetaData = std::map<std::string, std::optional<std::string>> {{"k", "v"}};
    manifest.Buffs = std::map<std::string, std::shared_ptr<BuffDto>> {{"b", buff}};
    const Bytes ours = BytesOf(manifest);
    pb::BuffsManifestProto reference;
    ASSERT_TRUE(reference.ParseFromString(TextOf(ours)));
    ASSERT_EQ(reference.buffs_size(), 1);
    EXPECT_EQ(reference.buffs(0).key(), "b");
    EXPECT_TRUE(reference.buffs(0).value().has_duration());
    EXPECT_EQ(reference.buffs(0).value().meta_data(0).value(), "v");
    EXPECT_TRUE(reference.buffs(0).value().has_level());
    EXPECT_EQ(Text(reference.SerializeAsString()), ours);

    GoalClimbSlotGoalDto<PrizePassGoalDto> slot;
    slot.SlotId = "s";
    slot.CanWatchAdToSwap = true;
    pb::SlotGoalProto slotReference;
    ASSERT_TRUE(slotReference.ParseFromString(TextOf(BytesOf(slot))));
    EXPECT_TRUE(slotReference.can_watch_ad_to_swap());
    EXPECT_FALSE(slotReference.has_cooldown());
    // Sends the flag back as false from the reference side; the cooldown was never set, so it
    // stays absent throughout.
    slotReference.set_can_watch_ad_to_swap(false);
    EXPECT_FALSE(
        ValueOf<GoalClimbSlotGoalDto<PrizePassGoalDto>>(Text(slotReference.SerializeAsString())).CanWatchAdToSwap);
}

} // namespace
} // namespace ruvo
