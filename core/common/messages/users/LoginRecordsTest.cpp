#include "core/common/errors/Errors.h"
#include "core/common/messages/users/AuthorizationAppleIdCredential.h"
#include "core/common/messages/users/AutoLoginResponse.h"
#include "core/common/messages/users/GameCenterAuthRequest.h"
#include "core/common/messages/users/GameCenterUpdateRequest.h"
#include "core/common/messages/users/GetLoadTestUsersResponse.h"
#include "core/common/messages/users/GooglePlayGamesRequest.h"
#include "core/common/messages/users/UserCreateRequest.h"
#include "core/common/messages/users/UserLoginRequest.h"
#include "testing/TestSecrets.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

std::shared_ptr<GameCenterAuthRequest> ValidGameCenter()
{
    auto request = std::make_shared<GameCenterAuthRequest>();
    request->PublicKeyUrl = "https://keys.example/k.cer";
    request->PlayerId = "G:1";
    request->BundleIdentifier = "com.example.game";
    request->Signature = TestSecrets::Signature;
    request->Salt = TestSecrets::Salt;
    request->Timestamp = 1;
    return request;
}

std::shared_ptr<AuthorizationAppleIdCredential> ValidApple()
{
    auto credential = std::make_shared<AuthorizationAppleIdCredential>();
    credential->UserIdentifier = "u";
    credential->IdentityToken = TestSecrets::IdentityToken;
    credential->AuthorizationCode = TestSecrets::AuthorizationCode;
    return credential;
}

TEST(LoginRecords, EmptyLoginRequestWritesNothingAndIsValid)
{
    UserLoginRequest request;
    EXPECT_EQ(BytesOf(request), Bytes {});
    auto result = request.IsValid();
    EXPECT_TRUE(result.IsValid);
    EXPECT_TRUE(result.Messages.empty());
}

TEST(LoginRecords, ValidationReportsEachBrokenRuleInOrder)
{
    const std::string badEmail = "Invalid email address.";
    const std::string badToken = "The access token supplied is invalid.";
    const std::string badGameCenter = Errors::Users::InvalidGameCenterIdentity()->Message.value_or("");
    const std::string badApple = Errors::Users::InvalidSignInWithAppleIdentity()->Message.value_or("");
    ASSERT_FALSE(badGameCenter.empty());
    ASSERT_FALSE(badApple.empty());

    struct Case {
        const char* name;
        UserLoginRequest request;
        std::vector<std::string> messages;
    };
    std::vector<Case> cases;
    auto add = [&](const char* name, auto fill, std::vector<std::string> messages) {
        UserLoginRequest request;
        fill(request);
        cases.push_back({name, request, messages});
    };
    add("facebook without token", [](auto& r) { r.SsoType = SsoType::Facebook; }, {badToken});
    add("facebook with empty token", [](auto& r) { r.SsoType = SsoType::Facebook, r.SsoToken = ""; }, {badToken});
    add("facebook with token", [](auto& r) { r.SsoType = SsoType::Facebook, r.SsoToken = TestSecrets::AccessToken; },
        {});
    add("empty email skips the test", [](auto& r) { r.Email = ""; }, {});
    add("good email", [](auto& r) { r.Email = "pat@example.com"; }, {});
    add("bad email and missing token", [](auto& r) { r.Email = "not-an-address", r.SsoType = SsoType::GoogleNew; },
        {badEmail, badToken});
    add("apple with credential needs no token",
        [](auto& r) { r.SsoType = SsoType::SignInWithApple, r.AuthorizationAppleIdCredential = ValidApple(); }, {});
    add("apple without credential needs a token", [](auto& r) { r.SsoType = SsoType::SignInWithApple; }, {badToken});
    add("apple with a bad credential",
        [](auto& r) {
            r.SsoType = SsoType::SignInWithApple;
            r.AuthorizationAppleIdCredential = ValidApple();
            r.AuthorizationAppleIdCredential->IdentityToken = "";
        },
        {badApple});
    add("game center valid", [](auto& r) { r.GameCenterAuthRequest = ValidGameCenter(); }, {});
    add("game center invalid",
        [](auto& r) {
            r.GameCenterAuthRequest = ValidGameCenter();
            r.GameCenterAuthRequest->Timestamp = 0;
        },
        {badGameCenter});

    for (const Case& c : cases) {
        auto result = c.request.IsValid();
        EXPECT_EQ(result.Messages, c.messages) << c.name;
        EXPECT_EQ(result.IsValid, c.messages.empty()) << c.name;
    }

    // A creation request validates the same way.
    UserCreateRequest create;
    create.SsoType = SsoType::Facebook;
    EXPECT_EQ(create.IsValid().Messages, std::vector<std::string> {badToken});
}

TEST(LoginRecords, GameCenterIdentityNeedsFiveStringsAndAPositiveTimestamp)
{
    EXPECT_TRUE(ValidGameCenter()->IsValid());
    for (std::int64_t timestamp : {0, -1}) {
        auto request = ValidGameCenter();
        request->Timestamp = timestamp;
        EXPECT_FALSE(request->IsValid()) << timestamp;
    }
    using Member = std::optional<std::string> GameCenterAuthRequest::*;
    for (Member member : {&GameCenterAuthRequest::PublicKeyUrl, &GameCenterAuthRequest::PlayerId,
             &GameCenterAuthRequest::BundleIdentifier, &GameCenterAuthRequest::Signature,
             &GameCenterAuthRequest::Salt}) {
        for (std::optional<std::string> value : {std::optional<std::string>(), std::optional<std::string>("")}) {
            auto request = ValidGameCenter();
            (*request).*member = value;
            EXPECT_FALSE(request->IsValid());
        }
    }
    auto named = ValidGameCenter();
    named->PlayerName = "Pat";
    EXPECT_TRUE(named->IsValid());

    GameCenterAuthRequest zero;
    EXPECT_EQ(BytesOf(zero), (Bytes {0x30, 0x00}));

    AuthorizationAppleIdCredential apple = *ValidApple();
    EXPECT_TRUE(apple.IsValid());
    EXPECT_EQ(BytesOf(apple).back(), 0x00); // RealUserStatus 0 is still written, as field 4
    EXPECT_EQ(BytesOf(GameCenterUpdateRequest {}), Bytes {});
}

TEST(LoginRecords, CreationRequestWritesItsNamesBlockAndIsRefusedByTheLoginWriter)
{
    UserCreateRequest create;
    create.Email = "e";
    EXPECT_EQ(BytesOf(create), Concat({Delimited({0x0A}, Text("e")), {0xB8, 0x06, 0x00}}));

    const UserLoginRequest& asLogin = create;
    EXPECT_EQ(WriteWire(asLogin).Error.Kind, wire::WireErrorKind::UnexpectedSubtype);
}

TEST(LoginRecords, SsoTypeOutsideOneToSevenFailsWriteAndRead)
{
    UserLoginRequest request;
    request.SsoType = static_cast<SsoType>(0);
    EXPECT_EQ(WriteWire(request).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
    EXPECT_EQ(ReadWire<UserLoginRequest>({0x20, 0x08}).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
    EXPECT_EQ(ValueOf<UserLoginRequest>({0x20, 0x07}).SsoType, SsoType::SignInWithApple);
}

TEST(LoginRecords, TextFormsMaskEveryCredential)
{
    UserCreateRequest create;
    create.Name = "pat";
    create.Email = "pat@example.com";
    create.Password = TestSecrets::Password;
    create.SsoToken = TestSecrets::AccessToken;
    create.SsoType = SsoType::Facebook;
    create.GameCenterAuthRequest = ValidGameCenter();
    EXPECT_EQ(create.ToString(),
        "[UserCreateRequest Name=pat DisplayName= AutoGenerateName=False Email=pat@example.com Password=*** "
        "SsoToken=*** SsoType=Facebook GameCenterAuthRequest=pluginKeyUrl: https://keys.example/k.cer\n"
        "playerId: G:1\nbundleIdentifier: com.example.game\nsignature: ***\nsalt: ***\ntimestamp: 1]");

    UserLoginRequest login;
    login.Password = TestSecrets::Password;
    login.SsoToken = TestSecrets::AccessToken;
    login.AuthorizationAppleIdCredential = ValidApple();
    GooglePlayGamesRequest play;
    play.AuthCode = TestSecrets::PlayAuthCode;
    for (const std::string& text : {login.ToString(), play.ToString(), ValidApple()->ToString()}) {
        for (const char* secret : {TestSecrets::Password, TestSecrets::AccessToken, TestSecrets::IdentityToken,
                 TestSecrets::AuthorizationCode, TestSecrets::PlayAuthCode})
            EXPECT_EQ(text.find(secret), std::string::npos) << text;
        EXPECT_NE(text.find("***"), std::string::npos) << text;
    }
    EXPECT_EQ(GooglePlayGamesRequest {}.ToString(), "[GooglePlayGamesRequest AuthCode=]");
}

TEST(LoginRecords, MatchedAccountsAndLoadTestIds)
{
    EXPECT_EQ(BytesOf(AutoLoginResponse {}), Bytes {});
    AutoLoginResponse empty;
    empty.MatchingUsers.emplace();
    EXPECT_EQ(BytesOf(empty), Bytes {});
    EXPECT_FALSE(ValueOf<AutoLoginResponse>({}).MatchingUsers);

    auto match = std::make_shared<AutoLoginMatchedUserDto>();
    match->UserLoginInfo = std::make_shared<UserLoginResponse>();
    match->UserLoginInfo->SecretKey = TestSecrets::OtherSessionToken;
    match->UserInfo = std::make_shared<UserInfo>();
    match->UserInfo->Name = "pat";
    AutoLoginResponse reply;
    reply.MatchingUsers = {match};
    auto read = ValueOf<AutoLoginResponse>(BytesOf(reply));
    ASSERT_EQ(read.MatchingUsers->size(), 1u);
    EXPECT_EQ((*read.MatchingUsers)[0]->UserLoginInfo->SecretKey, TestSecrets::OtherSessionToken);
    EXPECT_EQ((*read.MatchingUsers)[0]->UserInfo->Name, "pat");
    EXPECT_EQ(match->ToString().find(TestSecrets::OtherSessionToken), std::string::npos);

    // 1, 2 packed then 3 unpacked.
    auto ids = ValueOf<GetLoadTestUsersResponse>({0x0A, 0x02, 0x01, 0x02, 0x08, 0x03});
    EXPECT_EQ(ids.UserIds, (std::vector<std::int32_t> {1, 2, 3}));
    EXPECT_EQ(BytesOf(ids), (Bytes {0x08, 0x01, 0x08, 0x02, 0x08, 0x03}));
}

} // namespace
} // namespace ruvo
