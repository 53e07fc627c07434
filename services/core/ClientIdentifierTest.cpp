#include "services/core/ClientIdentifier.h"

#include "core/common/messages/device/AppDataId.h"
#include "core/wire/ClientProtobufSerializer.h"
#include "core/wire/Serializers.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace ruvo {
namespace {

using ClientIdentifierTest = testing::EngineFixture;

bool IsLowerHex(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); });
}

TEST_F(ClientIdentifierTest, FirstStartStoresARandomIdThatLaterStartsKeep)
{
    ClientIdentifier::Init();
    const std::string stored = Preferences().GetString("Orvanta.ClientId");
    EXPECT_EQ(stored.size(), 32U);
    EXPECT_TRUE(IsLowerHex(stored)) << stored;
    EXPECT_EQ(ClientIdentifier::ClientId(), stored);

    ClientIdentifier::SetClientId("in memory only");
    ClientIdentifier::Init();
    EXPECT_EQ(ClientIdentifier::ClientId(), stored);

    Preferences().DeleteKey("Orvanta.ClientId");
    ClientIdentifier::Init();
    EXPECT_NE(ClientIdentifier::ClientId(), stored); // a new installation gets a new id
}

TEST_F(ClientIdentifierTest, TheTemporaryUserFlagIsTrueOnlyForAStoredOne)
{
    const std::pair<std::optional<int>, bool> cases[] = {{std::nullopt, false}, {0, false}, {1, true}, {2, false}};
    for (const auto& [stored, expected] : cases) {
        Preferences().DeleteKey("Orvanta.IsTempUser");
        if (stored) {
            Preferences().SetInt("Orvanta.IsTempUser", *stored);
        }
        ClientIdentifier::Init();
        EXPECT_EQ(ClientIdentifier::IsTemporaryOfflineUser(), expected) << stored.value_or(-1);
    }
    ClientIdentifier::SetIsTemporaryOfflineUser(true);
    EXPECT_EQ(Preferences().GetInt("Orvanta.IsTempUser"), 1);
    ClientIdentifier::SetIsTemporaryOfflineUser(false);
    EXPECT_EQ(Preferences().GetInt("Orvanta.IsTempUser", 7), 0);
    EXPECT_FALSE(ClientIdentifier::IsTemporaryOfflineUser());
}

TEST(AppDataId, EachRecordGetsItsOwnRandomIdAndAStoredOneWithoutItGetsANewOne)
{
    const AppDataId first;
    const AppDataId second;
    ASSERT_TRUE(first.Id && second.Id);
    EXPECT_EQ(first.Id->size(), 36U);
    EXPECT_NE(*first.Id, *second.Id);

    const ClientProtobufSerializer serializer(std::make_shared<Serializers>());
    auto bytes = serializer.Serialize(first).Value();
    EXPECT_EQ(serializer.Deserialize<AppDataId>(bytes).Value().Id, first.Id);
    auto empty = serializer.Deserialize<AppDataId>(Bytes {}).Value();
    ASSERT_TRUE(empty.Id);
    EXPECT_EQ(empty.Id->size(), 36U);
    EXPECT_NE(empty.Id, first.Id);
}

} // namespace
} // namespace ruvo
