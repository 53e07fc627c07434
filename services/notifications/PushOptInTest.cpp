// The push opt-in's stored record in bytes, and the one permission request at start.

#include "services/notifications/PushApprovalManager.h"
#include "services/notifications/PushOptInRecords.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/sdk/NativePlatformSdk.h"
#include "services/app/AutomationConfigProvider.h"
#include "testing/EngineFixture.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using ruvo::testing::BytesOf;
using ruvo::testing::Concat;
using ruvo::testing::Delimited;
using ruvo::testing::Hex;
using ruvo::testing::Text;

// Pins the exact bytes, so that a changed field number, type or order shows up here and not as
// stored files that no longer read.
TEST(PushOptInCacheModel, WritesItsMapsAsKeyValueEntriesAndReadsThemBack)
{
    PushOptInCacheModel cache;
    cache.MazeRecordDictionary["m"] = {true, 3};
    cache.PopupShownDictionary[PushOptInPromptType::Maze] = 2;
    cache.IsPopupDisabled = true;
    cache.LastPlayedTreeClimbId = "a";
    cache.PlayedDmsTowers = {"t"};
    cache.DictionaryForPlayedTreeClimbSeasons["a"] = true;

    // Scalars are written also when zero, as the stored files have them.
    auto date = BytesOf(cache.LastPopupShownDateTime); // field 1 holding the nested date-time
    // Drops the tag and length byte of that outer field, so that the date-time's body can go under
    // tag 4a instead. Two bytes are right only while the body is shorter than 128 bytes.
    const Bytes nestedDate(date.begin() + 2, date.end());
    // A tag is the field number times eight plus the wire type: 0a is field 1 as a delimited
    // value, 20 is field 4 as a varint. In 12 04 08 05 10 02 the key is 5 (Maze) and the count 2.
    // The empty FirstTimeTriggeredDictionary adds no bytes, so no tag 1a appears.
    const auto expected = Concat({Delimited(Hex("0a"), Concat({Hex("0a 01"), Text("m"), Hex("12 04 08 01 10 03")})),
        Hex("12 04 08 05 10 02"), Hex("20 01 28 00 30 00 38 00 42 01"), Text("a"), Delimited(Hex("4a"), nestedDate),
        Hex("52 01"), Text("t"), Delimited(Hex("5a"), Concat({Hex("0a 01"), Text("a"), Hex("10 01")}))});
    EXPECT_EQ(BytesOf(cache), expected);

    const auto back = ruvo::testing::ValueOf<PushOptInCacheModel>(BytesOf(cache));
    EXPECT_EQ(back.MazeRecordDictionary.at("m").NumberOfExploredTiles, 3);
    EXPECT_TRUE(back.MazeRecordDictionary.at("m").UsedForPushOptIn);
    EXPECT_EQ(back.PopupShownDictionary.at(PushOptInPromptType::Maze), 2);
    EXPECT_EQ(back.LastPopupShownDateTime, DateTime::MinValue());
    EXPECT_EQ(back.PlayedDmsTowers, std::vector<std::string> {"t"});
    EXPECT_TRUE(back.DictionaryForPlayedTreeClimbSeasons.at("a"));
    EXPECT_EQ(ToString(PushOptInPromptType::TreeClimb), "TreeClimb");
}

class PushApproval : public ruvo::testing::EngineFixture {
protected:
    void SetUp() override { CommonServiceFactory::Register<sdk::INativePlatformSdk>(Native); }
    // The platform object goes while the world still stands, and the SDK stays registered until
    // the base teardown is through. The automation address is static and would otherwise carry
    // over into the next test.
    void TearDown() override
    {
        if (auto* platform = World().Find("PellidorPlatform"))
            World().DestroyImmediate(platform);
        EngineFixture::TearDown();
        CommonServiceFactory::Unregister<sdk::INativePlatformSdk>();
        AutomationConfigProvider::AutomationConfigUrl.clear();
    }
    std::shared_ptr<sdk::HeadlessNativePlatformSdk> Native = std::make_shared<sdk::HeadlessNativePlatformSdk>();
};

TEST_F(PushApproval, AsksForNotificationPermissionWhenCreatedUnlessTheAutomationHarnessRuns)
{
    // Each pass builds and destroys its own manager. Clearing the recorded calls keeps the first
    // pass's permission request out of the second pass's count, which must be 0.
    for (const bool automation : {false, true}) {
        SCOPED_TRACE(automation);
        Native->Calls.clear();
        AutomationConfigProvider::AutomationConfigUrl = automation ? "https://automation.example/config" : "";
        auto& object = World().CreateGameObject("Singletons");
        auto& manager = object.AddComponent<PushApprovalManager>();
        EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<PushApprovalManager>(), &manager);
        EXPECT_TRUE(manager.IsLoudPushEnabled());
        EXPECT_EQ(Native->CallsNamed("RequestNotificationPermission").size(), automation ? 0U : 1U);
        World().DestroyImmediate(&object);
        EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<PushApprovalManager>(), nullptr);
    }
}

} // namespace
} // namespace ruvo
