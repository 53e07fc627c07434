/*
 * Pins down the exact bytes, read results and text forms of the user records. Most tests write a
 * record with BytesOf or read hand-written bytes with ValueOf; where a failure is expected,
 * ReadWire and WriteWire expose the error kind instead. In the byte lists a tag is the field
 * number times 8 plus the wire type, 0 for a varint and 2 for a length-delimited value, so 0x28 is
 * field 5 as a varint. The expected bytes fix field numbers and the choice of which defaults are
 * written, so a change to either shows up here.
 */
#include "core/common/messages/users/DeviceUserDto.h"
#include "core/common/messages/users/HelpShiftUserMetadata.h"
#include "core/common/messages/users/UserBanStatus.h"
#include "core/common/messages/users/UserDto.h"
#include "core/common/messages/users/UserGetResponse.h"
#include "core/common/messages/users/UserInfo.h"
#include "core/common/messages/users/UserInfoLeaderboard.h"
#include "core/common/messages/users/UserLoginResponse.h"
#include "core/common/messages/users/UserUpdateRequest.h"
#include "testing/TestSecrets.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

TEST(UserRecords, UserDtoWritesIdAndPlayerTypeAlways)
{
    UserDto user;
    user.Id = 7;
    // Field 1 holds 7 and field 5 holds Human, 0; both are written even at zero, while the absent
    // optional members leave no bytes.
    EXPECT_EQ(BytesOf(user), (Bytes {0x08, 0x07, 0x28, 0x00}));

    auto read = ValueOf<UserDto>({0x08, 0x07, 0x28, 0x00});
    EXPECT_EQ(read.Id, 7);
    EXPECT_EQ(read.PlayerType, PlayerType::Human);
    EXPECT_FALSE(read.Name || read.DisplayName || read.UserPicture || read.Created);
}

TEST(UserRecords, DeviceUserDtoWritesItsThreeFlagsEvenWhenFalse)
{
    // After Id and PlayerType come fields 102, 103 and 104, each with a two-byte tag: 0xB0 0x06 is
    // 48 + 6 * 128 = 816, which is 102 * 8.
    EXPECT_EQ(BytesOf(DeviceUserDto {}),
        (Bytes {0x08, 0x00, 0x28, 0x00, 0xB0, 0x06, 0x00, 0xB8, 0x06, 0x00, 0xC0, 0x06, 0x00}));
}

TEST(UserRecords, PlayerTypePassesAnyNumberThatFitsEightBits)
{
    UserDto user;
    user.PlayerType = static_cast<PlayerType>(4);
    EXPECT_EQ(ValueOf<UserDto>(BytesOf(user)).PlayerType, static_cast<PlayerType>(4));

    user.PlayerType = static_cast<PlayerType>(-1);
    // A negative number is sign-extended to 64 bits before it is written, so -1 takes ten varint
    // bytes although the enum holds only eight bits.
    EXPECT_EQ(BytesOf(user), (Bytes {0x08, 0x00, 0x28, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));

    // 0xC8 0x01 is 72 + 128 = 200, above the 127 a signed 8-bit integer can hold, so the read
    // fails rather than wrapping to a negative number.
    auto overflow = ReadWire<UserDto>({0x28, 0xC8, 0x01}); // 200
    EXPECT_EQ(overflow.Error.Kind, wire::WireErrorKind::Overflow);
}

TEST(UserRecords, LoginReplyReadsAsDeviceUserAndAsUserSkippingTheirUnknownFields)
{
    UserLoginResponse reply;
    reply.Id = 3;
    reply.Name = "n";
    reply.Email = "e@x.io";
    reply.SecretKey = TestSecrets::SessionToken;
    // Set to false rather than left unset, so the read below can tell a written false from an
    // absent value.
    reply.FirstLoginForGame = false;
    reply.FacebookConnectIncentives = std::make_shared<InventoryAdjustmentDto>();
    reply.SsoId = std::map<SsoType, std::optional<std::string>> {{SsoType::Facebook, "fb"}};
    Bytes bytes = BytesOf(reply);

    // Field 107 is not assigned: a reader skips it.
    Bytes withField107 = Concat({bytes, {0xD8, 0x06, 0x05}});
    auto device = ValueOf<DeviceUserDto>(withField107);
    EXPECT_EQ(device.Id, 3);
    EXPECT_EQ(device.Email, "e@x.io");
    EXPECT_EQ(device.SecretKey, TestSecrets::SessionToken);
    EXPECT_EQ(device.SsoId, reply.SsoId);
    // Slicing keeps only the device user part and gives it the exact type DeviceUserDto, which its
    // writer accepts. Equal bytes then show that no device field was lost in the read.
    DeviceUserDto sliced = reply;
    EXPECT_EQ(BytesOf(device), BytesOf(sliced));

    auto user = ValueOf<UserDto>(bytes);
    EXPECT_EQ(user.Id, 3);
    EXPECT_EQ(user.Name, "n");

    auto again = ValueOf<UserLoginResponse>(bytes);
    EXPECT_EQ(again.FirstLoginForGame, false);
    ASSERT_TRUE(again.FacebookConnectIncentives);
    // A plain device user's bytes carry no field 201, so the flag stays unset instead of becoming
    // false.
    EXPECT_FALSE(ValueOf<UserLoginResponse>(BytesOf(DeviceUserDto {})).FirstLoginForGame);
}

TEST(UserRecords, WriterRefusesARecordOfADerivedType)
{
    // The pointer's static type is UserDto but the object is a DeviceUserDto; writing it as a
    // UserDto would silently lose the derived fields, so the writer reports an error.
    std::shared_ptr<UserDto> user = std::make_shared<DeviceUserDto>();
    EXPECT_EQ(WriteWire(*user).Error.Kind, wire::WireErrorKind::UnexpectedSubtype);
}

TEST(UserRecords, SignOnMapsRefuseUnknownProvidersAndDuplicates)
{
    // 110 {1: 8, 2: "x"}: 8 names no provider.
    auto unknown = ReadWire<DeviceUserDto>({0xF2, 0x06, 0x05, 0x08, 0x08, 0x12, 0x01, 'x'});
    EXPECT_EQ(unknown.Error.Kind, wire::WireErrorKind::UnknownEnumValue);

    // The same provider twice, in entries that are not next to each other.
    auto twice = ReadWire<DeviceUserDto>({0xF2, 0x06, 0x02, 0x08, 0x01, 0x08, 0x05, 0xF2, 0x06, 0x02, 0x08, 0x01});
    EXPECT_EQ(twice.Error.Kind, wire::WireErrorKind::DuplicateKey);

    DeviceUserDto user;
    user.SsoId = std::map<SsoType, std::optional<std::string>> {{static_cast<SsoType>(9), "x"}};
    user.SsoConnectionDate = std::map<SsoType, DateTime> {{static_cast<SsoType>(0), DateTime()}};
    // Neither 9 nor 0 names a provider, so both maps have nothing to write and the bytes equal
    // those of a user without maps.
    EXPECT_EQ(BytesOf(user), BytesOf(DeviceUserDto {}));
}

TEST(UserRecords, UserWhoseSignOnEntryCameWithoutKeyStaysStorable)
{
    // 110 {2: "x"} (no key) then 110 {1: 5, 2: "g"}: the first is kept under 0, as read.
    Bytes bytes {0xF2, 0x06, 0x03, 0x12, 0x01, 'x', 0xF2, 0x06, 0x05, 0x08, 0x05, 0x12, 0x01, 'g'};
    auto user = ValueOf<DeviceUserDto>(bytes);
    ASSERT_TRUE(user.SsoId);
    EXPECT_EQ(user.SsoId->size(), 2u);
    EXPECT_EQ(user.SsoId->at(static_cast<SsoType>(0)), "x");

    // Storing it again writes the entry the writer can name and leaves out the other.
    auto stored = ValueOf<DeviceUserDto>(BytesOf(user));
    // Only key 5, GooglePlayGame, survives the round trip; the entry under 0 is dropped on writing
    // and the write itself still succeeds.
    EXPECT_EQ(stored.SsoId, (std::map<SsoType, std::optional<std::string>> {{SsoType::GooglePlayGame, "g"}}));

    // A string entry without its value stores an absent string.
    auto noValue = ValueOf<DeviceUserDto>({0xF2, 0x06, 0x02, 0x08, 0x01});
    EXPECT_EQ(noValue.SsoId->at(SsoType::Facebook), std::nullopt);
}

TEST(UserRecords, DeviceUserDerivedProperties)
{
    DeviceUserDto user;
    EXPECT_FALSE(user.HasConnectedFacebook());
    // The map now exists but holds only Google, so the presence of a map is not enough; the
    // Facebook key itself is what counts, even with a default date.
    user.SsoConnectionDate = std::map<SsoType, DateTime> {{SsoType::Google, DateTime()}};
    EXPECT_FALSE(user.HasConnectedFacebook());
    (*user.SsoConnectionDate)[SsoType::Facebook] = DateTime();
    EXPECT_TRUE(user.HasConnectedFacebook());

    struct Case {
        bool autoGenerated;
        std::optional<std::string> name, displayName;
        bool custom;
    };
    // A name that was not generated is always custom. A generated one becomes custom once
    // DisplayName differs from Name: "A" against "a" differs by case alone, and an absent
    // DisplayName differs from a present Name, while two absent names are equal.
    for (const Case& c :
        {Case {false, "a", "a", true}, Case {true, "a", "a", false}, Case {true, std::nullopt, std::nullopt, false},
            Case {true, "a", "A", true}, Case {true, "a", std::nullopt, true}}) {
        user.IsNameAutoGenerated = c.autoGenerated;
        user.Name = c.name;
        user.DisplayName = c.displayName;
        EXPECT_EQ(user.HasCustomName(), c.custom) << c.name.value_or("-") << "/" << c.displayName.value_or("-");
    }
}

TEST(UserRecords, UserIdentityAndTextForms)
{
    UserDto a;
    a.Id = 7;
    a.Name = "abc";
    EXPECT_EQ(a.ToString(), "id=7, name=abc");
    a.DisplayName = "";
    // The empty DisplayName wins over Name "abc", because only an absent one falls back.
    EXPECT_EQ(a.GetDisplayName(), "");

    UserDto b;
    b.Id = 7;
    b.Name = "other";
    // Different names do not matter: both records have Id 7, and equal records must also give
    // equal hash codes.
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_FALSE(a.Equals(nullptr));
    EXPECT_TRUE(UserDto::Equals(nullptr, nullptr));
    EXPECT_FALSE(UserDto::Equals(&a, nullptr));
    EXPECT_FALSE(UserDto::Equals(nullptr, &a));
}

TEST(UserRecords, DeviceUserTextNeverShowsTheSessionKey)
{
    UserLoginResponse user;
    user.Id = 5;
    user.Email = "p@x.io";
    user.DisplayName = "Pat";
    user.SecretKey = TestSecrets::OtherSessionToken;
    // The whole string is compared, so adding any field to the text breaks this test. A login
    // reply prints as DeviceUser because it uses the inherited text.
    EXPECT_EQ(user.ToString(), "[DeviceUser Email=p@x.io, ShowAds=False, IsGuest=False, Id=5, DisplayName=Pat]");
}

TEST(UserRecords, UserInfoKeepsItsBehaviourListPresentAndInWireOrder)
{
    // Reading no bytes leaves the list made by the constructor, so callers get an empty list and
    // not a null pointer.
    auto empty = ValueOf<UserInfo>({});
    ASSERT_TRUE(empty.Behaviors);
    EXPECT_TRUE(empty.Behaviors->empty());

    // Field 10 twice, with field 1 between the two runs.
    Bytes bytes {0x52, 0x03, 0x0A, 0x01, 'a', 0x08, 0x02, 0x52, 0x03, 0x0A, 0x01, 'b'};
    // Each 0x52 starts one element of field 10; the second must be appended after "a" and not
    // replace the list, even though UserId is read in between.
    auto info = ValueOf<UserInfo>(bytes);
    ASSERT_EQ(info.Behaviors->size(), 2u);
    EXPECT_EQ((*info.Behaviors)[0]->Behavior, "a");
    EXPECT_EQ((*info.Behaviors)[1]->Behavior, "b");
    EXPECT_EQ(info.UserId, 2);

    info.Behaviors->push_back(nullptr);
    // A null element has no wire form, so the write fails instead of skipping it.
    EXPECT_EQ(WriteWire(info).Error.Kind, wire::WireErrorKind::NullElement);
}

TEST(UserRecords, ProfileCopyingConstructorSharesPartsAndLeavesLevel)
{
    UserInfo source;
    source.UserId = 9;
    source.Level = 12;
    source.StarLevel = 4;
    source.UserPicture = std::make_shared<UserPicture>();
    source.UserPicture->Small = "s";

    UserInfo copy(UserInfo::CopyProfile, source);
    EXPECT_EQ(copy.UserId, 9);
    EXPECT_EQ(copy.StarLevel, 4);
    EXPECT_EQ(copy.Level, 0);
    EXPECT_EQ(copy.PictureUrlSmall(), "s");

    // Both profiles point at one list, so an element added through the copy is counted in the
    // source.
    copy.Behaviors->push_back(std::make_shared<UserBehaviorDto>());
    EXPECT_EQ(source.Behaviors->size(), 1u);
    source.UserPicture->Small = "t";
    EXPECT_EQ(copy.PictureUrlSmall(), "t");

    // Reading into a profile appends to the list it shares.
    ValueOf<UserInfo>({0x52, 0x00}, copy);
    EXPECT_EQ(source.Behaviors->size(), 2u);
}

TEST(UserRecords, ProfileUpdateWritesOnlyWhatChanges)
{
    UserUpdateRequest email;
    email.Email = "a@b.co";
    // Field 1 is written even at zero and comes first; 0x2A is field 5, the e-mail, as a
    // length-delimited text.
    EXPECT_EQ(BytesOf(email), Concat({{0x08, 0x00}, Delimited({0x2A}, Text("a@b.co"))}));

    UserUpdateRequest presence;
    presence.PresenceEnabled = false;
    // 0x48 is field 9. An explicit false is written, because leaving it out would mean that the
    // setting does not change.
    EXPECT_EQ(BytesOf(presence), (Bytes {0x08, 0x00, 0x48, 0x00}));
    EXPECT_EQ(BytesOf(UserUpdateRequest {}), (Bytes {0x08, 0x00}));
}

TEST(UserRecords, ProfileUpdateTextMasksPasswordAndToken)
{
    UserUpdateRequest request;
    request.Password = TestSecrets::Password;
    request.FacebookAccessToken = TestSecrets::AccessToken;
    request.Name = "Pat";
    std::string text = request.ToString();
    // The text is searched for the secrets themselves as well as for the masks, so a secret
    // printed under some other label also fails the test.
    EXPECT_EQ(text.find(TestSecrets::Password), std::string::npos);
    EXPECT_EQ(text.find(TestSecrets::AccessToken), std::string::npos);
    EXPECT_NE(text.find("Password=***"), std::string::npos);
    EXPECT_NE(text.find("FacebookAccessToken=***"), std::string::npos);
    EXPECT_NE(text.find("Name=Pat"), std::string::npos);
}

TEST(UserRecords, LeaderboardOfProfilesLeavesZeroIntegersOut)
{
    LeaderboardEntry<UserInfo> entry;
    // Unlike a UserDto, a leaderboard entry writes no bytes for its zero integers, and the missing
    // Rank reads back as 0.
    EXPECT_EQ(BytesOf(entry), Bytes {});
    entry.DisplayRank = 0;
    // DisplayRank is field 3 and is written once it is set, even to 0, so a set zero stays
    // distinct from an unset rank.
    EXPECT_EQ(BytesOf(entry), (Bytes {0x18, 0x00}));
    EXPECT_EQ(ValueOf<LeaderboardEntry<UserInfo>>({}).Rank, 0);

    EXPECT_EQ(BytesOf(SimpleLeaderboardResponse<UserInfo> {}), (Bytes {0x10, 0x00}));
}

TEST(UserRecords, ProfileBansAndSupportMetadata)
{
    UserBanStatus ban;
    // IsBanned is written even when false, while the absent ExpiryDate leaves nothing.
    EXPECT_EQ(BytesOf(ban), (Bytes {0x08, 0x00}));

    // 21 {1: "Chat", 2: {1: true}}
    Bytes chat {0xAA, 0x01, 0x0A, 0x0A, 0x04, 'C', 'h', 'a', 't', 0x12, 0x02, 0x08, 0x01};
    auto profile = ValueOf<UserGetResponse>(chat);
    ASSERT_TRUE(profile.BanStatuses);
    EXPECT_TRUE(profile.BanStatuses->at("Chat")->IsBanned);
    // Without any entry the map stays absent rather than empty.
    EXPECT_FALSE(ValueOf<UserGetResponse>({}).BanStatuses);

    // Tag "t" twice holds it once; metadata key "k" twice fails.
    auto tags = ValueOf<HelpShiftUserMetadata>({0x0A, 0x01, 't', 0x0A, 0x01, 't'});
    // Tags are a set, so a repeated tag merges without an error, whereas a repeated metadata key
    // could carry two different values and is refused.
    EXPECT_EQ(tags.Tags, (std::set<std::string> {"t"}));
    auto keys = ReadWire<HelpShiftUserMetadata>({0x12, 0x03, 0x0A, 0x01, 'k', 0x12, 0x03, 0x0A, 0x01, 'k'});
    EXPECT_EQ(keys.Error.Kind, wire::WireErrorKind::DuplicateKey);
    EXPECT_EQ(BytesOf(HelpShiftUserMetadata {}), Bytes {});
}

} // namespace
} // namespace ruvo
