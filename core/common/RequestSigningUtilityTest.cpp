#include "core/common/RequestSigningUtility.h"
#include "core/common/DeploymentSettings.h"
#include "testing/TestSecrets.h"

#include <gtest/gtest.h>

#include <vector>

namespace ruvo {
namespace {

using namespace RequestSigningUtility;

// Throwaway values of the deployed shape (40 lowercase hexadecimal characters each), shared with the
// run-wide check that no log line holds them.
constexpr const char* TestSecret = testing::TestSecrets::SigningSecret;
constexpr const char* TestToken = testing::TestSecrets::DefaultSessionToken;

class SigningTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _saved = DeploymentSettings::Current();
        DeploymentSettings settings;
        settings.SigningSecret = TestSecret;
        settings.DefaultSessionToken = TestToken;
        DeploymentSettings::Install(settings);
    }
    void TearDown() override { DeploymentSettings::Install(_saved); }
    DeploymentSettings _saved;
};

std::string Message(std::string_view method, std::string_view uri, std::optional<std::string_view> query,
    bool obfuscated, std::vector<std::uint8_t> body)
{
    return BuildMessageString(method, uri, query, obfuscated, body, 0, static_cast<std::int32_t>(body.size()));
}

TEST(RequestSigningUtility, MessageLayout)
{
    EXPECT_EQ(Message("POST", "games/turn", "a=1", false, {0x0A, 0x00}), "POST\n/games/turn\na=1\n0A-00");
    EXPECT_EQ(Message("Post", "/games/turn", "??a=1", false, {0x0A, 0x00}), "POST\n/games/turn\na=1\n0A-00");
    EXPECT_EQ(Message("get", "me/sessions", std::nullopt, false, {}), "GET\n/me/sessions\n\n");
    EXPECT_EQ(Message("PUT", "me/profile", std::nullopt, true, {}), "PUT\n/me/profile\n\nobfuscated");
    EXPECT_EQ(Message("PUT", "x", "", true, {0x0A, 0x00, 0xFF}), "PUT\n/x\n\nobfuscated0A-00-FF");
    const std::vector<std::uint8_t> bytes = {1, 2, 3, 4};
    EXPECT_EQ(BuildMessageString("GET", "/r", std::nullopt, false, bytes, 1, 2), "GET\n/r\n\n02-03");
    EXPECT_EQ(BuildMessageString("GET", "/r", std::nullopt, false, bytes, 1, 0), "GET\n/r\n\n");
    EXPECT_THROW(BuildMessageString("GET", "/r", std::nullopt, false, bytes, 3, 2), std::out_of_range);
}

TEST_F(SigningTest, SignatureMatchesAnIndependentHmac)
{
    const std::string key = DeriveSigningKey(GetDefaultSessionToken());
    EXPECT_EQ(key, std::string(TestSecret) + TestToken);
    // Expected values from: printf '<message>' | openssl dgst -sha256 -hmac "<KEY IN UPPER CASE>" -binary | base64
    EXPECT_EQ(ComputeSignature(key, "POST\n/games/turn\na=1\n0A-00"), "4P/aX+ivt6xSL38PJeSTLdrAiIZdWDX5cSlsDctwH7c=");
    EXPECT_EQ(ComputeSignature(key, Message("GET", "me/sessions", std::nullopt, true, {})),
        "V5IFyoP9bMG/+bvYEIxB65TUsO0mSJqOPtNfO3alEJg=");
    std::string upper = key;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(ComputeSignature(upper, "x"), ComputeSignature(key, "x"));
    const std::string signature = ComputeSignature(key, "anything");
    EXPECT_EQ(signature.size(), 44u);
    EXPECT_EQ(signature.back(), '=');
}

TEST_F(SigningTest, DeriveSigningKeyUsesTheConfiguredSecretWhenNoneIsGiven)
{
    EXPECT_EQ(DeriveSigningKey("tok", std::nullopt), std::string(TestSecret) + "tok");
    EXPECT_EQ(DeriveSigningKey("tok", ""), std::string(TestSecret) + "tok");
    EXPECT_EQ(DeriveSigningKey("tok", "own"), "owntok");
    EXPECT_EQ(DeriveSigningKey(std::nullopt, "own"), "own");
}

TEST_F(SigningTest, SigningWithoutConfiguredSettingsIsAnError)
{
    DeploymentSettings::Install({});
    EXPECT_THROW(DeriveSigningKey("tok"), MissingDeploymentSetting);
    EXPECT_THROW(GetDefaultSessionToken(), MissingDeploymentSetting);
    try {
        DeriveSigningKey("tok");
    } catch (const MissingDeploymentSetting& e) {
        EXPECT_NE(std::string(e.what()).find(DeploymentSettings::SigningSecretVariable), std::string::npos);
    }
}

TEST(DeploymentSettings, ReadsTheEnvironment)
{
    const DeploymentSettings saved = DeploymentSettings::Current();
    setenv(DeploymentSettings::SigningSecretVariable, TestSecret, 1);
    setenv(DeploymentSettings::DefaultSessionTokenVariable, "", 1);
    setenv(DeploymentSettings::ScrambleMaskVariable, "0x5a", 1);
    const auto settings = DeploymentSettings::FromEnvironment();
    EXPECT_EQ(settings.SigningSecret, TestSecret);
    EXPECT_FALSE(settings.DefaultSessionToken.has_value());
    EXPECT_EQ(settings.ScrambleMask, 0x5A);
    setenv(DeploymentSettings::ScrambleMaskVariable, "300", 1);
    EXPECT_THROW(DeploymentSettings::FromEnvironment(), std::invalid_argument);
    unsetenv(DeploymentSettings::SigningSecretVariable);
    unsetenv(DeploymentSettings::DefaultSessionTokenVariable);
    unsetenv(DeploymentSettings::ScrambleMaskVariable);
    DeploymentSettings::Install(saved);
}

} // namespace
} // namespace ruvo
