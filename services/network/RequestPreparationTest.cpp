#include "services/network/RequestPreparation.h"

#include "core/common/DeploymentSettings.h"
#include "core/common/LogManager.h"
#include "core/common/RequestSigningUtility.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Hmac.h"
#include "services/network/DeviceInfo.h"
#include "testing/TestSecrets.h"

#include <gtest/gtest.h>

#include <regex>

namespace ruvo {
namespace {

constexpr const char* TestSecret = testing::TestSecrets::SigningSecret;
constexpr const char* TestToken = testing::TestSecrets::DefaultSessionToken;
constexpr const char* Defaults = "c_platform=android&c_version=1.2&c_store=2&c_android_id=abc";

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// An independent signer, as the server computes it.
std::string ServerSignature(std::string_view sessionToken, const std::string& message)
{
    const auto digest = crypto::HmacSha256(Upper(std::string(TestSecret) + std::string(sessionToken)), message);
    return crypto::Base64Encode(digest);
}

class RequestPreparationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _saved = DeploymentSettings::Current();
        DeploymentSettings::Install({TestSecret, TestToken, 0x5A});
        RequestPreparation::RestoreInitialState();
        RequestPreparation::SetDefaultQueryString(Defaults);
    }
    void TearDown() override
    {
        RequestPreparation::RestoreInitialState();
        DeploymentSettings::Install(_saved);
    }

    static std::shared_ptr<NetworkRequest<>> Make(std::string route, HttpMethod method = HttpMethod::Get,
        std::optional<StringMap> query = std::nullopt, std::optional<StringMap> headers = std::nullopt)
    {
        return std::make_shared<NetworkRequest<>>(std::move(route), NetworkRequest<>::CompletionCallback {}, method,
            RequestBody {}, NetworkRequestPriority::High, std::move(headers), std::move(query));
    }

    static void LogIn(const std::string& token)
    {
        DeviceUserDto user;
        user.SecretKey = token;
        RequestPreparation::BuildDefaultQueryParameters(&user);
    }

    DeploymentSettings _saved;
};

TEST_F(RequestPreparationTest, ComposesTheQueryStringFromDefaultsNonceAndParameters)
{
    const std::string base = std::string(Defaults) + "&c_nonce=N";
    struct Case {
        std::optional<StringMap> Params;
        std::string Expected;
    };
    const std::vector<Case> cases {
        {std::nullopt, base},
        {StringMap {}, base + "&"},
        {StringMap {{"c_store", "3"}, {"version", "7"}},
            "c_platform=android&c_version=1.2&c_store=3&c_android_id=abc&c_nonce=N&version=7"},
        {StringMap {{"c_store", "3"}}, "c_platform=android&c_version=1.2&c_store=3&c_android_id=abc&c_nonce=N&"},
        {StringMap {{"q", "a b&c=d"}}, base + "&q=a%20b%26c%3Dd"},
        // In the order the caller added them.
        {StringMap {{"zeta", "1"}, {"alpha", "2"}}, base + "&zeta=1&alpha=2"},
        {StringMap {{"c_interaction", "1"}}, base + "&c_interaction=1"},
        // A name that only ends like a device parameter is not one.
        {StringMap {{"c_id", "9"}}, base + "&c_id=9"},
        // A replaced value is escaped like any other.
        {StringMap {{"c_version", "2&x=1"}},
            "c_platform=android&c_version=2%26x%3D1&c_store=2&c_android_id=abc&c_nonce=N&"},
    };
    for (const auto& test : cases) {
        auto request = Make("games", HttpMethod::Get, test.Params);
        EXPECT_EQ(RequestPreparation::GetQueryString(*request, Defaults, "N"), test.Expected);
    }
}

TEST_F(RequestPreparationTest, GivesEveryRequestANewNonceInTheUrl)
{
    auto request = Make("games/mine");
    const auto first = RequestPreparation::Prepare(*request, {"https://api.test", "application/x-protobuf", {}});
    const auto second = RequestPreparation::Prepare(*request, {"https://api.test", "application/x-protobuf", {}});
    ASSERT_TRUE(first && second);
    const std::regex shape(std::string("https://api\\.test/games/mine\\?") + Defaults
        + "&c_nonce=[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    EXPECT_TRUE(std::regex_match(first->UrlString, shape)) << first->UrlString;
    EXPECT_NE(first->QueryString, second->QueryString);
}

TEST_F(RequestPreparationTest, EscapesARouteSoItCannotCarryAQuery)
{
    auto request = Make("users/a b?admin=1#x");
    const auto prepared = RequestPreparation::Prepare(*request, {"https://api.test", "m", {}});
    ASSERT_TRUE(prepared);
    EXPECT_TRUE(prepared->UrlString.starts_with("https://api.test/users/a%20b%3Fadmin=1%23x?c_platform="));
}

TEST_F(RequestPreparationTest, BuildsHeadersInOrderWithTheSignatureLast)
{
    LogIn(testing::TestSecrets::OtherSessionToken);
    auto request = Make("games/turn", HttpMethod::Post, std::nullopt,
        StringMap {{"X-Zeta", "1"}, {"Accept", "text/plain"}, {"X-Orvanta-Encrypted", "true"}});
    request->Content = Bytes {0x0A, 0xFF};
    const auto prepared
        = RequestPreparation::Prepare(*request, {"https://api.test", "application/x-protobuf", "guest-7"});
    ASSERT_TRUE(prepared);

    std::vector<std::string> names;
    for (const auto& [name, value] : prepared->Headers)
        names.push_back(name);
    EXPECT_EQ(names,
        (std::vector<std::string> {"Accept", "Content-Type", "X-Orvanta-SessionToken", "X-Zeta", "X-Orvanta-Encrypted",
            "X-Orvanta-GuestId", "X-Orvanta-Signature"}));
    EXPECT_EQ(net::FindHeader(prepared->Headers, "Accept"), "text/plain") << "the request's own value wins";
    EXPECT_EQ(net::FindHeader(prepared->Headers, "X-Orvanta-SessionToken"), testing::TestSecrets::OtherSessionToken);
    EXPECT_EQ(net::FindHeader(prepared->Headers, "X-Orvanta-GuestId"), "guest-7");
    const std::string message = "POST\n/games/turn\n" + prepared->QueryString + "\nobfuscated0A-FF";
    EXPECT_EQ(net::FindHeader(prepared->Headers, "X-Orvanta-Signature"),
        ServerSignature(testing::TestSecrets::OtherSessionToken, message));
}

TEST_F(RequestPreparationTest, SignsALoggedOutRequestWithTheDefaultToken)
{
    RequestPreparation::BuildDefaultQueryParameters(nullptr);
    EXPECT_FALSE(RequestPreparation::SessionTokenHeader());
    struct Case {
        std::string Route;
        std::optional<StringMap> Headers;
        std::string Expected;
    };
    // A leading slash is kept single; an encrypted flag that is not a boolean signs a plain body.
    for (const Case& test : {Case {"/games/123", std::nullopt, "GET\n/games/123\nQ\n"},
             Case {"games/123", StringMap {{"X-Orvanta-Encrypted", "yes"}}, "GET\n/games/123\nQ\n"},
             Case {"games/123", StringMap {{"X-Orvanta-Encrypted", "TRUE"}}, "GET\n/games/123\nQ\nobfuscated"}}) {
        auto request = Make(test.Route, HttpMethod::Get, std::nullopt, test.Headers);
        EXPECT_EQ(RequestPreparation::GenerateSignatureHeader(*request, "Q", {}, 0),
            ServerSignature(TestToken, test.Expected))
            << test.Route;
    }
    auto request = Make("games");
    const auto prepared = RequestPreparation::Prepare(*request, {"https://api.test", "m", {}});
    ASSERT_TRUE(prepared);
    EXPECT_FALSE(net::FindHeader(prepared->Headers, "X-Orvanta-SessionToken"));
}

TEST_F(RequestPreparationTest, DumpsForDebugWithSecretsMaskedAndNoBody)
{
    LogIn(testing::TestSecrets::SessionToken);
    auto request = Make("games/turn", HttpMethod::Post);
    request->Content = Bytes {'p', 'a', 's', 's'};
    const auto prepared = RequestPreparation::Prepare(*request, {"https://api.test", "m", "guest-client-id"});
    ASSERT_TRUE(prepared);
    const std::string dump = RequestPreparation::DescribeForLog(request->Method, *prepared, 4);
    EXPECT_TRUE(dump.starts_with("Sending Request Post https://api.test/games/turn?")) << dump;
    EXPECT_NE(
        dump.find("\nsize:4\nheadersAccept:m\nContent-Type:m\nX-Orvanta-SessionToken:********\n"), std::string::npos)
        << dump;
    EXPECT_EQ(dump.find(testing::TestSecrets::SessionToken), std::string::npos);
    EXPECT_EQ(dump.find("guest-client-id"), std::string::npos);
    EXPECT_EQ(dump.find(*net::FindHeader(prepared->Headers, "X-Orvanta-Signature")), std::string::npos);
    EXPECT_EQ(dump.find("pass"), std::string::npos);
}

TEST(RequestPreparation, MasksTokenQueryValuesInLoggedUrls)
{
    const struct {
        const char* url;
        const char* logged;
    } cases[] = {
        {"https://api.test/games", "https://api.test/games"},
        {"https://api.test/games?c_platform=ios&c_tessarin_token=abc&c_nonce=1",
            "https://api.test/games?c_platform=ios&c_tessarin_token=********&c_nonce=1"},
        {"https://api.test/g?Push_TOKEN=x&token", "https://api.test/g?Push_TOKEN=********&token"},
        {"https://api.test/g?a=1&", "https://api.test/g?a=1&"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RequestPreparation::UrlForLog(c.url), c.logged) << c.url;
}

TEST_F(RequestPreparationTest, RefusesToPrepareARequestThatCannotBeSigned)
{
    DeploymentSettings::Install({std::nullopt, TestToken, 0x5A});
    auto request = Make("games");
    EXPECT_FALSE(RequestPreparation::Prepare(*request, {"https://api.test", "m", {}}));
}

TEST(RequestPreparation, WritesBytesAsLowerCaseHex)
{
    const Bytes bytes {0x00, 0x0A, 0xFF, 0x5c};
    EXPECT_EQ(RequestPreparation::ByteArrayToString(bytes), "000aff5c");
}

TEST(RequestPreparation, ReplacesTheDefaultsAsAWhole)
{
    RequestPreparation::RestoreInitialState();
    DeviceUserDto user;
    user.SecretKey = "";
    RequestPreparation::BuildDefaultQueryParameters(&user);
    auto empty = RequestPreparation::DefaultHeaders();
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty()) << "an empty key sends no header";
    user.SecretKey = testing::TestSecrets::SessionToken;
    RequestPreparation::BuildDefaultQueryParameters(&user);
    EXPECT_TRUE(empty->empty()) << "a reader keeps the map it took";
    EXPECT_EQ(RequestPreparation::SessionTokenHeader(), testing::TestSecrets::SessionToken);
    RequestPreparation::RestoreInitialState();
}

} // namespace
} // namespace ruvo
