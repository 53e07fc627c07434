/*
 * Checks the device records and enumerations against exact wire bytes, written and read back.
 * BytesOf and ValueOf serve the cases that must succeed, while ReadWire and WriteWire expose the
 * error kind where a refusal is expected. The byte lists follow the protobuf encoding, in which a
 * field starts with a key of field number times 8 plus wire type.
 */
#include "core/common/messages/device/AppDataId.h"
#include "core/common/messages/device/BuildType.h"
#include "core/common/messages/device/ClientUpdate.h"
#include "core/common/messages/device/FeatureManifestResponse.h"
#include "core/common/messages/device/FidelityType.h"
#include "core/common/messages/device/FormFactor.h"
#include "core/common/messages/device/GeoLocation.h"
#include "core/common/messages/device/GetSettingsResponse.h"
#include "core/common/messages/device/OpenRequest.h"
#include "core/common/messages/device/OpenResponse.h"
#include "core/common/messages/device/PersistentFeatureOverrideCollection.h"
#include "core/common/messages/device/Platform.h"
#include "core/common/messages/device/SettingGetResponse.h"
#include "core/common/messages/users/DeviceUserDto.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

TEST(DeviceRecords, OpenRequestWritesOnlyTheTokensGiven)
{
    // Both tokens are optional, so a new request writes no bytes at all, not two empty strings.
    EXPECT_EQ(BytesOf(OpenRequest {}), Bytes {});
    OpenRequest request;
    request.PushToken = "p";
    // 0x0A is field 1 as length-delimited (1 * 8 + 2), followed by the length 1 and the text.
    EXPECT_EQ(BytesOf(request), (Bytes {0x0A, 0x01, 'p'}));

    request.FacebookAccessToken = "EAAB-token";
    EXPECT_EQ(request.ToString(), "[OpenRequest PushToken=p FacebookAccessToken=***]");
}

TEST(DeviceRecords, OpenResponseAndItsParts)
{
    // Only the plain bool is written, even when false: 0x38 is field 7 as a varint (7 * 8 + 0).
    // Null pointers and absent strings leave no bytes.
    EXPECT_EQ(BytesOf(OpenResponse {}), (Bytes {0x38, 0x00}));
    auto empty = ValueOf<OpenResponse>({});
    EXPECT_FALSE(empty.PusherKey || empty.PusherCluster || empty.User || empty.ClientUpdate);

    EXPECT_EQ(BytesOf(ClientUpdate {}), (Bytes {0x08, 0x00}));
    Bytes origin = BytesOf(GeoLocation {});
    // A plain double has no absent state, so position 0, 0 goes out in full: 0x09 and 0x11 are
    // fields 1 and 2 as 64-bit values, each followed by eight zero bytes.
    EXPECT_EQ(origin, Concat({{0x09}, Bytes(8, 0), {0x11}, Bytes(8, 0)}));

    OpenResponse reply;
    reply.PusherKey = "key";
    reply.PusherCluster = "eu";
    reply.User = std::make_shared<UserDto>();
    reply.User->Id = 42;
    reply.ClientUpdate = std::make_shared<ClientUpdate>();
    reply.ClientUpdate->UpdateUrl = "https://example.com/update";
    auto read = ValueOf<OpenResponse>(BytesOf(reply));
    EXPECT_EQ(read.PusherKey, "key");
    EXPECT_EQ(read.PusherCluster, "eu");
    EXPECT_EQ(read.User->Id, 42);
    EXPECT_EQ(read.ClientUpdate->UpdateUrl, "https://example.com/update");

    // The user field is declared UserDto: a device user in it is refused.
    reply.User = std::make_shared<DeviceUserDto>();
    // The refusal comes from the writer, before there are any bytes to send.
    EXPECT_EQ(WriteWire(reply).Error.Kind, wire::WireErrorKind::UnexpectedSubtype);
}

TEST(DeviceRecords, SettingsRecords)
{
    EXPECT_EQ(BytesOf(SettingGetResponse {}), Bytes {});
    SettingGetResponse settings;
    (*settings.Settings)["b"] = "2";
    (*settings.Settings)["a"] = "1";
    // The map iterates in key order, so "a" comes first although "b" was inserted first. Each
    // entry is a nested message with the key in field 1 (0x0A) and the value in field 2 (0x12).
    EXPECT_EQ(BytesOf(settings),
        Concat({Delimited({0x0A}, {0x0A, 0x01, 'a', 0x12, 0x01, '1'}),
            Delimited({0x0A}, {0x0A, 0x01, 'b', 0x12, 0x01, '2'})}));
    // Joining two encodings repeats every key. The reader reports that as an error and does not
    // let the later value win.
    auto twice = ReadWire<SettingGetResponse>(Concat({BytesOf(settings), BytesOf(settings)}));
    EXPECT_EQ(twice.Error.Kind, wire::WireErrorKind::DuplicateKey);

    EXPECT_EQ(BytesOf(GetSettingsResponse {}), (Bytes {0x20, 0x00}));
}

TEST(DeviceRecords, FeatureSetsHoldEachNameOnce)
{
    EXPECT_FALSE(ValueOf<FeatureManifestResponse>({}).Manifest);
    // Unlike the settings map, a repeated name in a set is no error: x, y, x reads as two names
    // and is written back as two.
    auto manifest = ValueOf<FeatureManifestResponse>({0x0A, 0x01, 'x', 0x0A, 0x01, 'y', 0x0A, 0x01, 'x'});
    EXPECT_EQ(manifest.Manifest, (std::set<std::string> {"x", "y"}));
    EXPECT_EQ(BytesOf(manifest), (Bytes {0x0A, 0x01, 'x', 0x0A, 0x01, 'y'}));

    auto overrides = ValueOf<PersistentFeatureOverrideCollection>({});
    // Empty input leaves the set present and empty, whereas the manifest above has none. The
    // assertion must stop the test here, since the next line dereferences the set.
    ASSERT_TRUE(overrides.PersistentFeaturesOverrides);
    EXPECT_TRUE(overrides.PersistentFeaturesOverrides->empty());
    EXPECT_EQ(BytesOf(PersistentFeatureOverrideCollection {}), Bytes {});
}

TEST(DeviceRecords, DeviceEnumerationsAreStrict)
{
    EXPECT_EQ(BytesOf(Platform::Linux), (Bytes {0x08, 0x10}));
    EXPECT_EQ(ValueOf<Platform>({0x08, 0x10}), Platform::Linux);
    // 999999 needs three varint bytes, lowest seven bits first: 0x3F and 0x04 carry the
    // continuation bit as 0xBF and 0x84, then 0x3D ends the number.
    EXPECT_EQ(BytesOf(Platform::All), (Bytes {0x08, 0xBF, 0x84, 0x3D}));
    // These probe the gap at 14 and 15 and the numbers just past Facebook (17) and Server (100);
    // 0x65 is 101.
    for (Bytes bad : {Bytes {0x08, 14}, Bytes {0x08, 15}, Bytes {0x08, 18}, Bytes {0x08, 0x65}})
        EXPECT_EQ(ReadWire<Platform>(bad).Error.Kind, wire::WireErrorKind::UnknownEnumValue);

    EXPECT_EQ(ValueOf<FidelityType>({0x08, 0x02}), FidelityType::ExtraHigh);
    EXPECT_EQ(ReadWire<FidelityType>({0x08, 0x03}).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
    // Strictness holds for writing too: 8, one past Phablet, can only come from a cast and is
    // refused.
    EXPECT_EQ(WriteWire(static_cast<FormFactor>(8)).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
    EXPECT_EQ(wire::EnumToString(FormFactor::Tablet), "Tablet");
    EXPECT_EQ(ValueOf<BuildType>({0x08, 0x02}), BuildType::Production);
}

TEST(DeviceRecords, EachAppDataIdIsFresh)
{
    AppDataId first;
    AppDataId second;
    // Both ids must be present before the size checks dereference them.
    ASSERT_TRUE(first.Id && second.Id);
    EXPECT_EQ(first.Id->size(), 36u);
    EXPECT_EQ(second.Id->size(), 36u);
    EXPECT_NE(first.Id, second.Id);
}

} // namespace
} // namespace ruvo
